/*
 * Builds, compares and merges event handlers as ordered lists of targets. Identity rests on owner
 * and method name, while the callable is ignored, so a handle rebuilt later from the same owner
 * and name can still remove an earlier one. Combine and Remove leave both operands unchanged and
 * return a new handle.
 */
#include "framework/Event/EventHandle.h"

#include "engine/core/TypeName.h"

#include <algorithm>

EventHandle::EventHandle(std::string name, Fn fn) { m_targets.push_back({{}, false, {}, std::move(name), std::move(fn)}); }

EventHandle::EventHandle(const Object& owner, std::string method, Fn fn)
{
    // The owner's type name is stored as text now, so that a log line can still name the target
    // after the owner is gone.
    m_targets.push_back({Handle<Object>(const_cast<Object*>(&owner)), true, TypeNameOf(typeid(owner)),
                         std::move(method), std::move(fn)});
}

std::string EventHandle::ToString() const
{
    std::string text;
    for (const Target& t : m_targets) {
        if (!text.empty()) {
            text += ", ";
        }
        text += t.hasOwner ? t.ownerType + "::" + t.method : t.method;
    }
    return text;
}

bool EventHandle::SameTarget(const Target& a, const Target& b)
{
    return a.hasOwner == b.hasOwner && a.owner.Id() == b.owner.Id() && a.method == b.method;
}

bool EventHandle::operator==(const EventHandle& other) const
{
    // Order and length both count: targets A, B differ from B, A and from A alone.
    return std::equal(m_targets.begin(), m_targets.end(), other.m_targets.begin(), other.m_targets.end(), SameTarget);
}

EventHandle EventHandle::Combine(const EventHandle& other) const
{
    EventHandle combined = *this;
    combined.m_targets.insert(combined.m_targets.end(), other.m_targets.begin(), other.m_targets.end());
    return combined;
}

EventHandle EventHandle::Remove(const EventHandle& other) const
{
    EventHandle result = *this;
    if (other.m_targets.empty() || other.m_targets.size() > result.m_targets.size()) {
        return result;
    }
    // Removes the last occurrence of other's target sequence, as multicast removal does.
    for (std::size_t start = result.m_targets.size() - other.m_targets.size() + 1; start-- > 0;) {
        // With targets A, B, A and A to remove, start begins at 3 and is lowered before use, so
        // positions 2, 1, 0 are tried; position 2 matches and A, B remains.
        if (std::equal(other.m_targets.begin(), other.m_targets.end(), result.m_targets.begin() + static_cast<long>(start),
                       SameTarget)) {
            result.m_targets.erase(result.m_targets.begin() + static_cast<long>(start),
                                   result.m_targets.begin() + static_cast<long>(start + other.m_targets.size()));
            break;
        }
    }
    return result;
}
