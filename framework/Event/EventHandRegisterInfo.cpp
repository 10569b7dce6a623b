/*
 * Hands the stored key and handle to the hub's enum removal.
 */
#include "framework/Event/EventHandRegisterInfo.h"

void EventHandRegisterInfo::RemoveListener() const { GlobalEvent::RemoveEnumEvent(m_EventKey, m_hande); }
