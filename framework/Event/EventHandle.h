#pragma once
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

// The hub's argument array: values boxed in order; handlers unbox with EventArg<T>.
using EventArgs = std::vector<std::any>;

template <class T>
T EventArg(const EventArgs& args, std::size_t index)
{
    return std::any_cast<T>(args.at(index));
}

// Who a handler target calls: an owner (none for a free function or a lambda) and a named method.
// Two targets are the same when they name the same owner and the same method, so any handler,
// lambdas included, can be removed by a handle built the same way.
struct EventTarget {
    Handle<Object> owner;
    bool hasOwner = false;
    std::string ownerType;
    std::string method;

    [[nodiscard]] bool IsOwnerGone() const { return hasOwner && !owner; }
    [[nodiscard]] std::string ToString() const { return hasOwner ? ownerType + "::" + method : method; }
    [[nodiscard]] bool IsSame(const EventTarget& other) const
    {
        return hasOwner == other.hasOwner && owner.Id() == other.owner.Id() && method == other.method;
    }
};

// A handler of the event hub: one or more targets (a multicast handler), each a target identity
// and the function it runs. Two handles are equal when they name the same targets in order.
template <class... Params>
class MulticastHandle {
public:
    using Fn = std::function<void(Params...)>;
    struct Target : EventTarget {
        Fn fn;
    };

    MulticastHandle() = default;
    // A free function, static method or lambda, identified by its name.
    MulticastHandle(std::string name, Fn fn)
    {
        m_targets.push_back(Target{{{}, false, {}, std::move(name)}, std::move(fn)});
    }
    // A method of an owner; the hub skips it once the owner is destroyed.
    MulticastHandle(const Object& owner, std::string method, Fn fn)
    {
        const EventTarget id{Handle<Object>(const_cast<Object*>(&owner)), true, TypeNameOf(typeid(owner)), std::move(method)};
        m_targets.push_back(Target{id, std::move(fn)});
    }
    template <class C>
    MulticastHandle(C& owner, void (C::*method)(Params...), std::string methodName)
        : MulticastHandle(owner, std::move(methodName), [&owner, method](Params... args) { (owner.*method)(args...); })
    {
    }

    [[nodiscard]] bool IsEmpty() const { return m_targets.empty(); }
    [[nodiscard]] const std::vector<Target>& InvocationList() const { return m_targets; }
    // "<owner type>::<method>" for each target, joined with ", ".
    [[nodiscard]] std::string ToString() const
    {
        std::string text;
        for (const Target& target : m_targets) {
            text += (text.empty() ? "" : ", ") + target.EventTarget::ToString();
        }
        return text;
    }

    // Multicast combination, for the channels that keep one combined handler per key.
    [[nodiscard]] MulticastHandle Combine(const MulticastHandle& other) const
    {
        MulticastHandle combined = *this;
        combined.m_targets.insert(combined.m_targets.end(), other.m_targets.begin(), other.m_targets.end());
        return combined;
    }
    // Without the last occurrence of other's target sequence, as multicast removal does.
    [[nodiscard]] MulticastHandle Remove(const MulticastHandle& other) const
    {
        MulticastHandle result = *this;
        auto& targets = result.m_targets;
        if (other.m_targets.empty() || other.m_targets.size() > targets.size()) {
            return result;
        }
        for (std::size_t start = targets.size() - other.m_targets.size() + 1; start-- > 0;) {
            const auto first = targets.begin() + static_cast<long>(start);
            if (std::equal(other.m_targets.begin(), other.m_targets.end(), first, SameTarget)) {
                targets.erase(first, first + static_cast<long>(other.m_targets.size()));
                break;
            }
        }
        return result;
    }

    bool operator==(const MulticastHandle& other) const
    {
        return std::equal(m_targets.begin(), m_targets.end(), other.m_targets.begin(), other.m_targets.end(), SameTarget);
    }

private:
    static bool SameTarget(const Target& a, const Target& b) { return a.IsSame(b); }
    std::vector<Target> m_targets;
};

// The handler of the string and enum channels: takes the argument array.
using EventHandle = MulticastHandle<const EventArgs&>;
// A typed handler of the type channel: the event value and the argument array.
template <class T>
using TypedEventHandle = MulticastHandle<T, const EventArgs&>;
