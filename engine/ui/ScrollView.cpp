/*
 * Scrolls a content rectangle by writing its anchored position, with all measuring done in the
 * viewport's local space. The drag handlers place the content from where the drag began.
 * LateUpdate then either tracks the drag's velocity or, with no drag, lets Glide spend it, and
 * finally raises the change event. OffsetToBounds is the shared test for overshoot: dragging,
 * springing back and clamping all build on its result.
 */
#include "engine/ui/ScrollView.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float RestSpeed = 1.f;      // slower than this, the glide stops
// Overshoot up to this size counts as in bounds, so float rounding does not start a spring.
constexpr float InBoundsSlack = 0.001f;
constexpr float VelocityFollow = 10.f;  // how fast the drag velocity follows the pointer

// Movement past the end, damped the further the content is pulled (an elastic drag).
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.f) {
        return 0.f;
    }
    // The result keeps the sign of the pull and approaches viewSize without reaching it. A pull of
    // 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Math::Sign(overStretching);
}
}  // namespace

void ScrollView::SetContent(RectTransform* content) { m_content = content; }

RectTransform* ScrollView::GetViewport() const
{
    if (RectTransform* viewport = m_viewport.Get()) {
        return viewport;
    }
    return GetGameObject().GetRectTransform();
}

void ScrollView::SetViewport(RectTransform* viewport) { m_viewport = viewport; }

ScrollView::Bounds ScrollView::ViewBounds() const
{
    const RectTransform* viewport = GetViewport();
    if (viewport == nullptr) {
        return {};
    }
    const Rect& rect = viewport->GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const
{
    const RectTransform* viewport = GetViewport();
    const RectTransform* content = m_content.Get();
    if (viewport == nullptr || content == nullptr) {
        return {};
    }
    Bounds bounds;
    // The first corner seeds both ends; starting from the zero bounds would wrongly take in the
    // viewport's pivot.
    bool first = true;
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector2 local(viewport->InverseTransformPoint(corner));
        bounds.min = first ? local : glm::min(bounds.min, local);
        bounds.max = first ? local : glm::max(bounds.max, local);
        first = false;
    }
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Growing short content here means the callers never see content smaller than the view.
        // With a view 300 high, content 100 high and pivot 1, the excess of 200 all goes below and
        // the top edge stays put.
        const float excess = view.Size()[axis] - bounds.Size()[axis];
        if (excess > 0.f) {
            const float pivot = content->GetPivot()[axis];
            bounds.min[axis] -= excess * pivot;
            bounds.max[axis] += excess * (1.f - pivot);
        }
    }
    return bounds;
}

Vector2 ScrollView::OffsetToBounds(Vector2 delta) const
{
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 offset(0.f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) {
            continue;
        }
        // A negative toMin is a gap at the left or bottom, a positive toMax one at the right or
        // top. With a view of 0..100 and content of 0..300, a delta of 20 gives toMin -20, so the
        // offset is -20; a delta of -250 gives toMax 50, so the offset is 50.
        const float toMin = view.min[axis] - (content.min[axis] + delta[axis]);
        const float toMax = view.max[axis] - (content.max[axis] + delta[axis]);
        if (toMin < -InBoundsSlack) {
            offset[axis] = toMin;
        } else if (toMax > InBoundsSlack) {
            offset[axis] = toMax;
        }
    }
    return offset;
}

float ScrollView::NormalizedPosition(int axis) const
{
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // Also keeps the division below away from zero.
    if (hidden <= InBoundsSlack) {
        return axis == 0 ? 0.f : 1.f;
    }
    // A view of 0..100 over content of -50..250 hides 200, which reads as 50 / 200 = 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

Vector2 ScrollView::GetNormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollView::SetNormalizedPosition(int axis, float value)
{
    RectTransform* content = m_content.Get();
    if (content == nullptr) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50
    // before the view's. If nothing is hidden, value has no effect and the content returns to its
    // resting place. Moves is not consulted, so code can also scroll an axis that the player
    // cannot drag.
    const float wantedMin = view.min[axis] - value * std::max(hidden, 0.f);
    Vector2 position = content->GetAnchoredPosition();
    position[axis] += wantedMin - bounds.min[axis];
    content->SetAnchoredPosition(position);
}

void ScrollView::ClampNormalizedPosition()
{
    const Vector2 position = GetNormalizedPosition();
    SetNormalizedPosition(glm::clamp(position, Vector2(0.f), Vector2(1.f)));
}

bool ScrollView::PointerInViewport(const PointerEventData& eventData, Vector2& local) const
{
    const RectTransform* viewport = GetViewport();
    if (viewport == nullptr) {
        return false;
    }
    const Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const Camera* camera = canvas != nullptr ? canvas->GetEventCamera() : nullptr;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, eventData.position, camera, local);
}

// A press halts a running glide even if no drag follows.
void ScrollView::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { StopMovement(); }

