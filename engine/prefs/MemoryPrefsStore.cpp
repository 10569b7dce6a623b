/*
 * Holds the values in a sorted map and tracks whether they differ from what was last loaded or
 * persisted. Changes set the dirty flag only when they alter something, which spares needless
 * flushes. Flush hands the map to the virtual Persist and clears the flag only on success, so a
 * failed save is tried again.
 */
#include "engine/prefs/MemoryPrefsStore.h"

const PrefsValue* MemoryPrefsStore::Find(std::string_view key) const
{
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void MemoryPrefsStore::Set(std::string_view key, PrefsValue value)
{
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;  // the same value and type: nothing new to write
    }
    m_dirty = true;
}

void MemoryPrefsStore::Delete(std::string_view key)
{
    const auto it = m_values.find(key);
    if (it != m_values.end()) {
        m_values.erase(it);
        m_dirty = true;
    }
}

void MemoryPrefsStore::DeleteAll()
{
    if (!m_values.empty()) {
        m_values.clear();
        m_dirty = true;
    }
}

void MemoryPrefsStore::VisitPrefix(std::string_view prefix, const Visitor& visit) const
{
    // Keys sharing a prefix are adjacent in the sorted map: for "a." among "a", "a.x", "a.y" and
    // "b", the loop visits two entries and stops at "b". An empty prefix visits everything.
    for (auto it = m_values.lower_bound(prefix); it != m_values.end() && it->first.starts_with(prefix); ++it) {
        visit(it->first, it->second);
    }
}

bool MemoryPrefsStore::Flush()
{
    if (!Persist(m_values)) {
        ++m_failedFlushCount;
        return false;
    }
    m_dirty = false;
    ++m_flushCount;
    return true;
}

void MemoryPrefsStore::Load(PrefsMap values)
{
    m_values = std::move(values);
    m_dirty = false;
}

bool MemoryPrefsStore::Persist(const PrefsMap&) { return true; }
