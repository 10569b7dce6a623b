#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class Transform;

// A soft dark ellipse on the floor under a figure, which grounds her on the stage. The floor is the
// plane of the object's parent (the figure's root); each time the shadow is drawn it moves under
// the followed bone (the pelvis) and turns with the root, so it stays at her feet as she dances.
// It draws itself with a MeshRenderer on its own object, made on Awake.
class ContactShadow final : public Component {
public:
    static constexpr float FloorLift = 0.02f;  // above the floor and the spotlight pool drawn on it

    void SetFollow(Handle<Transform> bone) { m_follow = std::move(bone); }
    [[nodiscard]] Transform* GetFollow() const { return m_follow.Get(); }
    // The ellipse's full width (across the figure) and depth; takes effect on Awake.
    Vector2 size{0.42f, 0.3f};
    float opacity = 0.6f;

    void Awake() override;
    void OnWillRenderObject(Camera& current) override;
    // Puts the shadow under the followed bone on the floor plane.
    void Place();

private:
    Handle<Transform> m_follow;
};
