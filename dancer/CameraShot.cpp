/*
 * Captures cameras through temporary render targets, resizes textures and keeps them as PNG files.
 * The single-camera captures choose a camera, work out a target size and a rectangle, and leave
 * the rendering to RenderAndRead; CaptureCameras does the same steps itself, because several
 * cameras share one target. The save methods all end in SaveTextureToAnyPath. Nothing is stored
 * between calls, and each capture detaches its cameras from the target before releasing it.
 */
#include "dancer/CameraShot.h"

#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Screen.h"

#include <system_error>

namespace {
constexpr int DepthBits = 24;
constexpr float StripReferenceHeight = 768.f;
// The target size, the scaled rectangle and the averaging all follow from this number; at 2, a
// 1920 x 1080 screen is rendered at 3840 x 2160.
constexpr int SuperSample = 2;   // two by two samples a pixel

// `operation` serves only to name the calling capture in the warning.
Camera* ShotCamera(Camera* camera, const char* operation)
{
    Camera* shot = camera != nullptr ? camera : Camera::Main();
    if (shot == nullptr) {
        Log::Warning(std::string("CameraShot->") + operation + ": no camera to render");
    }
    return shot;
}

// Reads the rectangle of the active target into a new texture at (0, 0), after the renders.
std::shared_ptr<Texture2D> ReadActive(const std::shared_ptr<RenderTexture>& target, const Rect& read, ETextureFormat format)
{
    // ReadPixels takes its pixels from the active target, so the target is made active before the
    // read and cleared after it.
    RenderTexture::SetActive(target);
    auto texture = std::make_shared<Texture2D>(static_cast<int>(read.width), static_cast<int>(read.height), format, false);
    texture->ReadPixels(read, 0, 0);
    RenderTexture::SetActive(nullptr);
    return texture;
}
}  // namespace

std::shared_ptr<Texture2D> CameraShot::RenderAndRead(Camera& camera, int targetWidth, int targetHeight, const Rect& read,
                                                     ETextureFormat format)
{
    auto target = std::make_shared<RenderTexture>(targetWidth, targetHeight, DepthBits);
    // The target has to be attached before Render, or the image goes elsewhere. The pixels are
    // copied out before the target is released, and the camera is detached first so that it does
    // not keep pointing at a released target.
    camera.SetTargetTexture(target);
    camera.Render();
    std::shared_ptr<Texture2D> texture = ReadActive(target, read, format);
    camera.SetTargetTexture(nullptr);
    target->Release();
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> CameraShot::GetScreenShot(float ratio)
{
    Camera* camera = ShotCamera(nullptr, "GetScreenShot");
    if (camera == nullptr) {
        return nullptr;
    }
    const int width = static_cast<int>(static_cast<float>(Screen::Width()) * ratio);
    const int height = static_cast<int>(static_cast<float>(Screen::Height()) * ratio);
    return RenderAndRead(*camera, width, height, Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)),
                         ETextureFormat::RGB24);
}

std::shared_ptr<Texture2D> CameraShot::GetScreenShotWithWidth(int width, Camera* camera, ETextureFormat format)
{
    Camera* shot = ShotCamera(camera, "GetScreenShotWithWidth");
    if (shot == nullptr) {
        return nullptr;
    }
    const float screenWidth = static_cast<float>(Screen::Width());
    const float screenHeight = static_cast<float>(Screen::Height());
    // `width` is measured on a screen 768 high: on one 1536 high and 1000 wide, a width of 300
    // gives a strip of 600 that starts at x = 200.
    const float strip = screenHeight / StripReferenceHeight * static_cast<float>(width);
    const Rect read((screenWidth - strip) * 0.5f, 0.f, strip, screenHeight);
    return RenderAndRead(*shot, Screen::Width(), Screen::Height(), read, format);
}

std::shared_ptr<Texture2D> CameraShot::GetScreenShotWithRect(const Rect& rect, Camera* camera, ETextureFormat format)
{
    Camera* shot = ShotCamera(camera, "GetScreenShotWithRect");
    if (shot == nullptr) {
        return nullptr;
    }
    return RenderAndRead(*shot, static_cast<int>(rect.width), static_cast<int>(rect.height), rect, format);
}

