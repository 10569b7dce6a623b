/*
 * Parses the file's bytes as JSON and wraps the result in a shared asset, or logs the parser's
 * error with the file path and returns null.
 */
#include "engine/resources/JsonAsset.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"

std::shared_ptr<JsonAsset> JsonAsset::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    std::string error;
    std::optional<nlohmann::ordered_json> json = BoundedJson::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!json) {
        Log::Error("JsonAsset->LoadFromFile: " + error + " in " + file.string());
        return nullptr;
    }
    return std::make_shared<JsonAsset>(std::move(*json));
}
