/*
 * Builds a controller by copying another controller's layers and swapping clips in the copy by
 * name. LoadFromFile hands the parsed JSON to FromJson, which fetches the base and the replacement
 * clips through its two loader callbacks and then constructs the object. The swap is done once, in
 * the constructor, so only the base pointer is kept and the replacement map is not.
 */
#include "engine/anim/AnimatorOverride.h"

#include "engine/anim/AnimJsonReader.h"
#include "engine/resources/Resources.h"

namespace {

// The by-value parameter is the working copy that gets edited and returned. Each motion is looked
// up once, by its clip's name and not the state's: with a -> b and b -> c in the map, a motion
// holding a ends up with b, not c.
std::vector<AnimatorLayer> ReplaceClips(std::vector<AnimatorLayer> layers, const AnimatorOverride::ClipMap& replacements)
{
    for (AnimatorLayer& layer : layers) {
        for (AnimatorState& state : layer.states) {
            for (AnimatorMotion& motion : state.motions) {
                if (!motion.clip) {
                    continue;
                }
                if (const auto it = replacements.find(motion.clip->GetName()); it != replacements.end()) {
                    motion.clip = it->second;
                }
            }
        }
    }
    return layers;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorOverride::LoadControllerResource(std::string_view path)
{
    return Resources::Load<AnimatorController>(path);
}

std::shared_ptr<AnimatorOverride> AnimatorOverride::LoadFromFile(const std::filesystem::path& file,
                                                                 std::vector<std::uint8_t> bytes)
{
    return engine::detail::AnimJsonReader::ReadFile("AnimatorOverride->LoadFromFile", file, bytes,
                                                    [](const auto& json, const std::string& prefix) { return FromJson(json, prefix); });
}

std::shared_ptr<AnimatorOverride> AnimatorOverride::FromJson(const nlohmann::ordered_json& json, const std::string& prefix,
                                                             const ControllerLoader& loadController,
                                                             const ClipLoader& loadClip)
{
    const engine::detail::AnimJsonReader reader(json, prefix);
    if (!reader.IsObject()) {
        return nullptr;
    }
    const std::string basePath = reader.String("controller", "");
    std::shared_ptr<AnimatorController> base = basePath.empty() ? nullptr : loadController(basePath);
    if (!base) {
        reader.Error("no base controller \"" + basePath + "\"");
        return nullptr;
    }
    ClipMap replacements;
    if (const nlohmann::ordered_json* clips = reader.Object("clips")) {
        for (const auto& [original, path] : clips->items()) {
            std::shared_ptr<AnimationClip> clip = path.is_string() ? loadClip(path.get<std::string>()) : nullptr;
            // A null must not reach the map, because ReplaceClips would assign it and leave the
            // motion without a clip. A value that is not a string ends up here too.
            if (!clip) {
                reader.Error("clips: " + original + ": no clip " + path.dump() + "; the original stays");
                continue;
            }
            replacements.emplace(original, std::move(clip));
        }
    }
    return std::make_shared<AnimatorOverride>(std::move(base), replacements);
}

// The base class is initialised before m_base, so `base` is still intact when its parameters and
// layers are read and is moved from only afterwards. It must not be null.
AnimatorOverride::AnimatorOverride(std::shared_ptr<AnimatorController> base, const ClipMap& replacements)
    : AnimatorController(base->GetParameters(), ReplaceClips(base->GetLayers(), replacements)), m_base(std::move(base))
{
}
