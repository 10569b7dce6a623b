#pragma once
#include "engine/render/CanvasRenderers.h"

namespace engine::detail {

// Draws the screen-space canvases into the render step's interface list: every element's parts,
// placed on the screen by its transform, tinted by its controls, faded by its canvas groups and
// clipped by its masks.
class UiCanvasRenderer final : public ICanvasRenderer {
public:
    UiCanvasRenderer();
    void RenderCanvases(UiDrawList& drawList) override;

private:
    CanvasRendererRegistration m_registration;
};

}  // namespace engine::detail
