#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class RectTransform;

// A scrolling window onto a content rectangle larger than its viewport. The player drags the
// content (a drag that starts on a row below it scrolls rather than clicks: the view is the drag
// target, so the event system takes the press away from the row); released, it glides on with
// inertia and comes to rest inside its bounds. The content moves in LateUpdate, and every change of
// its position or of either rectangle raises OnValueChanged with the normalised position.
//
// Positions are worked out in the viewport's space, so the content must be a child of the viewport.
// The normalised position runs from 0 (left, bottom) to 1 (right, top); an axis whose content fits
// in the viewport reads as its start (0 across, 1 down).
class ScrollView final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    enum class EMovementType {
        Elastic,  // may be pulled past the ends and springs back
        Clamped,  // never leaves its bounds
    };

    static constexpr float DefaultDecelerationRate = 0.135f;  // velocity left after one second
    static constexpr float DefaultElasticity = 0.1f;          // seconds to spring back

    [[nodiscard]] RectTransform* GetContent() const { return m_content.Get(); }
    void SetContent(RectTransform* content);
    // The viewport is the view's own rectangle unless one is set.
    [[nodiscard]] RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport);
    [[nodiscard]] bool IsHorizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    [[nodiscard]] bool IsVertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    [[nodiscard]] EMovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(EMovementType type) { m_movementType = type; }
    [[nodiscard]] float GetElasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    [[nodiscard]] bool HasInertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    [[nodiscard]] float GetDecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }

    // Interface units per second of the content's own movement.
    [[nodiscard]] Vector2 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2(0.f); }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }

    [[nodiscard]] Vector2 GetNormalizedPosition() const;
    // Moves the content at once; values outside 0..1 show it past its ends (an elastic view then
    // springs back, a clamped one is pulled back in its next LateUpdate).
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float GetHorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    [[nodiscard]] float GetVerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    // Brings both axes back into 0..1.
    void ClampNormalizedPosition();

    [[nodiscard]] Event<Vector2>& OnValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min{0.f};
        Vector2 max{0.f};
        [[nodiscard]] Vector2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    [[nodiscard]] bool Moves(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    [[nodiscard]] Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport's size around its
    // pivot when it is smaller, so a short content rests at its pivot's side.
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content, moved by `delta`, would have to move back to lie inside its bounds.
    [[nodiscard]] Vector2 OffsetToBounds(Vector2 delta) const;
    [[nodiscard]] float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    [[nodiscard]] bool PointerInViewport(const PointerEventData& eventData, Vector2& local) const;
    void SetContentPosition(Vector2 position);
    void Glide(float deltaTime);
    void RaiseIfChanged();

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    EMovementType m_movementType = EMovementType::Elastic;
    float m_elasticity = DefaultElasticity;
    bool m_inertia = true;
    float m_decelerationRate = DefaultDecelerationRate;

    Vector2 m_velocity{0.f};
    bool m_dragging = false;
    Vector2 m_pointerStartLocal{0.f};
    Vector2 m_contentStartPosition{0.f};
    Vector2 m_previousPosition{0.f};
    Bounds m_previousContentBounds;
    Bounds m_previousViewBounds;
    Event<Vector2> m_onValueChanged;
};
