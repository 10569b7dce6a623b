/*
 * Forwards the three trigger callbacks through one event, where the phase number tells listeners
 * whether contact began, continues or ended.
 */
#include "services/behaviours/CommonColliderTrigger.h"

#include "engine/scene/GameObject.h"

void CommonColliderTrigger::OnTriggerEnter(Collider& other) { OnTriggerEvent.Invoke(GetGameObject(), 0, other); }
void CommonColliderTrigger::OnTriggerStay(Collider& other) { OnTriggerEvent.Invoke(GetGameObject(), 1, other); }
void CommonColliderTrigger::OnTriggerExit(Collider& other) { OnTriggerEvent.Invoke(GetGameObject(), 2, other); }
