#pragma once
#include "engine/scene/Component.h"

// Turns the object `speed` degrees a second about the chosen axes of its own space; with all three
// chosen it turns about z only.
class AutoRotate : public Component {
public:
    float speed = 2.f;
    bool m_Rotate_X = false;
    bool m_Rotate_Y = false;
    bool m_Rotate_Z = false;

    void Update() override;
};
