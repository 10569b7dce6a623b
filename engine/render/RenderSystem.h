#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/UiDrawList.h"

#include <cstdint>
#include <memory>

class Texture2D;
struct EngineConfig;

// The frame's render step. A frame is: the logical screen cleared to black, every enabled camera
// by depth, the screen-space canvases (CanvasRenderers) over the screen, pending screenshots,
// then Present (in a window). A window renders every frame; headless renders only when a
// screenshot is due or every-frame rendering is switched on.
class RenderSystem final : public EngineSystem {
public:
    // Null, logged, when no render device can be made.
    static std::unique_ptr<RenderSystem> Create(const EngineConfig& config);
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    void OnRender() override;

    void SetRenderEveryFrame(bool everyFrame) { m_everyFrame = everyFrame; }
    [[nodiscard]] bool IsRenderingEveryFrame() const { return m_everyFrame; }
    [[nodiscard]] RenderDevice& Device() const { return *m_device; }

    // Draws one frame now (without presenting it) and returns the screen's pixels.
    Texture2D RenderScreen();

private:
    void DrawFrame();
    // Waits out what is left of the frame's share of a second in a window (Application's target
    // frame rate, 60 when unset), so a display without vertical sync does not spin.
    void PaceFrame();

    std::unique_ptr<RenderDevice> m_device;
    UiDrawList m_canvases;
    bool m_everyFrame = false;
    std::uint64_t m_lastPresent = 0;
};
