#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/resources/Asset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EAnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    EAnimatorParameterType type = EAnimatorParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

// If/IfNot test a bool or trigger, Greater/Less a float or int, Equals/NotEqual an int.
enum class EAnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    EAnimatorConditionMode mode = EAnimatorConditionMode::If;
    float threshold = 0.0f;
};

// A move to another state of the same layer when every condition holds and, with an exit time,
// once the source state's normalised time has reached it; one with neither never fires. The duration is in seconds when fixed,
// else a fraction of the source state's length; the destination starts at normalised `offset`.
struct AnimatorTransition {
    int destination = 0;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    float duration = 0.0f;
    bool fixedDuration = true;
    float offset = 0.0f;
};

// One clip of a state; a state with several is a 1D blend tree over a float parameter.
struct AnimatorMotion {
    std::shared_ptr<AnimationClip> clip;  // null when its file was missing: the motion poses nothing
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::vector<AnimatorMotion> motions;  // sorted by threshold
    int blendParameter = -1;              // -1: no blend tree
    float speed = 1.0f;
    std::vector<std::string> behaviours;  // registered AnimatorStateBehaviour names
    std::vector<AnimatorTransition> transitions;

    // The weight of each motion for the blend parameter's value: linear between the two nearest
    // thresholds, the nearest end outside them.
    [[nodiscard]] std::vector<float> MotionWeights(float blendValue) const;
};

enum class EAnimatorLayerBlending { Override, Additive };

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;  // the first layer always counts fully
    EAnimatorLayerBlending blending = EAnimatorLayerBlending::Override;
    std::vector<std::string> mask;  // bone paths; each takes its subtree. Empty: every object
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    [[nodiscard]] int FindState(std::string_view stateName) const;  // -1 when absent
};

// Parameters, layers of states and transitions (".controller.json"):
//   {"parameters": [{"name": "BlendIndex", "type": "float|int|bool|trigger", "default": 0}],
//    "layers": [{"name": "Base", "weight": 1, "blending": "override|additive", "mask": ["Bip001/Spine"],
//                "defaultState": "Idle",
//                "states": [{"name": "Idle", "clip": "Anim/idle", "speed": 1, "behaviours": ["Name"],
//                            "transitions": [{"to": "Jump", "exitTime": 0.9, "duration": 0.25,
//                                             "fixedDuration": false, "offset": 0,
//                                             "conditions": [{"parameter": "Go", "mode": "if"}]}]},
//                           {"name": "Jump", "blendTree": {"parameter": "BlendIndex",
//                            "children": [{"clip": "Anim/jump_a", "threshold": 0}, ...]}}],
//                "anyStateTransitions": [...]}]}
// Condition modes: if, ifNot, greater, less, equals, notEqual. Clips are resource paths. An
// ".override.json" file loaded as a controller gives an AnimatorOverride.
class AnimatorController : public Asset {
public:
    using ClipLoader = std::function<std::shared_ptr<AnimationClip>(std::string_view path)>;

    static constexpr std::array<std::string_view, 2> Extensions{".controller.json", ".override.json"};
    static std::shared_ptr<AnimatorController> LoadFromFile(const std::filesystem::path& file,
                                                            std::vector<std::uint8_t> bytes);
    // Parts that cannot be used are left out with a log line under `prefix`; null when `json` is
    // no object or has no usable layer.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::ordered_json& json, const std::string& prefix,
                                                        const ClipLoader& loadClip = LoadClipResource);
    static std::shared_ptr<AnimationClip> LoadClipResource(std::string_view path);

    AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers);

    [[nodiscard]] const std::vector<AnimatorParameter>& GetParameters() const { return m_parameters; }
    [[nodiscard]] int FindParameter(std::string_view name) const;  // -1 when absent
    [[nodiscard]] const std::vector<AnimatorLayer>& GetLayers() const { return m_layers; }
    // Every clip the states use, each once, in layer and state order.
    [[nodiscard]] std::vector<std::shared_ptr<AnimationClip>> GetAnimationClips() const;

private:
    std::vector<AnimatorParameter> m_parameters;
    std::vector<AnimatorLayer> m_layers;
};
