/*
 * Fits a root canvas to the screen and resolves settings that nested canvases take from those
 * above them. Parent lookups climb the hierarchy on each call, with no cached root. FitToScreen
 * derives size, scale and pose together, and runs on enabling and whenever the world camera is
 * set.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace {
Canvas* ParentCanvas(const Canvas& canvas)
{
    // The search starts at the parent so that a canvas does not find itself.
    Transform* parent = canvas.GetTransform().GetParent();
    return parent != nullptr ? parent->GetGameObject().GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

bool Canvas::IsRootCanvas() const { return ParentCanvas(*this) == nullptr; }

const Canvas& Canvas::GetRootCanvas() const
{
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root)) {
        root = parent;
    }
    return *root;
}

int Canvas::GetSortingOrder() const
{
    if (m_overrideSorting) {
        return m_sortingOrder;
    }
    const Canvas* parent = ParentCanvas(*this);
    // Climbs until a canvas overrides the sorting or has no parent canvas, and uses that one's
    // order.
    return parent != nullptr ? parent->GetSortingOrder() : m_sortingOrder;
}

float Canvas::GetScaleFactor() const
{
    const Canvas& root = GetRootCanvas();
    const auto* scaler = root.GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ComputeScaleFactor() : 1.f;
}

Camera* Canvas::GetWorldCamera() const { return m_worldCamera.Get(); }

void Canvas::SetWorldCamera(Camera* camera)
{
    m_worldCamera = camera;
    FitToScreen();
}

Camera* Canvas::GetEventCamera() const
{
    const Canvas& root = GetRootCanvas();
    // Null also in camera mode when no live camera is set; FitToScreen then lays the canvas out as
    // an overlay.
    return root.m_renderMode == ERenderMode::ScreenSpaceCamera ? root.m_worldCamera.Get() : nullptr;
}

void Canvas::FitToScreen()
{
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !IsRootCanvas()) {
        return;
    }
    const float scale = GetScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rect->SetAnchors(Vector2(0.f), Vector2(0.f));
    rect->SetPivot(Vector2(0.5f));
    // The local scale below undoes this division: a 1920x1080 screen at scale 2 gives a 960x540
    // rectangle drawn twice as large.
    rect->SetSizeDelta(screen / scale);
    // World units per screen pixel on the canvas plane: 1 for overlays.
    float unitsPerPixel = 1.f;
    const Camera* camera = GetEventCamera();
    if (camera != nullptr) {
        // Height of the view at the canvas plane. An orthographic size of 5 gives 10 units, so at
        // 1080 pixels one pixel is about 0.0093 units.
        const float viewHeight = camera->IsOrthographic()
                                     ? 2.f * camera->GetOrthographicSize()
                                     : 2.f * m_planeDistance * std::tan(glm::radians(camera->GetFieldOfView()) * 0.5f);
        unitsPerPixel = viewHeight / screen.y;
    }
    const Vector3 parentScale = rect->GetParent() != nullptr ? rect->GetParent()->GetLossyScale() : Vector3(1.f);
    // Dividing by the parent's scale cancels it, so the canvas keeps its size on screen under a
    // scaled parent.
    rect->SetLocalScale(Vector3(scale * unitsPerPixel) / parentScale);
    if (camera != nullptr) {
        const Transform& eye = camera->GetTransform();
        rect->SetRotation(eye.GetRotation());
        rect->SetPosition(eye.GetPosition() + eye.GetForward() * m_planeDistance);
    } else {
        rect->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        // The pivot is central, so half the screen size puts the lower left corner at the world
        // origin and world units match pixels.
        rect->SetPosition(Vector3(screen * 0.5f, 0.f));
    }
}

void Canvas::OnEnable()
{
    engine::detail::UiSystem::Current().AddCanvas(*this);
    FitToScreen();
}

void Canvas::OnDisable() { engine::detail::UiSystem::Current().RemoveCanvas(*this); }
