/*
 * Lets code register callbacks on an event and have them called in order, even when callbacks add
 * or remove listeners during the call. The listener list lives in a shared State, which scoped
 * handles watch through a weak pointer, so a handle may outlive its event. Each entry carries a
 * removed flag as well as its place in the list, because a running Invoke works on a copy of the
 * list and learns of removals only through the flag. Entries with an owner also stop being called
 * once the owner's life token is no longer alive.
 */
#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using ListenerId = std::uint64_t;

// Removes its listener when it goes out of scope; for plain objects that have no life token.
class ScopedListener {
public:
    ScopedListener() = default;
    explicit ScopedListener(std::function<void()> remove) : m_remove(std::move(remove)) {}
    // A moved-from std::function is left in an unspecified state, so it is cleared by hand;
    // otherwise both handles might run the removal.
    ScopedListener(ScopedListener&& other) noexcept : m_remove(std::move(other.m_remove)) { other.m_remove = nullptr; }
    ScopedListener& operator=(ScopedListener&& other) noexcept
    {
        if (this != &other) {
            // The listener held so far is removed before the new one is taken over.
            Reset();
            m_remove = std::move(other.m_remove);
            other.m_remove = nullptr;
        }
        return *this;
    }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;
    ~ScopedListener() { Reset(); }
    void Reset()
    {
        if (m_remove) {
            // The callback is taken out and the member cleared before the call, so a nested or
            // second Reset finds nothing to run.
            auto remove = std::move(m_remove);
            m_remove = nullptr;
            remove();
        }
    }

private:
    std::function<void()> m_remove;
};

// Multicast event. Invoke walks a snapshot in add order; entries removed during the walk are
// skipped; a dead owner's entries are skipped and dropped; a throwing listener is logged and the
// next one runs.
template <class... Args>
class Event {
public:
    Event() : m_state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    ListenerId AddListener(const Object& owner, std::function<void(Args...)> fn)
    {
        return Add(owner.GetLifeToken(), std::move(fn));
    }
    ListenerId AddStaticListener(std::function<void(Args...)> fn) { return Add(nullptr, std::move(fn)); }
    [[nodiscard]] ScopedListener AddScoped(std::function<void(Args...)> fn)
    {
        const ListenerId id = Add(nullptr, std::move(fn));
        // A strong pointer here would keep the list alive for as long as the handle; with a weak
        // one, removal does nothing once the event is gone.
        std::weak_ptr<State> weak = m_state;
        return ScopedListener([weak, id] {
            if (auto state = weak.lock()) {
                Remove(*state, [id](const Entry& e) { return e.id == id; });
            }
        });
    }
    void RemoveListener(ListenerId id)
    {
        Remove(*m_state, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveListeners(const Object& owner)
    {
        // Entries hold a share of the token, so its address cannot be reused by another object
        // while they are listed.
        const auto token = owner.GetLifeToken().get();
        Remove(*m_state, [token](const Entry& e) { return e.owner.get() == token; });
    }
    void RemoveAllListeners()
    {
        // Flagging comes before clearing, so an Invoke in progress skips the listeners it has not
        // reached yet.
        for (auto& e : m_state->entries) {
            e->removed = true;
        }
        m_state->entries.clear();
    }
    [[nodiscard]] int ListenerCount() const
    {
        int count = 0;
        for (const auto& e : m_state->entries) {
            count += IsLive(*e) ? 1 : 0;
        }
        return count;
    }

    void Invoke(Args... args)
    {
        // Copies the pointers, not the entries: a listener may change the list without upsetting
        // this loop, and flags set meanwhile are still seen. A listener added during the walk
        // first runs on the next Invoke.
        const auto snapshot = m_state->entries;
        bool sawDead = false;
        for (const auto& entry : snapshot) {
            if (entry->removed) {
                continue;
            }
            if (!IsLive(*entry)) {
                sawDead = true;
                continue;
            }
            try {
                // The arguments are passed on without being moved, so later listeners still
                // receive them intact.
                entry->fn(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Event->Invoke: listener threw: ") + ex.what());
            } catch (...) {
                Log::Error("Event->Invoke: listener threw a value that is not a std::exception");
            }
        }
        // Dead entries are dropped only after the walk, and the list is scanned for them only when
        // one was met.
        if (sawDead) {
            Remove(*m_state, [](const Entry& e) { return !IsLive(e); });
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        std::shared_ptr<engine::detail::LifeToken> owner;  // empty for static listeners
        // Tells a static listener, which needs no owner, from one that was added with a token.
        bool hasOwner = false;
        bool removed = false;
        std::function<void(Args...)> fn;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        // Counts up from 1 separately for each event, so an id means something only to the event
        // that returned it.
        ListenerId nextId = 1;
    };

    static bool IsLive(const Entry& e) { return !e.removed && (!e.hasOwner || (e.owner && e.owner->alive)); }

    ListenerId Add(std::shared_ptr<engine::detail::LifeToken> owner, std::function<void(Args...)> fn)
    {
        auto entry = std::make_shared<Entry>();
        entry->id = m_state->nextId++;
        // Must be read before the next line moves the pointer away.
        entry->hasOwner = owner != nullptr;
        entry->owner = std::move(owner);
        entry->fn = std::move(fn);
        m_state->entries.push_back(entry);
        return entry->id;
    }

    template <class Pred>
    static void Remove(State& state, Pred pred)
    {
        auto& entries = state.entries;
        for (auto it = entries.begin(); it != entries.end();) {
            // The flag is set before the erase, which may release the last pointer to the entry.
            if (pred(**it)) {
                (*it)->removed = true;
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::shared_ptr<State> m_state;
};