void ScrollView::OnBeginDrag(PointerEventData& eventData)
{
    // Both start values are taken together, since OnDrag adds the pointer's travel to the
    // content's starting position. Without content or a usable pointer position the drag does not
    // begin, and OnDrag then ignores its events.
    if (m_content && PointerInViewport(eventData, m_pointerStartLocal)) {
        m_contentStartPosition = m_content->GetAnchoredPosition();
        m_dragging = true;
    }
}

void ScrollView::OnDrag(PointerEventData& eventData)
{
    Vector2 local;
    if (!m_dragging || !m_content || !PointerInViewport(eventData, local)) {
        return;
    }
    // Measured from the start of the drag, not from the last event, so damping past an end does
    // not build up and the content meets the pointer again on the way back.
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    const Vector2 offset = OffsetToBounds(position - m_content->GetAnchoredPosition());
    // This puts the content exactly on its bound; an elastic view then lets part of the pull out
    // again. The offset points back inside, so subtracting its damped value moves outwards: a pull
    // of 100 in a view of 200 shows as about 43.
    position += offset;
    if (m_movementType == EMovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.f) {
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentPosition(position);
}

// The velocity is kept, as Glide starts from it in the next LateUpdate.
void ScrollView::OnEndDrag(PointerEventData& /*eventData*/) { m_dragging = false; }

void ScrollView::OnDisable()
{
    m_dragging = false;
    StopMovement();
}

// Callers must have checked that there is content. Axes that are switched off keep their current
// position, whatever the caller worked out for them.
void ScrollView::SetContentPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    const Vector2 current = content->GetAnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) {
            position[axis] = current[axis];
        }
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollView::LateUpdate()
{
    if (!m_content) {
        return;
    }
    // Unscaled time keeps scrolling alive while the game's time is slowed or stopped.
    const float deltaTime = Time::UnscaledDeltaTime();
    if (!m_dragging) {
        Glide(deltaTime);
    } else if (m_inertia && deltaTime > 0.f) {
        // m_previousPosition still holds the value from the last raised change, which is why
        // RaiseIfChanged has to come after this.
        const Vector2 dragVelocity = (m_content->GetAnchoredPosition() - m_previousPosition) / deltaTime;
        // Blending evens out jerky pointer movement: a frame of 0.02 s moves the velocity a fifth
        // of the way, and frames of 0.1 s or longer take the new value whole.
        m_velocity = glm::mix(m_velocity, dragVelocity, std::min(1.f, deltaTime * VelocityFollow));
    }
    RaiseIfChanged();
}

// After a release: inertia inside the bounds, a spring (elastic) or a hard stop (clamped) outside.
void ScrollView::Glide(float deltaTime)
{
    const Vector2 offset = OffsetToBounds(Vector2(0.f));
    if (offset == Vector2(0.f) && m_velocity == Vector2(0.f)) {
        return;
    }
    Vector2 position = m_content->GetAnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = m_velocity[axis];
        if (m_movementType == EMovementType::Elastic && offset[axis] != 0.f) {
            // speed refers to m_velocity, so the spring takes over the speed of the release and
            // stores the new one for the next frame.
            position[axis] = Math::SmoothDamp(position[axis], position[axis] + offset[axis], speed, m_elasticity,
                                              std::numeric_limits<float>::infinity(), deltaTime);
        } else if (m_inertia) {
            // The power makes the slowdown independent of frame rate: at rate 0.135, a speed of
            // 1000 falls to about 367 after half a second and 135 after a full one.
            speed *= std::pow(m_decelerationRate, deltaTime);
            position[axis] += speed * deltaTime;
        } else {
            speed = 0.f;
        }
        if (std::abs(speed) < RestSpeed) {
            speed = 0.f;
        }
    }
    if (m_movementType == EMovementType::Clamped) {
        // Checked again after the step, because the glide itself may have crossed a bound; the
        // axis that hit it loses its speed.
        const Vector2 back = OffsetToBounds(position - m_content->GetAnchoredPosition());
        position += back;
        for (int axis = 0; axis < 2; ++axis) {
            if (back[axis] != 0.f) {
                m_velocity[axis] = 0.f;
            }
        }
    }
    SetContentPosition(position);
}

void ScrollView::RaiseIfChanged()
{
    const Vector2 position = m_content->GetAnchoredPosition();
    const Bounds content = ContentBounds();
    const Bounds view = ViewBounds();
    // The stored bounds start at zero, so a viewport with any size raises the event on the first
    // LateUpdate that has content.
    if (position == m_previousPosition && content == m_previousContentBounds && view == m_previousViewBounds) {
        return;
    }
    m_previousPosition = position;
    m_previousContentBounds = content;
    m_previousViewBounds = view;
    // The stored values predate this call, so content moved by a listener counts as a new change
    // in the next LateUpdate.
    m_onValueChanged.Invoke(GetNormalizedPosition());
}
