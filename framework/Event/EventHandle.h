#pragma once
#include "engine/core/Handle.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The hub's argument array: values boxed in order; handlers unbox with EventArg<T>.
using EventArgs = std::vector<std::any>;

template <class T>
T EventArg(const EventArgs& args, std::size_t index)
{
    return std::any_cast<T>(args.at(index));
}

// A handler of the event hub: one or more targets, each an owner (empty for a free function) and a
// named method. Two handles are equal when they name the same owners and the same methods.
class EventHandle {
public:
    using Fn = std::function<void(const EventArgs&)>;
    struct Target {
        Handle<Object> owner;
        bool hasOwner = false;
        std::string ownerType;
        std::string method;
        Fn fn;
    };

    EventHandle() = default;
    // A free function or static method, identified by its name.
    EventHandle(std::string name, Fn fn);
    // A method of an owner; it is skipped once the owner is destroyed.
    EventHandle(const Object& owner, std::string method, Fn fn);
    template <class C>
    EventHandle(C& owner, void (C::*method)(const EventArgs&), std::string methodName)
        : EventHandle(owner, std::move(methodName), [&owner, method](const EventArgs& a) { (owner.*method)(a); })
    {
    }

    [[nodiscard]] bool IsEmpty() const { return m_targets.empty(); }
    [[nodiscard]] const std::vector<Target>& InvocationList() const { return m_targets; }
    [[nodiscard]] std::string ToString() const;  // "<owner type>::<method>"

    // Multicast combination, for the channels that keep one combined handler per key.
    [[nodiscard]] EventHandle Combine(const EventHandle& other) const;
    [[nodiscard]] EventHandle Remove(const EventHandle& other) const;

    bool operator==(const EventHandle& other) const;

private:
    static bool SameTarget(const Target& a, const Target& b);
    std::vector<Target> m_targets;
};
