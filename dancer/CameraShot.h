#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class Camera;

// Renders cameras into off-screen images, scales images and writes them as PNG files. A missing
// camera means the scene's main camera; every capture is null when there is none. Render targets
// have a 24-bit depth buffer; textures have no mipmaps.
class CameraShot {
public:
    // The main camera into a texture of the screen's size times `ratio` (each truncated), RGB.
    [[nodiscard]] static std::shared_ptr<Texture2D> GetScreenShot(float ratio);
    // Renders at screen size and reads a centred strip (screen height / 768) x width wide, full height.
    [[nodiscard]] static std::shared_ptr<Texture2D> GetScreenShotWithWidth(int width, Camera* camera, ETextureFormat format);
    // Renders into a target of the rectangle's size and reads that rectangle.
    [[nodiscard]] static std::shared_ptr<Texture2D> GetScreenShotWithRect(const Rect& rect, Camera* camera,
                                                                          ETextureFormat format);
    // Renders at screen size with four samples per pixel (a target of twice the size each way,
    // averaged down) and reads the rectangle, RGB.
    [[nodiscard]] static std::shared_ptr<Texture2D> GetScreenShotWithRectaa(const Rect& rect, Camera* camera);
    // Every present camera of the list, in order, into one screen-sized target; reads the rectangle, RGBA.
    [[nodiscard]] static std::shared_ptr<Texture2D> CaptureCameras(const Rect& rect, const std::vector<Camera*>& cameras);
    // A new texture of the source's format; pixel (x, y) is the source sampled bilinearly at
    // (x / width, y / height).
    [[nodiscard]] static std::shared_ptr<Texture2D> ScaleTexture(const Texture2D& source, int width, int height);

    // Writes the PNG encoding to folder/fileName, making the folder when needed; an existing file
    // is replaced only once the new one is complete. A missing texture writes nothing. False when
    // nothing was written.
    static bool SaveTextureToAnyPath(const std::filesystem::path& folder, const std::string& fileName, const Texture2D* texture);
    // The same under the temporary cache folder; the full path, empty when nothing was written.
    static std::filesystem::path SaveTexture(const std::string& fileName, const Texture2D* texture);
    // "<persistent data folder>/<name>.png".
    static bool SaveTextureToPersistentDataPath(const Texture2D* texture, const std::string& name);
    [[nodiscard]] static std::filesystem::path GetTexturePersistentDataPath(const std::string& name);
    static void DeleteTextureInPersistentDataPath(const std::string& name);

private:
    // Renders the camera once into a new target of the size and reads `read` into a new texture.
    static std::shared_ptr<Texture2D> RenderAndRead(Camera& camera, int targetWidth, int targetHeight, const Rect& read,
                                                    ETextureFormat format);
};
