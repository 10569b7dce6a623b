#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <memory>
#include <string>

class Camera;

// Renders cameras into off-screen images and writes images as PNG files.
class CameraShot {
public:
    // Renders the camera (the scene's main camera when none) into a target of the rectangle's size
    // and reads that rectangle; null when there is no camera.
    [[nodiscard]] static std::shared_ptr<Texture2D> GetScreenShotWithRect(const Rect& rect, Camera* camera,
                                                                          ETextureFormat format);
    // Writes the PNG encoding to folder/fileName; an existing file is replaced only once the new
    // one is complete. A missing texture writes nothing. False when nothing was written.
    static bool SaveTextureToAnyPath(const std::filesystem::path& folder, const std::string& fileName, const Texture2D* texture);
};
