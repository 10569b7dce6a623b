#pragma once
#include "engine/routine/Routine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Texture2D;

// The album's photo files: "<persistent data folder>/Album/<name>.png". Photo names are decimal
// counters; any other name is refused (logged), so no file outside the album is ever touched.
class TextureAssetUtils {
public:
    static inline const std::string Album = "Album";

    // Creates the album folder when missing and writes the texture as PNG; false (logged) on failure.
    static bool SavePhoto(const Texture2D& texture, std::string_view name);
    // "" for an empty or unsafe file name; else the file's path in the album folder.
    [[nodiscard]] static std::filesystem::path GetAlbumFullPath(std::string_view fileName);
    [[nodiscard]] static std::filesystem::path GetTexturePath(std::string_view name);
    // A routine: reads and decodes the photo, then (at the end of the frame) passes it on. A photo
    // that cannot be read leaves the callback uncalled.
    static Routine LoadTextrue(std::string name, std::function<void(std::shared_ptr<Texture2D>)> callback);
    // Deletes that one photo; true when it is gone.
    static bool DeletePhoto(std::string_view name);

    [[nodiscard]] static bool IsPhotoName(std::string_view name);
};
