#pragma once
#include <functional>

class BuildContext;
class DanceScreen;
class GameObject;
class MiniDanceDownButtonEffect;
class Transform;

// Adds the screen's kind of tap effect to its object.
using AddTapEffect = std::function<MiniDanceDownButtonEffect&(GameObject&)>;

struct DanceScreenParts {
    Transform* tapArea = nullptr;  // the pad below her feet, for the screen's own buttons
    MiniDanceDownButtonEffect* effect = nullptr;
};

// The pieces every dance screen shares, under `root`: the count-down and judgement band, the tap
// area with its button, circle and tap effect, the guide's call to tap, the score bar and hearts.
DanceScreenParts BuildDanceScreenParts(BuildContext& context, DanceScreen& screen, Transform& root, const AddTapEffect& addEffect);
