#pragma once
#include "engine/resources/Asset.h"
#include "engine/scene/AsyncOperation.h"

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

// What an asset type declares to be loadable, so modules add types without touching the loader:
//   static constexpr std::array<std::string_view, N> Extensions{".ogg", ".wav"};  // tried in order
//   static std::shared_ptr<T> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);
// LoadFromFile logs its own error line and returns null for a file it cannot use.
template<class T>
concept LoadableAsset = std::is_base_of_v<Asset, T> &&
    requires(const std::filesystem::path& file, std::vector<std::uint8_t> bytes) {
        { T::LoadFromFile(file, std::move(bytes)) } -> std::convertible_to<std::shared_ptr<T>>;
        std::span<const std::string_view>(T::Extensions);
    };

// Loads assets by relative path ("Audio/pop (1)", no extension) from <content>/resources, then from
// the build's generated resources (a file in content wins), and caches them: loading a path again
// gives the same object until it is unloaded. Missing, unsafe or other-typed paths give null and
// one warning.
class Resources {
public:
    template<LoadableAsset T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        static constexpr AssetType Type{typeid(T), T::Extensions, &Read<T>};
        return std::static_pointer_cast<T>(LoadAs(path, Type));
    }

    // Whether a file of the type exists at the path, without loading it or logging.
    template<LoadableAsset T>
    [[nodiscard]] static bool Exists(std::string_view path)
    {
        return HasFile(path, T::Extensions);
    }

    static void UnloadAsset(const std::shared_ptr<Asset>& asset);  // drops it from the cache
    static int UnloadUnusedSync();  // drops entries nobody else holds; returns how many
    static AsyncOp UnloadUnusedAssets();  // the same in the scene-operation phase of the next frame
    [[nodiscard]] static int LoadCount(std::string_view path);  // file reads of the path, for tests
    static void Reset();  // an empty cache and counts: each engine starts like a new process

private:
    using Reader = std::shared_ptr<Asset> (*)(const std::filesystem::path&, std::vector<std::uint8_t>);
    struct AssetType {
        const std::type_info& type;
        std::span<const std::string_view> extensions;
        Reader read;
    };

    template<class T>
    static std::shared_ptr<Asset> Read(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
    {
        return T::LoadFromFile(file, std::move(bytes));
    }

    static bool HasFile(std::string_view path, std::span<const std::string_view> extensions);
    static std::shared_ptr<Asset> LoadAs(std::string_view path, const AssetType& type);
};
