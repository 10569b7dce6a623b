/*
 * Reads a table from clip bone paths to model bone paths and answers lookups in it. A bad entry is
 * logged and skipped while the rest still load.
 */
#include "engine/anim/Avatar.h"

#include "engine/anim/AnimJsonReader.h"

std::shared_ptr<Avatar> Avatar::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    return engine::detail::AnimJsonReader::ReadFile("Avatar->LoadFromFile", file, bytes,
                                                    [](const auto& json, const std::string& prefix) { return FromJson(json, prefix); });
}

std::shared_ptr<Avatar> Avatar::FromJson(const nlohmann::ordered_json& json, const std::string& prefix)
{
    const engine::detail::AnimJsonReader reader(json, prefix);
    if (!reader.IsObject()) {
        return nullptr;
    }
    std::map<std::string, std::string, std::less<>> bones;
    if (const nlohmann::ordered_json* bonesJson = reader.Object("bones")) {
        for (const auto& [clipPath, modelPath] : bonesJson->items()) {
            if (!modelPath.is_string()) {
                reader.Error("bones: " + clipPath + ": expected a path");
                continue;
            }
            bones.emplace(clipPath, modelPath.get<std::string>());
        }
    }
    return std::make_shared<Avatar>(std::move(bones));
}

// Only whole paths match: an entry for "A" leaves "A/B" as it is. The returned view points into
// m_bones or at the caller's own text, so it must not outlive either.
std::string_view Avatar::MapPath(std::string_view clipPath) const
{
    const auto it = m_bones.find(clipPath);
    return it == m_bones.end() ? clipPath : std::string_view(it->second);
}
