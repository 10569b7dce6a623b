/*
 * Sizes a camera's view from a target and copies a camera's rendered picture into a texture.
 * ScreenShot changes the camera on this object, while CaptureCameras works on the camera passed
 * in, so the two need not concern the same one. Both use m_cameraScreenSize, which sets the
 * sampled point in one and the picture's size in the other.
 */
#include "services/behaviours/GameScreenShot.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "services/helpers/TransformBorderHelper.h"

#include <cmath>

void GameScreenShot::ScreenShot(Transform& target)
{
    m_camera = GetComponent<Camera>();
    Camera* camera = m_camera.Get();
    if (camera == nullptr) {
        Log::Error("GameScreenShot->ScreenShot: no camera on " + GetGameObject().GetName());
        return;
    }
    // With the default fields this samples screen point (256, 492): half of 512 for x, and 512 -
    // 20 for y.
    const float a =
        camera->ScreenToWorldPoint({m_cameraScreenSize.x * 0.5f, m_cameraScreenSize.y - ScreenDistanceY, 0.f}).y;
    const float b = target.GetPosition().y;
    const float c = b;
    const float d = TransformBorderHelper::CalculateScreenShootRect(target).Size().y;
    const float e = camera->GetOrthographicSize();
    const float divisor = (c + d) * e;
    if (std::abs(divisor) < 1e-6f) {
        Log::Error("GameScreenShot->ScreenShot: the target gives no size to frame");
        return;
    }
    camera->SetOrthographicSize((a - b) / divisor);
}

std::shared_ptr<Texture2D> GameScreenShot::CaptureCameras(Camera& camera)
{
    const std::shared_ptr<RenderTexture> target = camera.GetTargetTexture();
    if (!target) {
        Log::Error("GameScreenShot->CaptureCameras: the camera has no target texture");
        return nullptr;
    }
    camera.Render();
    // ReadPixels takes its pixels from the active render texture, so the target is made active for
    // the read and the earlier one is put back for other rendering code.
    const std::shared_ptr<RenderTexture> previous = RenderTexture::GetActive();
    RenderTexture::SetActive(target);
    const auto width = static_cast<int>(m_cameraScreenSize.x);
    const auto height = static_cast<int>(m_cameraScreenSize.y);
    auto picture = std::make_shared<Texture2D>(width, height, ETextureFormat::RGBA32, false);
    picture->ReadPixels(Rect{0.f, 0.f, m_cameraScreenSize.x, m_cameraScreenSize.y}, 0, 0);
    picture->Apply();
    RenderTexture::SetActive(previous);
    target->Release();
    return picture;
}
