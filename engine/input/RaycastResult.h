#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class GameObject;

// One object under a screen point; the object is valid for the duration of the call that got it.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    glm::vec2 screenPosition{0.f};
    glm::vec3 worldPosition{0.f};
    float distance = 0.f;  // world hits: along the ray; interface hits: 0
    bool isUi = false;
};
