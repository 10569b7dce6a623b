#include "engine/render/detail/ScreenSize.h"

#include "engine/app/Engine.h"
#include "engine/render/RenderDevice.h"

namespace engine::detail {

Vector2Int LogicalScreenSize()
{
    if (const RenderDevice* device = RenderDevice::Current()) {
        return device->GetScreenSize();
    }
    if (Engine::Exists()) {
        return Engine::Current().Config().screen;
    }
    return Vector2Int(720, 1280);
}

}  // namespace engine::detail
