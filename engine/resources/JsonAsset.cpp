/*
 * Turns the bytes of a file into a shared JSON asset, or into null when they do not parse.
 */
#include "engine/resources/JsonAsset.h"

#include "engine/core/Log.h"

std::shared_ptr<JsonAsset> JsonAsset::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    // The last argument turns exceptions off, so malformed text yields a discarded value to test.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error("JsonAsset->LoadFromFile: malformed JSON in " + file.string());
        return nullptr;
    }
    return std::make_shared<JsonAsset>(std::move(json));
}
