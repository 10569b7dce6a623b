#include "dancer/CameraShot.h"

#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace {
constexpr int DepthBits = 24;
}  // namespace

std::shared_ptr<Texture2D> CameraShot::GetScreenShotWithRect(const Rect& rect, Camera* camera, ETextureFormat format)
{
    Camera* shot = camera != nullptr ? camera : Camera::Main();
    if (shot == nullptr) {
        Log::Warning("CameraShot->GetScreenShotWithRect: no camera to render");
        return nullptr;
    }
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    auto target = std::make_shared<RenderTexture>(width, height, DepthBits);
    shot->SetTargetTexture(target);
    shot->Render();
    RenderTexture::SetActive(target);
    auto texture = std::make_shared<Texture2D>(width, height, format, false);
    texture->ReadPixels(rect, 0, 0);
    shot->SetTargetTexture(nullptr);
    RenderTexture::SetActive(nullptr);
    target->Release();
    texture->Apply();
    return texture;
}

bool CameraShot::SaveTextureToAnyPath(const std::filesystem::path& folder, const std::string& fileName, const Texture2D* texture)
{
    if (texture == nullptr) {
        return false;
    }
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (!File::WriteAllBytesAtomic(folder / fileName, png)) {
        Log::Error("CameraShot->SaveTextureToAnyPath: could not write " + (folder / fileName).string());
        return false;
    }
    return true;
}
