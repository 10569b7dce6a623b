#pragma once
#include "engine/core/Event.h"
#include "framework/Event/EventHandle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

// The static hub through which parts of the game that hold no reference to each other exchange
// notifications: a string channel (the one the game uses), an enum channel and a type channel.
class GlobalEvent {
public:
    // String channel.
    static void AddEvent(const std::string& eventKey, const EventHandle& handle, bool isUseOnce);
    // Takes off at most one match from the persistent handlers and one from the one-shot handlers.
    static void RemoveEvent(const std::string& eventKey, const EventHandle& handle);
    static void RemoveEvent(const std::string& eventKey);
    static void DispatchEvent(const std::string& eventKey, const EventArgs& args = EmptyArgs());
    static void RemoveAllEvent();

    // Enum channel.
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static void AddEvent(E type, const EventHandle& handle, bool isUseOnce)
    {
        // The enable_if limits these overloads to enums, so string keys still resolve to the
        // string channel.
        AddEnumEvent(EnumKeyOf(type), handle, isUseOnce);
    }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static void RemoveEvent(E type, const EventHandle& handle)
    {
        RemoveEnumEvent(EnumKeyOf(type), handle);
    }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static void RemoveEvent(E type)
    {
        RemoveEnumKey(EnumKeyOf(type));
    }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static void DispatchEvent(E type, const EventArgs& args = EmptyArgs())
    {
        DispatchEnumEvent(EnumKeyOf(type), args);
    }

    // Type channel: one combined handler per type; a handler is removed by an equal handle.
    template <class T>
    static void AddTypeEvent(const TypedEventHandle<T>& handle, bool isUseOnce)
    {
        auto& dispatcher = Dispatcher<T>(isUseOnce);
        dispatcher.m_CallBack = dispatcher.m_CallBack.Combine(handle);
    }
    template <class T>
    static void RemoveTypeEvent(const TypedEventHandle<T>& handle, bool isUseOnce)
    {
        auto& dispatcher = Dispatcher<T>(isUseOnce);
        dispatcher.m_CallBack = dispatcher.m_CallBack.Remove(handle);
    }
    template <class T>
    static void RemoveTypeEvent(bool isUseOnce)
    {
        Dispatcher<T>(isUseOnce).m_CallBack = {};
    }
    template <class T>
    static void DispatchTypeEvent(T e, const EventArgs& args = EmptyArgs())
    {
        Dispatcher<T>(false).Call(e, args);
        auto& once = Dispatcher<T>(true);
        once.Call(e, args);
        once.m_CallBack = {};
    }

    // Returns a reference to one static empty array, so the default argument costs no allocation
    // and outlives the call.
    static const EventArgs& EmptyArgs();

    // Tests observe every string-channel dispatch.
    using DispatchObserver = std::function<void(const std::string&, const EventArgs&)>;
    // Holds a single observer: a new one replaces the old, and an empty function turns observing
    // off.
    static void SetDispatchObserver(DispatchObserver observer);

    static void Reset();  // every channel emptied: a fresh process, for relaunch tests

    class EventDispatcher {
    public:
        // Needed because the maps own dispatchers through base pointers; deleting one must also
        // destroy its typed callback list.
        virtual ~EventDispatcher() = default;
    };
    template <class T>
    class TypedDispatcher : public EventDispatcher {
    public:
        TypedEventHandle<T> m_CallBack;
        void Call(T e, const EventArgs& args)
        {
            if (!m_CallBack.IsEmpty()) {
                CallCombined(TypedEventHandle<T>(m_CallBack), e, args);
            }
        }
    };

private:
    friend class EventHandRegisterInfo;

    // Calls every target of one combined handler in one guard: an error is logged and ends the
    // combination. A target whose owner is gone is skipped and logged, never called.
    template <class... Params, class... Args>
    static void CallCombined(const MulticastHandle<Params...>& combined, Args&&... args)
    {
        try {
            for (const auto& target : combined.InvocationList()) {
                if (target.IsOwnerGone()) {
                    LogSkipped(target);
                } else {
                    target.fn(args...);
                }
            }
        } catch (...) {
            LogCurrentError();
        }
    }
    // Inside a catch block: the error's type and message, whatever was thrown.
    static void LogCurrentError();
    static void LogSkipped(const EventTarget& target);

    struct EnumKey {
        std::type_index type;
        long long value;
        // Used for log messages only; the lookup key is built from type and value.
        std::string text;
        bool operator<(const EnumKey& other) const
        {
            return type != other.type ? type < other.type : value < other.value;
        }
    };
    template <class E>
    static EnumKey EnumKeyOf(E type)
    {
        return EnumKey{std::type_index(typeid(E)), static_cast<long long>(type), EnumText(type)};
    }
    template <class E>
    static std::string EnumText(E type)
    {
        // Uses a ToString overload for the enum where one exists, otherwise the number, so enums
        // without one still compile.
        if constexpr (requires { ToString(type); }) {
            return std::string(ToString(type));
        } else {
            return std::to_string(static_cast<long long>(type));
        }
    }

    static void AddEnumEvent(const EnumKey& key, const EventHandle& handle, bool isUseOnce);
    static void RemoveEnumEvent(const EnumKey& key, const EventHandle& handle);
    static void RemoveEnumKey(const EnumKey& key);
    static void DispatchEnumEvent(const EnumKey& key, const EventArgs& args);

    template <class T>
    static TypedDispatcher<T>& Dispatcher(bool isUseOnce)
    {
        auto& map = TypeMap(isUseOnce);
        auto& slot = map[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<TypedDispatcher<T>>();
        }
        // The cast holds because a slot is filled only here, under the type id of the same T.
        return static_cast<TypedDispatcher<T>&>(*slot);
    }
    static std::map<std::type_index, std::unique_ptr<EventDispatcher>>& TypeMap(bool isUseOnce);
};

// The wardrobe's equip event: one int, the item just put on.
class ChangeModelEvent : public Event<int> {};

class EventManager {
public:
    static ChangeModelEvent& changeModelEvent();
};
