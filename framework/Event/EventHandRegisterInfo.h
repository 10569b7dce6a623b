#pragma once
#include "framework/Event/GlobalEvent.h"

#include <type_traits>

// One registration on the hub's enum channel that can undo itself.
class EventHandRegisterInfo {
public:
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    EventHandRegisterInfo(E eventKey, EventHandle handle)
        : m_EventKey(GlobalEvent::EnumKeyOf(eventKey)), m_hande(std::move(handle))
    {
    }

    // Removes this handler from this key, from the persistent and the once-only registrations.
    void RemoveListener() const;

private:
    GlobalEvent::EnumKey m_EventKey;
    EventHandle m_hande;
};
