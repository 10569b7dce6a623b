#pragma once
#include "engine/math/MathTypes.h"

#include <optional>

class GameObject;

// Where an object shows on the screen: an interface element's rectangle centre (through its
// canvas), else the object's position through the main camera. None for an object behind the main
// camera or when there is no main camera.
[[nodiscard]] std::optional<Vector2> ScreenPointOf(const GameObject& object);
