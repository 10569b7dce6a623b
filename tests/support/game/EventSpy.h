/*
 * Copies each key and its arguments into a list, in dispatch order, through an observer that the
 * constructor installs on GlobalEvent and the destructor removes. Tests then read the list whole,
 * as keys, or as a count for one key.
 */
#pragma once
#include "framework/Event/GlobalEvent.h"

#include <string>
#include <vector>

// Records every dispatch of the event hub's string channel while it lives.
class EventSpy {
public:
    struct Dispatch {
        std::string key;
        EventArgs args;
    };
    EventSpy()
    {
        // The observer holds this object's address, so the spy must stay in place and clear the
        // observer before it dies; hence the deleted copies.
        GlobalEvent::SetDispatchObserver([this](const std::string& key, const EventArgs& args) {
            m_dispatches.push_back({key, args});
        });
    }
    ~EventSpy() { GlobalEvent::SetDispatchObserver(nullptr); }
    EventSpy(const EventSpy&) = delete;
    EventSpy& operator=(const EventSpy&) = delete;

    [[nodiscard]] const std::vector<Dispatch>& Dispatches() const { return m_dispatches; }
    [[nodiscard]] std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& d : m_dispatches) {
            keys.push_back(d.key);
        }
        return keys;
    }
    [[nodiscard]] int Count(const std::string& key) const
    {
        int count = 0;
        for (const auto& d : m_dispatches) {
            count += d.key == key ? 1 : 0;
        }
        return count;
    }
    void Clear() { m_dispatches.clear(); }

private:
    std::vector<Dispatch> m_dispatches;
};
