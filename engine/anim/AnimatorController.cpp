/*
 * Turns controller JSON into the parameters, layers, states and transitions that the layer players
 * run on, and answers lookups over them. LoadFromFile hands override files to AnimatorOverride and
 * the others to FromJson, which reads the parameters first and then each layer through one
 * ControllerReader. That order is required, because conditions and blend trees are stored as
 * indices into the parameter list the reader has filled by then. Transitions are likewise indices
 * into the state list of their own layer. Elements that cannot be used are logged and dropped, or
 * given a fallback where one exists.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimJsonReader.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;
using engine::detail::AnimJsonReader;

constexpr std::string_view OverrideExtension = ".override.json";

constexpr std::array<engine::detail::NamedValue<EAnimatorParameterType>, 4> ParameterTypeNames{{
    {"float", EAnimatorParameterType::Float},
    {"int", EAnimatorParameterType::Int},
    {"bool", EAnimatorParameterType::Bool},
    {"trigger", EAnimatorParameterType::Trigger},
}};

constexpr std::array<engine::detail::NamedValue<EAnimatorConditionMode>, 6> ConditionModeNames{{
    {"if", EAnimatorConditionMode::If},
    {"ifNot", EAnimatorConditionMode::IfNot},
    {"greater", EAnimatorConditionMode::Greater},
    {"less", EAnimatorConditionMode::Less},
    {"equals", EAnimatorConditionMode::Equals},
    {"notEqual", EAnimatorConditionMode::NotEqual},
}};

// Equals and NotEqual leave the switch and share the last return, which admits an int only. A
// float is refused there because an exact comparison of a computed float seldom holds.
bool ModeFitsType(EAnimatorConditionMode mode, EAnimatorParameterType type)
{
    switch (mode) {
    case EAnimatorConditionMode::If:
    case EAnimatorConditionMode::IfNot:
        return type == EAnimatorParameterType::Bool || type == EAnimatorParameterType::Trigger;
    case EAnimatorConditionMode::Greater:
    case EAnimatorConditionMode::Less:
        return type == EAnimatorParameterType::Float || type == EAnimatorParameterType::Int;
    case EAnimatorConditionMode::Equals:
    case EAnimatorConditionMode::NotEqual:
        break;
    }
    return type == EAnimatorParameterType::Int;
}

// Reads one controller file; every element names itself in the log prefix.
class ControllerReader {
public:
    ControllerReader(std::string prefix, const AnimatorController::ClipLoader& loadClip)
        : m_prefix(std::move(prefix)), m_loadClip(loadClip)
    {
    }

    // Must run before ReadLayer: it fills m_parameters, which FindParameter searches later, and
    // returns a copy of it for the controller. A rejected element leaves no gap, so indices count
    // the kept parameters and not the file's. With element 1 of three rejected, element 2 gets
    // index 1, though its log prefix still says 2.
    std::vector<AnimatorParameter> ReadParameters(const AnimJsonReader& root)
    {
        const Json* list = root.Array("parameters");
        if (list == nullptr) {
            return m_parameters;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const AnimJsonReader reader((*list)[i], m_prefix + " parameter " + std::to_string(i));
            if (!reader.IsObject()) {
                continue;
            }
            const std::string name = reader.String("name", "");
            const std::string typeText = reader.String("type", "float");
            const std::optional<EAnimatorParameterType> type = engine::detail::ParseNamed<EAnimatorParameterType>(ParameterTypeNames, typeText);
            if (name.empty() || !type) {
                reader.Error("needs a name and a type of float, int, bool or trigger");
                continue;
            }
            // Flags are read as JSON booleans and stored as 1 or 0, because every parameter value
            // is held as a float.
            const bool isFlag = *type == EAnimatorParameterType::Bool || *type == EAnimatorParameterType::Trigger;
            const float value = isFlag ? (reader.Bool("default", false) ? 1.0f : 0.0f) : reader.Float("default", 0.0f);
            // An int default loses its fraction towards zero, so 2.7 becomes 2 and -2.7 becomes
            // -2. Equals and NotEqual compare exactly and rely on whole values.
            m_parameters.push_back({name, *type, *type == EAnimatorParameterType::Int ? std::trunc(value) : value});
        }
        return m_parameters;
    }

    // Gives no layer when the element is no object or has no states. A layer that is returned
    // therefore has at least one state, and its defaultState is a valid index.
    std::optional<AnimatorLayer> ReadLayer(const Json& json, const std::string& prefix)
    {
        const AnimJsonReader reader(json, prefix);
        if (!reader.IsObject()) {
            return std::nullopt;
        }
        AnimatorLayer layer;
        layer.name = reader.String("name", "");
        layer.weight = reader.Float("weight", 1.0f);
        const std::string blending = reader.String("blending", "override");
        if (blending == "additive") {
            layer.blending = EAnimatorLayerBlending::Additive;
        } else if (blending != "override") {
            reader.Error("unknown blending \"" + blending + "\", using override");
        }
        layer.mask = ReadStrings(reader, "mask");
        const Json* states = reader.Array("states");
        if (states == nullptr || states->empty()) {
            reader.Error("no states");
            return std::nullopt;
        }
        // Names first, so transitions may point at any state of the layer.
        for (std::size_t i = 0; i < states->size(); ++i) {
            const AnimJsonReader stateReader((*states)[i], prefix + " state " + std::to_string(i));
            // Each element gets an entry here, even one that ReadState will turn down for being no
            // object. This keeps layer.states[i] matched to element i in the second pass; such a
            // state simply stays without motions.
            layer.states.push_back({});
            layer.states.back().name = stateReader.String("name", "");
        }
        for (std::size_t i = 0; i < states->size(); ++i) {
            // ReadState looks up names in the layer while it fills one of that layer's states by
            // reference. The states vector must not grow during this loop, or that reference would
            // dangle.
            ReadState((*states)[i], prefix + " state " + layer.states[i].name, layer, layer.states[i]);
        }
        layer.anyStateTransitions = ReadTransitions(reader, "anyStateTransitions", layer);
        // Without the key the first state's own name is looked up, which FindState resolves to
        // index 0.
        const std::string defaultState = reader.String("defaultState", layer.states.front().name);
        layer.defaultState = layer.FindState(defaultState);
        if (layer.defaultState < 0) {
            reader.Error("no default state \"" + defaultState + "\", using the first");
            layer.defaultState = 0;
        }
        return layer;
    }

private:
    static std::vector<std::string> ReadStrings(const AnimJsonReader& reader, std::string_view key)
    {
        std::vector<std::string> out;
        if (const Json* list = reader.Array(key)) {
            for (const Json& item : *list) {
                if (item.is_string()) {
                    out.push_back(item.get<std::string>());
                } else {
                    reader.Error(std::string(key) + ": expected strings");
                }
            }
        }
        return out;
    }

    // A missing clip is logged but its null is still returned, and the callers add the motion all
    // the same. A blend tree thus keeps that child's threshold, and its neighbours keep the
    // weights they would have had.
    std::shared_ptr<AnimationClip> LoadClip(const AnimJsonReader& reader, const std::string& path) const
    {
        std::shared_ptr<AnimationClip> clip = m_loadClip(path);
        if (!clip) {
            reader.Error("missing clip " + path);
        }
        return clip;
    }

    // Needs the names of all the layer's states in place, since its transitions are resolved to
    // indices here.
    void ReadState(const Json& json, const std::string& prefix, const AnimatorLayer& layer, AnimatorState& state)
    {
        const AnimJsonReader reader(json, prefix);
        if (!reader.IsObject()) {
            return;
        }
        state.speed = reader.Float("speed", 1.0f);
        state.behaviours = ReadStrings(reader, "behaviours");
        // A clip wins over a blend tree when a state has both. The single clip leaves
        // blendParameter at -1, so MotionWeights gives it the full weight.
        if (reader.Has("clip")) {
            state.motions.push_back({LoadClip(reader, reader.String("clip", "")), 0.0f});
        } else if (const Json* tree = reader.Object("blendTree")) {
            ReadBlendTree(AnimJsonReader(*tree, prefix + " blendTree"), state);
        }
        state.transitions = ReadTransitions(reader, "transitions", layer);
    }

    // When the parameter is unknown or not a float, the children are still loaded but
    // blendParameter stays -1. MotionWeights then plays only the first motion, which after the
    // sort is the one with the lowest threshold.
    void ReadBlendTree(const AnimJsonReader& reader, AnimatorState& state)
    {
        const std::string parameter = reader.String("parameter", "");
        state.blendParameter = FindParameter(parameter, EAnimatorParameterType::Float);
        if (state.blendParameter < 0) {
            reader.Error("no float parameter \"" + parameter + "\"");
        }
        if (const Json* children = reader.Array("children")) {
            for (const Json& child : *children) {
                const AnimJsonReader childReader(child, reader.Prefix());
                if (childReader.IsObject()) {
                    state.motions.push_back({LoadClip(childReader, childReader.String("clip", "")),
                                             childReader.Float("threshold", 0.0f)});
                }
            }
        }
        // MotionWeights walks neighbouring pairs and depends on rising thresholds. The stable sort
        // keeps children with equal thresholds in file order.
        std::stable_sort(state.motions.begin(), state.motions.end(),
                         [](const AnimatorMotion& a, const AnimatorMotion& b) { return a.threshold < b.threshold; });
    }

    // The file order is kept because it is the priority: the layer player takes the first
    // transition that is ready.
    std::vector<AnimatorTransition> ReadTransitions(const AnimJsonReader& owner, std::string_view key,
                                                    const AnimatorLayer& layer) const
    {
        std::vector<AnimatorTransition> out;
        const Json* list = owner.Array(key);
        if (list == nullptr) {
            return out;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            const AnimJsonReader reader((*list)[i], owner.Prefix() + " " + std::string(key) + " " + std::to_string(i));
            if (std::optional<AnimatorTransition> transition = ReadTransition(reader, layer)) {
                out.push_back(std::move(*transition));
            }
        }
        return out;
    }

    // Gives no transition when the destination is unknown or a single condition is unusable.
    // Dropping just the bad condition would loosen the test and let the transition fire when it
    // should not.
    std::optional<AnimatorTransition> ReadTransition(const AnimJsonReader& reader, const AnimatorLayer& layer) const
    {
        if (!reader.IsObject()) {
            return std::nullopt;
        }
        AnimatorTransition transition;
        const std::string to = reader.String("to", "");
        transition.destination = layer.FindState(to);
        if (transition.destination < 0) {
            reader.Error("no state \"" + to + "\"; transition left out");
            return std::nullopt;
        }
        // An absent exit time has to stay unset, as it differs from 0: IsReady uses its presence
        // to decide whether a transition without conditions may fire at all.
        if (reader.Has("exitTime")) {
            transition.exitTime = reader.Float("exitTime", 0.0f);
        }
        // A negative duration becomes 0, which the layer player treats as an immediate switch.
        transition.duration = std::max(0.0f, reader.Float("duration", 0.0f));
        transition.fixedDuration = reader.Bool("fixedDuration", true);
        transition.offset = reader.Float("offset", 0.0f);
        if (const Json* conditions = reader.Array("conditions")) {
            for (const Json& conditionJson : *conditions) {
                std::optional<AnimatorCondition> condition = ReadCondition(AnimJsonReader(conditionJson, reader.Prefix()));
                if (!condition) {
                    reader.Error("unusable condition; transition left out");
                    return std::nullopt;
                }
                transition.conditions.push_back(*condition);
            }
        }
        return transition;
    }

    std::optional<AnimatorCondition> ReadCondition(const AnimJsonReader& reader) const
    {
        if (!reader.IsObject()) {
            return std::nullopt;
        }
        const std::string modeText = reader.String("mode", "if");
        const std::optional<EAnimatorConditionMode> mode = engine::detail::ParseNamed<EAnimatorConditionMode>(ConditionModeNames, modeText);
        const int parameter = FindParameter(reader.String("parameter", ""), std::nullopt);
        // The order of these tests matters: the mode is dereferenced and the parameter list
        // indexed only once both are known to be valid. For example, "greater" on a bool parameter
        // is found but refused by ModeFitsType.
        if (!mode || parameter < 0 || !ModeFitsType(*mode, m_parameters[static_cast<std::size_t>(parameter)].type)) {
            reader.Error("condition \"" + modeText + "\" needs a parameter of a fitting type");
            return std::nullopt;
        }
        return AnimatorCondition{parameter, *mode, reader.Float("threshold", 0.0f)};
    }

    // Without a type any parameter of that name matches. With one, entries of another type are
    // passed over, so if an int and a later float share a name, a blend tree finds the float and a
    // condition finds the int.
    int FindParameter(std::string_view name, std::optional<EAnimatorParameterType> type) const
    {
        for (std::size_t i = 0; i < m_parameters.size(); ++i) {
            if (m_parameters[i].name == name && (!type || m_parameters[i].type == *type)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::string m_prefix;
    // Held by reference, so the loader must outlive the reader. FromJson meets this by keeping the
    // reader as a local.
    const AnimatorController::ClipLoader& m_loadClip;
    std::vector<AnimatorParameter> m_parameters;
};

}  // namespace

// Expects motions sorted by threshold and returns one weight per motion, adding up to 1 unless
// there are no motions. With thresholds 0, 1 and 3 and a value of 1.5, the second pair matches, t
// is (1.5 - 1) / (3 - 1) = 0.25, and the weights are 0, 0.75 and 0.25.
std::vector<float> AnimatorState::MotionWeights(float blendValue) const
{
    std::vector<float> weights(motions.size(), 0.0f);
    if (motions.empty()) {
        return weights;
    }
    if (blendParameter < 0 || motions.size() == 1 || blendValue <= motions.front().threshold) {
        weights.front() = 1.0f;
        return weights;
    }
    for (std::size_t i = 1; i < motions.size(); ++i) {
        const float low = motions[i - 1].threshold;
        const float high = motions[i].threshold;
        // The first upper threshold not below the value ends the search. With thresholds 0, 1, 1
        // and 2, a value of 1 plays the second motion alone, while 1.5 blends the third and fourth
        // equally.
        if (blendValue <= high) {
            const float t = high > low ? (blendValue - low) / (high - low) : 1.0f;
            weights[i - 1] = 1.0f - t;
            weights[i] = t;
            return weights;
        }
    }
    // Reached when the value lies above the last threshold, and also for NaN, which fails each
    // comparison before it.
    weights.back() = 1.0f;
    return weights;
}

// When names repeat, the first state wins, so transitions and the default state cannot reach a
// later one by name.
int AnimatorLayer::FindState(std::string_view stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<AnimationClip> AnimatorController::LoadClipResource(std::string_view path)
{
    return Resources::Load<AnimationClip>(path);
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFromFile(const std::filesystem::path& file,
                                                                     std::vector<std::uint8_t> bytes)
{
    // The whole file name is tested because the path's own extension would be just ".json" for
    // both kinds of file.
    if (file.filename().string().ends_with(OverrideExtension)) {
        return AnimatorOverride::LoadFromFile(file, std::move(bytes));
    }
    // The lambda lets FromJson's default clip loader apply; a plain pointer to FromJson would not
    // carry the default argument.
    return AnimJsonReader::ReadFile("AnimatorController->LoadFromFile", file, bytes,
                                    [](const Json& json, const std::string& prefix) { return FromJson(json, prefix); });
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& prefix,
                                                                 const ClipLoader& loadClip)
{
    const AnimJsonReader reader(json, prefix);
    if (!reader.IsObject()) {
        return nullptr;
    }
    ControllerReader controller(prefix, loadClip);
    std::vector<AnimatorParameter> parameters = controller.ReadParameters(reader);
    std::vector<AnimatorLayer> layers;
    if (const Json* layersJson = reader.Array("layers")) {
        // A dropped layer closes the gap, so if layer 0 is unusable the file's layer 1 becomes the
        // controller's first, while log prefixes keep the file's numbering.
        for (std::size_t i = 0; i < layersJson->size(); ++i) {
            if (std::optional<AnimatorLayer> layer = controller.ReadLayer((*layersJson)[i], prefix + " layer " + std::to_string(i))) {
                layers.push_back(std::move(*layer));
            }
        }
    }
    if (layers.empty()) {
        reader.Error("no usable layer");
        return nullptr;
    }
    return std::make_shared<AnimatorController>(std::move(parameters), std::move(layers));
}

// Takes both lists as they are, without checking indices. Whoever builds a controller directly
// must make sure that destinations, default states and parameter indices are in range, as the
// layer player uses them unchecked.
AnimatorController::AnimatorController(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers)
    : m_parameters(std::move(parameters)), m_layers(std::move(layers))
{
}

int AnimatorController::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        if (m_parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Duplicates are found by pointer, so two separate clip objects with equal content are both
// listed. Motions whose clip was missing are skipped.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::GetAnimationClips() const
{
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorLayer& layer : m_layers) {
        for (const AnimatorState& state : layer.states) {
            for (const AnimatorMotion& motion : state.motions) {
                if (motion.clip && std::find(clips.begin(), clips.end(), motion.clip) == clips.end()) {
                    clips.push_back(motion.clip);
                }
            }
        }
    }
    return clips;
}
