#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

class Camera;
class Image;
class RectTransform;
class Transform;

// The arrow at the screen's side that points at the floor mark while the mark is off screen.
class BigShowArrow : public Component {
public:
    void LateUpdate() override;

    // Where the arrow goes and how it turns, for a goal and a player at these screen points; the
    // point is in the arrow parent's local space.
    struct Placement {
        bool shown = false;
        Vector2 localPosition{0.f};
        float angle = 0.f;  // degrees about z, from the screen's down direction
    };
    [[nodiscard]] static Placement Place(Vector2 goalScreen, Vector2 playerScreen, Vector2 goalLocal, float screenWidth,
                                         float canvasWidth, float offset);

    Handle<Transform> m_goal;
    Handle<Camera> m_camera;    // the stage camera
    Handle<Camera> m_uiCamera;  // the canvas's camera; none for an overlay canvas
    Handle<Image> m_arrow;
    Handle<RectTransform> m_canvas;
    float m_offset = 60.f;  // margin from the screen's sides, in canvas units
    Handle<Transform> m_player;
};
