#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/render/CanvasRenderers.h"

class Engine;

// Shows on a desktop that a haptic played (--haptics-flash): a light frame around the screen's
// edges while Haptics::IsFlashing(), drawn above every canvas. Lives in the engine that shows it.
class HapticsFlash final : public EngineSystem, public ICanvasRenderer {
public:
    static constexpr int SortingOrder = 30001;
    static constexpr float EdgeWidth = 12.f;

    static void Install(Engine& engine);
    [[nodiscard]] static bool IsInstalled();

    HapticsFlash() : m_registration(CanvasRenderers::Register(*this, SortingOrder)) {}

    void RenderCanvases(UiDrawList& drawList) override;

private:
    CanvasRendererRegistration m_registration;
};
