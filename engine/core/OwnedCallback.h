#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

template <class Signature>
class OwnedCallback;

// A single static hook with an owner. Calling it when empty or when its owner died returns the
// fallback (R{} unless given) and logs once per binding, so a level that left never gets called.
template <class R, class... Args>
class OwnedCallback<R(Args...)> {
public:
    explicit OwnedCallback(std::string name) : m_name(std::move(name)) {}

    void Set(const Object& owner, std::function<R(Args...)> fn)
    {
        m_owner = owner.GetLifeToken();
        m_fn = std::move(fn);
        m_warned = false;
    }
    void Clear()
    {
        m_owner.reset();
        m_fn = nullptr;
    }
    [[nodiscard]] bool IsBound() const { return m_fn && m_owner && m_owner->alive; }

    R Call(Args... args)
    {
        if constexpr (std::is_void_v<R>) {
            if (Ready()) {
                m_fn(std::forward<Args>(args)...);
            }
        } else {
            return CallOr(R{}, std::forward<Args>(args)...);
        }
    }

    template <class Fallback, class = std::enable_if_t<!std::is_void_v<R> && std::is_convertible_v<Fallback, R>>>
    R CallOr(Fallback fallback, Args... args)
    {
        return Ready() ? m_fn(std::forward<Args>(args)...) : R(std::move(fallback));
    }

private:
    bool Ready()
    {
        if (IsBound()) {
            return true;
        }
        if (!m_warned) {
            Log::Warning(m_name + "->Call: no live owner bound");
            m_warned = true;
        }
        return false;
    }

    std::string m_name;
    std::shared_ptr<engine::detail::LifeToken> m_owner;
    std::function<R(Args...)> m_fn;
    bool m_warned = false;
};
