#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <string>

class BigShowArrow;
class GameObject;
class Joystick;
class Transform;

// The walk screen: the joystick, the first-walk hint and the arrow to the floor mark.
class BigShowMoveUI : public Component {
public:
    static inline const std::string GUIDE_KEY = "BigShowMoveGuide";  // 1 once the hint has been shown

    void OnEnable() override;

    void ShowJoyStick(bool shown);
    void SetGoal(Transform& goal, Transform& player);
    void SetTipsActive(bool active);
    [[nodiscard]] Vector2 Dir() const;
    [[nodiscard]] bool JoyStickIsAlive() const;

    Handle<Joystick> joystick;
    Handle<GameObject> m_backGround;  // hidden while the joystick shows
    Handle<GameObject> m_tips;
    Handle<BigShowArrow> m_arrow;
};
