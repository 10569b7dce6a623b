#pragma once
#include "engine/resources/Asset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// A model file (".prefab.json"): a hierarchy made only of engine and sdk components, kept parsed
// so that each build reads it from memory. The layout is described at ModelLoader.
class ModelAsset final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".prefab.json"};
    // Null and one error line for a file that is not JSON or whose root is not an object.
    static std::shared_ptr<ModelAsset> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    explicit ModelAsset(nlohmann::ordered_json root) : m_root(std::move(root)) {}
    [[nodiscard]] const nlohmann::ordered_json& GetRoot() const { return m_root; }

private:
    nlohmann::ordered_json m_root;
};
