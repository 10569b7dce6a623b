/*
 * Pairs a raw pointer with a shared token taken from the object, so liveness is read from the
 * token without touching the object's memory. Get, and the conversions built on it, go through
 * that check, while Id reads the token alone and still answers after the object is destroyed.
 */
#pragma once
#include "engine/core/Object.h"

#include <cassert>
#include <memory>

// A weak reference to a scene object or component: reads false once the object is destroyed and
// never resolves to a newer object (ids are never reused).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* obj)
    {
        if (obj != nullptr) {
            m_token = obj->GetLifeToken();
            m_ptr = obj;
        }
    }
    Handle(T& obj) : Handle(&obj) {}
    // Goes through Get, so converting a dead handle gives an empty one whose Id is 0.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get()))
    {
    }

    explicit operator bool() const { return m_token && m_token->alive; }
    [[nodiscard]] T* Get() const { return *this ? m_ptr : nullptr; }
    T* operator->() const
    {
        assert(*this);
        return m_ptr;
    }
    T& operator*() const
    {
        assert(*this);
        return *m_ptr;
    }
    [[nodiscard]] InstanceId Id() const { return m_token ? m_token->id : 0; }
    bool operator==(const Handle& other) const { return Id() == other.Id(); }
    // A dead handle equals nullptr here, though its Id still returns the old number.
    bool operator==(const T* other) const { return other == nullptr ? !*this : Id() == other->GetInstanceID(); }
    void Reset()
    {
        m_token.reset();
        m_ptr = nullptr;
    }

    template <class U>
    [[nodiscard]] Handle<U> As() const
    {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

private:
    std::shared_ptr<engine::detail::LifeToken> m_token;
    T* m_ptr = nullptr;
};
