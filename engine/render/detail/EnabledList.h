#pragma once
#include "engine/core/Handle.h"

#include <algorithm>
#include <vector>

namespace engine::detail {

// The enabled, active components of one kind, in add order (component sequence). Components join
// in OnEnable and leave in OnDisable, so the renderer never walks the whole scene.
template<class T>
class EnabledList {
public:
    void Add(T& component)
    {
        Remove(component);
        const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), component.GetSequence(),
                                         [](std::uint64_t sequence, const Entry& e) { return sequence < e.sequence; });
        m_entries.insert(at, Entry{Handle<T>(component), component.GetSequence()});
    }
    void Remove(const T& component)
    {
        const InstanceId id = component.GetInstanceID();
        std::erase_if(m_entries, [id](const Entry& e) { return e.handle.Id() == id || !e.handle; });
    }
    // A snapshot: callers may enable or destroy components while walking it.
    [[nodiscard]] std::vector<T*> Live() const
    {
        std::vector<T*> out;
        out.reserve(m_entries.size());
        for (const Entry& e : m_entries) {
            if (T* component = e.handle.Get()) {
                out.push_back(component);
            }
        }
        return out;
    }

private:
    struct Entry {
        Handle<T> handle;
        std::uint64_t sequence = 0;
    };
    std::vector<Entry> m_entries;
};

}  // namespace engine::detail
