/*
 * Draws four translucent strips along the screen's edges for as long as Haptics reports a flash.
 * The system's presence in the current engine is itself the switch that IsFlashing tests.
 */
#include "sdk/haptics/HapticsFlash.h"

#include "engine/app/Engine.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Screen.h"
#include "sdk/haptics/Haptics.h"

void HapticsFlash::Install(Engine& engine) { engine.AddSystem(std::make_unique<HapticsFlash>()); }

bool HapticsFlash::IsInstalled() { return Engine::Exists() && Engine::Current().GetSystem<HapticsFlash>() != nullptr; }

void HapticsFlash::RenderCanvases(UiDrawList& drawList)
{
    if (!Haptics::IsFlashing()) {
        return;
    }
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const Color color{1.f, 1.f, 1.f, 0.6f};
    // The side strips start below the top strip and end above the bottom one, so no corner is
    // blended twice: at a height of 1080 they run from 12 to 1068.
    const Rect edges[] = {{0.f, 0.f, width, EdgeWidth},
                          {0.f, height - EdgeWidth, width, EdgeWidth},
                          {0.f, EdgeWidth, EdgeWidth, height - 2.f * EdgeWidth},
                          {width - EdgeWidth, EdgeWidth, EdgeWidth, height - 2.f * EdgeWidth}};
    for (const Rect& edge : edges) {
        drawList.AddQuad({edge.Min(), Vector2(edge.x, edge.y + edge.height), edge.Max(), Vector2(edge.x + edge.width, edge.y)},
                         Rect{0.f, 0.f, 1.f, 1.f}, color, nullptr);
    }
}
