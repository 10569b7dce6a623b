/*
 * Stores, loads and deletes photos as PNG files in one album folder. Saving, loading and deleting
 * first put the name through CheckPhotoName, which logs a refusal, and only then build a path.
 * GetAlbumFullPath has a test of its own because it takes whole file names, extension included,
 * and can be called directly.
 */
#include "services/helpers/TextureAssetUtils.h"

#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cctype>

namespace {
std::filesystem::path AlbumFolder() { return Paths::PersistentData() / TextureAssetUtils::Album; }

bool CheckPhotoName(std::string_view operation, std::string_view name)
{
    if (TextureAssetUtils::IsPhotoName(name)) {
        return true;
    }
    Log::Error("TextureAssetUtils->" + std::string(operation) + ": \"" + std::string(name) +
               "\" is not a photo name (digits only)");
    return false;
}
}  // namespace

bool TextureAssetUtils::IsPhotoName(std::string_view name)
{
    // The cast is needed because isdigit is undefined for negative values, which a plain char can
    // hold. all_of is true for an empty range, so the empty name is refused separately.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool TextureAssetUtils::SavePhoto(const Texture2D& texture, std::string_view name)
{
    // The name is tested first, so a refused one does not create the folder either.
    if (!CheckPhotoName("SavePhoto", name) || !Directory::Create(AlbumFolder())) {
        return false;
    }
    const auto png = texture.EncodeToPNG();
    if (png.empty()) {
        Log::Error("TextureAssetUtils->SavePhoto: photo " + std::string(name) + " could not be encoded");
        return false;
    }
    return File::WriteAllBytesAtomic(AlbumFolder() / Format("{0}.png", name), png);
}

std::filesystem::path TextureAssetUtils::GetAlbumFullPath(std::string_view fileName)
{
    if (fileName.empty()) {
        return {};
    }
    // The result must lie directly in the album folder, so a slash is refused even in a path that
    // passes the first test: "12.png" is accepted, "a/12.png" is not.
    if (!Paths::IsSafeRelative(fileName) || fileName.find('/') != std::string_view::npos) {
        Log::Error("TextureAssetUtils->GetAlbumFullPath: \"" + std::string(fileName) + "\" is not a file name");
        return {};
    }
    return AlbumFolder() / fileName;
}

std::filesystem::path TextureAssetUtils::GetTexturePath(std::string_view name)
{
    return GetAlbumFullPath(std::string(name) + ".png");
}

// Name and callback are taken by value because the routine is suspended at its waits and the
// caller's own arguments may be gone by then.
Routine TextureAssetUtils::LoadTextrue(std::string name, std::function<void(std::shared_ptr<Texture2D>)> callback)
{
    std::shared_ptr<Texture2D> texture;
    if (CheckPhotoName("LoadTextrue", name)) {
        if (const auto bytes = File::ReadAllBytes(GetTexturePath(name))) {
            auto decoded = std::make_shared<Texture2D>(1, 1);
            if (decoded->LoadImage(*bytes)) {
                texture = std::move(decoded);
            }
        }
    }
    // Both waits also happen when nothing could be loaded, so the routine runs through the same
    // steps either way.
    co_await WaitEndOfFrame();
    if (texture && callback) {
        callback(texture);
    }
    co_await WaitEndOfFrame();
}

bool TextureAssetUtils::DeletePhoto(std::string_view name)
{
    if (!CheckPhotoName("DeletePhoto", name)) {
        return false;
    }
    return File::Delete(GetTexturePath(name));
}
