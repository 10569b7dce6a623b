#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Button;
class Camera;
class GameObject;
class Image;
class Joystick;
class RectTransform;
class Text;
class Transform;

// The pirouette's screen: the hint, the dizziness bar, the joystick, the marks still to hit and
// those hit, a word of praise on each hit, the marker over the mark on guide levels and the lose
// panel with its replay button.
class MiniRotateUI : public Component {
public:
    static constexpr Color FullColor{12.f / 255.f, 222.f / 255.f, 136.f / 255.f, 1.f};  // no dizziness
    static constexpr Color EmptyColor{1.f, 27.f / 255.f, 27.f / 255.f, 1.f};           // full dizziness
    static constexpr float GoalMarkerRaise = 120.f;  // the marker floats this far above the mark

    void Start() override;
    void LateUpdate() override;

    void ShowTip(const std::string& text);
    // Hides the hint, except on levels that always show it.
    void HideTip();
    void RealHideTip();
    // On guide levels the marker follows `followed` and shows.
    void ShowGoalTip(Transform& followed);
    void FreshPoints(int count);
    void FreshLightPoints(int count);
    // `progress` 1 is a clear head (green), 0 full dizziness (red).
    void SetProgress(float progress);
    void ShowImgs();
    void ShowJoyStick(bool shown);
    [[nodiscard]] Vector2 Dir() const;
    [[nodiscard]] bool JoyStickIsAlive() const;
    void ShowResult();
    [[nodiscard]] static bool NeedShoeTip();
    // The world point as seen by `worldCamera`, in the local space of `parent` as seen by
    // `uiCamera` (none for an overlay canvas).
    [[nodiscard]] static Vector2 World2UIPos(const Camera& worldCamera, const Camera* uiCamera, const RectTransform& parent,
                                             const Vector3& worldPoint);

    Handle<GameObject> tip;
    Handle<Text> tipText;
    Handle<Image> prog;
    Handle<Joystick> joystick;
    Handle<RectTransform> joystickPos;
    Handle<GameObject> loseUI;
    Handle<Button> btnReplay;
    Handle<Text> m_imgText;
    std::vector<std::string> m_texts;  // the words of praise, one picked per hit
    Handle<GameObject> m_top;
    std::vector<Handle<GameObject>> m_points;
    std::vector<Handle<GameObject>> m_lightPoints;
    Handle<RectTransform> goal;
    Handle<Camera> mainCam;
    Handle<Camera> uiCam;
    Handle<Transform> targetGaol;

private:
    [[nodiscard]] static bool AlwaysShowsTips();
    void OnReplay();

    Handle<GameObject> m_backButton;
};
