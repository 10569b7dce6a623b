/*
 * Parses with exceptions turned off, so malformed text comes back as a discarded value and is
 * reported the same way as a wrong root.
 */
#include "engine/scene/ModelAsset.h"

#include "engine/core/Log.h"

std::shared_ptr<ModelAsset> ModelAsset::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    auto root = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("ModelAsset->LoadFromFile: " + file.string() + " is not a JSON object");
        return nullptr;
    }
    return std::make_shared<ModelAsset>(std::move(root));
}
