#pragma once
#include "engine/resources/Asset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Binds the bone paths that clips name to the bones of one model (".avatar.json"):
//   {"bones": {"Bip001/Bip001 Pelvis": "Armature/Hips"}}
// Paths it does not list bind as they are, so an avatar without bones changes nothing.
class Avatar final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".avatar.json"};
    static std::shared_ptr<Avatar> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);
    static std::shared_ptr<Avatar> FromJson(const nlohmann::ordered_json& json, const std::string& prefix);

    explicit Avatar(std::map<std::string, std::string, std::less<>> bones = {}) : m_bones(std::move(bones)) {}

    [[nodiscard]] std::string_view MapPath(std::string_view clipPath) const;

private:
    std::map<std::string, std::string, std::less<>> m_bones;
};