std::shared_ptr<Texture2D> CameraShot::GetScreenShotWithRectaa(const Rect& rect, Camera* camera)
{
    Camera* shot = ShotCamera(camera, "GetScreenShotWithRectaa");
    if (shot == nullptr) {
        return nullptr;
    }
    const float scale = static_cast<float>(SuperSample);
    // The rectangle is given in screen pixels and has to grow with the target: (10, 20, 100, 50)
    // becomes (20, 40, 200, 100).
    const Rect big(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale);
    const std::shared_ptr<Texture2D> samples =
        RenderAndRead(*shot, Screen::Width() * SuperSample, Screen::Height() * SuperSample, big, ETextureFormat::RGB24);
    auto texture = std::make_shared<Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height), ETextureFormat::RGB24, false);
    for (int y = 0; y < texture->GetHeight(); ++y) {
        for (int x = 0; x < texture->GetWidth(); ++x) {
            Color sum(0.f, 0.f, 0.f, 0.f);
            for (int sy = 0; sy < SuperSample; ++sy) {
                for (int sx = 0; sx < SuperSample; ++sx) {
                    // Output pixel (3, 5) gathers the samples at x 6 and 7, y 10 and 11. The sum
                    // is kept in floats, so rounding comes only after the average.
                    sum = sum + samples->GetPixel(x * SuperSample + sx, y * SuperSample + sy);
                }
            }
            texture->SetPixel(x, y, sum * (1.f / static_cast<float>(SuperSample * SuperSample)));
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> CameraShot::CaptureCameras(const Rect& rect, const std::vector<Camera*>& cameras)
{
    auto target = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), DepthBits);
    // The order of the list is the drawing order, since each camera renders into what the former
    // ones left in the target.
    for (Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->SetTargetTexture(target);
            camera->Render();
        }
    }
    std::shared_ptr<Texture2D> texture = ReadActive(target, rect, ETextureFormat::RGBA32);
    texture->Apply();
    // Null entries are passed over here as in the first loop; detaching comes before the release,
    // so no camera is left with a released target.
    for (Camera* camera : cameras) {
        if (camera != nullptr) {
            camera->SetTargetTexture(nullptr);
        }
    }
    target->Release();
    return texture;
}

std::shared_ptr<Texture2D> CameraShot::ScaleTexture(const Texture2D& source, int width, int height)
{
    auto scaled = std::make_shared<Texture2D>(width, height, source.GetFormat(), false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts avoid integer division, which would give 0 for each pixel. At width 4 the
            // samples lie at 0, 0.25, 0.5 and 0.75, so 1 is never reached.
            scaled->SetPixel(x, y, source.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(width),
                                                           static_cast<float>(y) / static_cast<float>(height)));
        }
    }
    scaled->Apply();
    return scaled;
}

bool CameraShot::SaveTextureToAnyPath(const std::filesystem::path& folder, const std::string& fileName, const Texture2D* texture)
{
    if (texture == nullptr) {
        return false;
    }
    std::error_code error;
    // The error code form does not throw, and a folder that already exists is no error. The code
    // is not looked at, because a folder that could not be made shows up as a failed write below.
    std::filesystem::create_directories(folder, error);
    const std::vector<std::uint8_t> png = texture->EncodeToPNG();
    if (!File::WriteAllBytesAtomic(folder / fileName, png)) {
        Log::Error("CameraShot->SaveTextureToAnyPath: could not write " + (folder / fileName).string());
        return false;
    }
    return true;
}

std::filesystem::path CameraShot::SaveTexture(const std::string& fileName, const Texture2D* texture)
{
    // The write runs first and its result picks the path, so a path that is not empty means the
    // file was written.
    return SaveTextureToAnyPath(Paths::TemporaryCache(), fileName, texture) ? Paths::TemporaryCache() / fileName
                                                                            : std::filesystem::path();
}

bool CameraShot::SaveTextureToPersistentDataPath(const Texture2D* texture, const std::string& name)
{
    // The name comes without its extension. GetTexturePersistentDataPath builds the same path for
    // reading and deleting, so the two have to change together.
    return SaveTextureToAnyPath(Paths::PersistentData(), name + ".png", texture);
}

std::filesystem::path CameraShot::GetTexturePersistentDataPath(const std::string& name)
{
    return Paths::PersistentData() / (name + ".png");
}

void CameraShot::DeleteTextureInPersistentDataPath(const std::string& name)
{
    const std::filesystem::path path = GetTexturePersistentDataPath(name);
    // Deleting a name that was never saved does nothing.
    if (File::Exists(path)) {
        File::Delete(path);
    }
}
