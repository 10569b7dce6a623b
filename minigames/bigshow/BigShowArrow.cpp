/*
 * Keeps an arrow at the side of the screen turned towards the goal. LateUpdate collects the screen
 * points of goal and player and the goal's point in the arrow parent's space, Place turns them
 * into a placement by arithmetic alone, and LateUpdate applies it. If a needed handle is empty,
 * the arrow stays as it was.
 */
#include "minigames/bigshow/BigShowArrow.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

#include <algorithm>

BigShowArrow::Placement BigShowArrow::Place(Vector2 goalScreen, Vector2 playerScreen, Vector2 goalLocal, float screenWidth,
                                            float canvasWidth, float offset)
{
    Placement placement;
    // Only the horizontal position decides; a goal exactly on a side edge already counts as off
    // screen.
    placement.shown = goalScreen.x <= 0.f || goalScreen.x >= screenWidth;
    const float half = canvasWidth * 0.5f;
    // The limit is kept from going negative, since std::clamp needs its lower bound not above its
    // upper one. A canvas 1080 wide with a margin of 60 gives 480, so a goal at x = 900 puts the
    // arrow at 480. The range is symmetric, which relies on the parent's origin lying at the
    // canvas centre.
    const float reach = std::max(0.f, half - offset);
    placement.localPosition = Vector2(std::clamp(goalLocal.x, -reach, reach), goalLocal.y);
    const Vector2 toGoal = goalScreen - playerScreen;
    // The arrow's image has to point down when unrotated: a goal straight to the right gives +90
    // degrees, one straight below gives 0.
    placement.angle = Vec3::SignedAngle(Vector3(0.f, -1.f, 0.f), Vector3(toGoal.x, toGoal.y, 0.f), Vec3::Forward);
    return placement;
}

void BigShowArrow::LateUpdate()
{
    Transform* goal = m_goal.Get();
    Transform* player = m_player.Get();
    const Camera* camera = m_camera.Get();
    Image* arrow = m_arrow.Get();
    RectTransform* canvas = m_canvas.Get();
    if (goal == nullptr || player == nullptr || camera == nullptr || arrow == nullptr || canvas == nullptr) {
        return;
    }
    RectTransform* self = arrow->GetRectTransform();
    auto* parent = self != nullptr ? dynamic_cast<RectTransform*>(self->GetParent()) : nullptr;
    if (parent == nullptr) {
        return;
    }
    const Vector2 goalScreen = RectTransformUtility::WorldToScreenPoint(camera, goal->GetPosition());
    const Vector2 playerScreen = RectTransformUtility::WorldToScreenPoint(camera, player->GetPosition());
    Vector2 goalLocal{0.f};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, goalScreen, m_uiCamera.Get(), goalLocal);
    const Placement placement = Place(goalScreen, playerScreen, goalLocal, static_cast<float>(Screen::Width()),
                                      canvas->GetRect().width, m_offset);
    arrow->SetEnabled(placement.shown);
    self->SetLocalPosition(Vector3(placement.localPosition.x, placement.localPosition.y, 0.f));
    self->SetLocalRotation(Quat::Euler(0.f, 0.f, placement.angle));
}
