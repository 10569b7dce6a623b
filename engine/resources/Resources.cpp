/*
 * Finds asset files by relative path, has the type's reader parse them and shares the results
 * through one cache. A load checks the path, then the cache, then the disk, and caches what the
 * reader returns. The cache and the read counts live in a single state object that Reset replaces
 * as a whole.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

using CacheKey = std::pair<std::string, std::type_index>;

struct ResourcesState {
    std::map<CacheKey, std::shared_ptr<Asset>> cache;
    // Keyed by path alone, so reads of one path as different types add up; std::less<> allows
    // lookup by string_view.
    std::map<std::string, int, std::less<>> loadCounts;
};

ResourcesState& State()
{
    static ResourcesState state;
    return state;
}

std::array<std::filesystem::path, 2> Roots() { return {Paths::Content() / "resources", Paths::GeneratedResources()}; }

// Roots form the outer loop, so the root outranks the extension: with {".ogg", ".wav"}, a .wav in
// content is found before a generated .ogg.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::span<const std::string_view> extensions)
{
    for (const std::filesystem::path& root : Roots()) {
        for (std::string_view extension : extensions) {
            std::filesystem::path file = root / (std::string(path) + std::string(extension));
            if (File::Exists(file)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

// A file of the same name with an extension the type does not take, if there is one.
std::optional<std::filesystem::path> FindOtherType(std::string_view path)
{
    // The dot ends the name: "pop." matches pop.wav but not pop2.wav.
    const std::string prefix = std::filesystem::path(path).filename().string() + ".";
    for (const std::filesystem::path& root : Roots()) {
        const std::filesystem::path folder = (root / path).parent_path();
        if (!Directory::Exists(folder)) {
            continue;
        }
        for (const std::filesystem::path& file : Directory::Files(folder)) {
            if (file.filename().string().starts_with(prefix)) {
                return file;
            }
        }
    }
    return std::nullopt;
}

void ReportMissing(std::string_view path, std::span<const std::string_view> extensions)
{
    const std::optional<std::filesystem::path> other = FindOtherType(path);
    if (!other) {
        Log::Warning("Resources->Load: not found " + std::string(path));
        return;
    }
    std::string wanted;
    for (std::string_view extension : extensions) {
        wanted += (wanted.empty() ? "" : " ") + std::string(extension);
    }
    Log::Warning("Resources->Load: wrong type " + std::string(path) + ": found " + other->filename().string() +
                 ", wanted " + wanted);
}

}  // namespace

bool Resources::HasFile(std::string_view path, std::span<const std::string_view> extensions)
{
    return Paths::IsSafeRelative(path) && FindFile(path, extensions).has_value();
}

std::shared_ptr<Asset> Resources::LoadAs(std::string_view path, const AssetType& type)
{
    if (!Paths::IsSafeRelative(path)) {
        Log::Warning("Resources->Load: unsafe path " + std::string(path));
        return nullptr;
    }
    // The type is part of the key because one path can serve two types: JsonAsset and TextAsset
    // both take .json, and each gets its own object.
    const CacheKey key{std::string(path), std::type_index(type.type)};
    if (const auto cached = State().cache.find(key); cached != State().cache.end()) {
        return cached->second;
    }
    const std::optional<std::filesystem::path> file = FindFile(path, type.extensions);
    if (!file) {
        ReportMissing(path, type.extensions);
        return nullptr;
    }
    // Counted before the read, so a failed attempt counts and a cache hit does not.
    ++State().loadCounts[key.first];
    std::optional<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(*file);
    if (!bytes) {
        return nullptr;
    }
    // Reading may load further assets (a material its textures), so the cache is looked up again
    // only after it.
    std::shared_ptr<Asset> asset = type.read(*file, std::move(*bytes));
    if (!asset) {
        // Failures are not cached, so the next load of the path tries the file again.
        return nullptr;
    }
    asset->SetOrigin(key.first);
    State().cache.insert_or_assign(key, asset);
    return asset;
}

// Holders keep their object alive; a later load reads the file anew and gives a different one.
void Resources::UnloadAsset(const std::shared_ptr<Asset>& asset)
{
    std::erase_if(State().cache, [&](const auto& entry) { return entry.second == asset; });
}

int Resources::UnloadUnusedSync()
{
    // Dropping one asset may leave the assets it held unused in turn, so repeat until none is left.
    int dropped = 0;
    int round = 0;
    do {
        // A count of 1 means the cache is the sole owner. If a texture sorts before the material
        // holding it, round one drops the material, round two the texture, round three nothing,
        // and the result is 2.
        round = static_cast<int>(
            std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
        dropped += round;
    } while (round > 0);
    return dropped;
}

void Resources::Reset() { State() = ResourcesState{}; }

int Resources::LoadCount(std::string_view path)
{
    const auto it = State().loadCounts.find(path);
    return it == State().loadCounts.end() ? 0 : it->second;
}
