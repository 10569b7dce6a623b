#pragma once
#include "engine/resources/Asset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

// A parsed JSON file, keys in file order: configuration assets, settings, mixer descriptions.
class JsonAsset final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".json"};
    // Null and one error line for a file that is not JSON.
    static std::shared_ptr<JsonAsset> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    explicit JsonAsset(nlohmann::ordered_json json) : m_json(std::move(json)) {}

    [[nodiscard]] const nlohmann::ordered_json& GetJson() const { return m_json; }

private:
    nlohmann::ordered_json m_json;
};
