/*
 * Draws a source texture over the whole of a render target as one quad, using the UI renderer
 * inside a target pass of its own.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/detail/TargetPass.h"
#include "engine/render/detail/UiRenderer.h"

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target)
{
    RenderDevice* device = RenderDevice::Current();
    if (device == nullptr || !source) {
        Log::Error(device == nullptr ? "Graphics->Blit: rendering is off" : "Graphics->Blit: no source texture");
        return;
    }
    // A null target means the device's screen target, not an error.
    RenderTexture& destination = target ? *target : *device->GetScreenTarget();
    const auto width = static_cast<float>(destination.GetWidth());
    const auto height = static_cast<float>(destination.GetHeight());
    // Neither colour nor depth is cleared, since the quad spans the full target.
    if (!engine::detail::BeginTargetPass(*device, destination, Rect{0.f, 0.f, width, height}, false, false, Color::Clear)) {
        return;
    }
    UiDrawList quad;
    // The corners run round the edge in target pixels, and the unit rectangle maps the entire
    // source onto them, stretching it when the sizes differ.
    quad.AddQuad({Vector2(0.f, 0.f), Vector2(0.f, height), Vector2(width, height), Vector2(width, 0.f)}, Rect{0.f, 0.f, 1.f, 1.f},
                 Color::White, source);
    device->Ui().Draw(*device, quad, destination.GetWidth(), destination.GetHeight(), false);
}
