#pragma once
#include <string>

class GameObject;

// Gives a figure's animator a controller and an avatar by resource path (an empty path or a
// missing avatar leaves that part as it is); logs under `operation` when the figure has no animator.
void SetFigureAnimator(GameObject& figure, const std::string& controller, const std::string& avatar, const std::string& operation);
