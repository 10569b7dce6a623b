#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Collider;
class GameObject;

// Relays trigger contacts as one callback: its own object, the phase (0 enter, 1 stay, 2 exit)
// and the other collider.
class CommonColliderTrigger : public Component {
public:
    Event<GameObject&, int, Collider&> OnTriggerEvent;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
