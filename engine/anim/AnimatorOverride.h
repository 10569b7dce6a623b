#pragma once
#include "engine/anim/AnimatorController.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// A controller that is another controller with some clips replaced, matched by the original clip's
// name (".override.json"):
//   {"controller": "GLD/Animators/PoseBase", "clips": {"pose_idle": "Poses/pose_12"}}
// Its own name (the file's) is what lookups by name compare. It plays exactly like the base with
// the replacements in place, so an Animator needs nothing special for it.
class AnimatorOverride final : public AnimatorController {
public:
    using ControllerLoader = std::function<std::shared_ptr<AnimatorController>(std::string_view path)>;
    using ClipMap = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

    static constexpr std::array<std::string_view, 1> Extensions{".override.json"};
    static std::shared_ptr<AnimatorOverride> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);
    // Null when the base controller cannot be had; a missing replacement keeps the original clip.
    static std::shared_ptr<AnimatorOverride> FromJson(const nlohmann::ordered_json& json, const std::string& prefix,
                                                      const ControllerLoader& loadController = LoadControllerResource,
                                                      const ClipLoader& loadClip = LoadClipResource);
    static std::shared_ptr<AnimatorController> LoadControllerResource(std::string_view path);

    AnimatorOverride(std::shared_ptr<AnimatorController> base, const ClipMap& replacements);

    [[nodiscard]] const std::shared_ptr<AnimatorController>& GetBaseController() const { return m_base; }

private:
    std::shared_ptr<AnimatorController> m_base;
};
