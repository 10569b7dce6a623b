/*
 * Turns a JSON description of one animated property into an AnimationCurve per number and
 * evaluates them together as one vector. FromJson validates the property, the interpolation and
 * the keys and rejects the whole curve on the first failure. The constructor then sorts the keys,
 * aligns rotation signs and derives tangents, in that order, because both later steps look at
 * neighbouring keys. Evaluate only reads the finished channels.
 */
#include "engine/anim/ClipCurve.h"

#include "engine/anim/AnimJsonReader.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

using Json = nlohmann::ordered_json;

using engine::detail::NamedValue;
using engine::detail::ParseNamed;

constexpr std::array<NamedValue<EAnimatedProperty>, 8> PropertyNames{{
    {"localRotation", EAnimatedProperty::LocalRotation},
    {"localPosition", EAnimatedProperty::LocalPosition},
    {"localScale", EAnimatedProperty::LocalScale},
    {"localEuler", EAnimatedProperty::LocalEuler},
    {"active", EAnimatedProperty::Active},
    {"graphic.alpha", EAnimatedProperty::GraphicAlpha},
    {"graphic.color", EAnimatedProperty::GraphicColor},
    {"anchoredPosition", EAnimatedProperty::AnchoredPosition},
}};

constexpr std::array<NamedValue<EInterpolation>, 3> InterpolationNames{{
    {"linear", EInterpolation::Linear},
    {"step", EInterpolation::Step},
    {"hermite", EInterpolation::Hermite},
}};

constexpr std::string_view BlendShapePrefix = "blendShape.";

// Change per second between two keys: from 2 to 5 over 0.5 s is 6. Keys at the same time give 0
// instead of a division by zero.
float Slope(const ClipKey& from, const ClipKey& to, int channel)
{
    const float span = to.time - from.time;
    return span > 0.0f ? (to.value[channel] - from.value[channel]) / span : 0.0f;
}

// Tangents that make AnimationCurve's Hermite segments reproduce each interpolation.
std::pair<float, float> Tangents(const std::vector<ClipKey>& keys, std::size_t i, int channel, EInterpolation interpolation)
{
    const bool first = i == 0;
    const bool last = i + 1 == keys.size();
    switch (interpolation) {
    case EInterpolation::Step:
        // Infinite tangents stand for a segment that holds its value until the next key.
        return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    case EInterpolation::Linear:
        // A key's out tangent and the next key's in tangent are both the slope of the segment
        // between them, which turns the cubic into a straight line. The outer sides of the end
        // keys have no segment and get 0.
        return {first ? 0.0f : Slope(keys[i - 1], keys[i], channel), last ? 0.0f : Slope(keys[i], keys[i + 1], channel)};
    case EInterpolation::Hermite:
        break;
    }
    // One slope for both sides avoids a kink at the key. For keys at 0, 1 and 3 s with values 0, 4
    // and 6, the middle one gets (6 - 0) / 3 = 2.
    const float slope = first || last ? 0.0f : Slope(keys[i - 1], keys[i + 1], channel);
    return {slope, slope};
}

// "blendShape.Smile" gives BlendShape and stores "Smile"; `blendShapeName` is left alone for other
// properties. The bare prefix without a name goes on to the table, which has no entry for it.
std::optional<EAnimatedProperty> ParseProperty(std::string_view text, std::string& blendShapeName)
{
    if (text.starts_with(BlendShapePrefix) && text.size() > BlendShapePrefix.size()) {
        blendShapeName = std::string(text.substr(BlendShapePrefix.size()));
        return EAnimatedProperty::BlendShape;
    }
    return ParseNamed<EAnimatedProperty>(PropertyNames, text);
}

// The array must hold the time and exactly `valueCount` numbers, so a localPosition key looks like
// [0.5, 1, 2, 3]. Components beyond the count stay 0.
std::optional<ClipKey> ParseKey(const Json& json, int valueCount)
{
    if (!json.is_array() || static_cast<int>(json.size()) != valueCount + 1) {
        return std::nullopt;
    }
    for (const Json& number : json) {
        if (!number.is_number()) {
            return std::nullopt;
        }
    }
    ClipKey key{json[0].get<float>(), Vector4(0.0f)};
    for (int i = 0; i < valueCount; ++i) {
        key.value[i] = json[static_cast<std::size_t>(i + 1)].get<float>();
    }
    return key;
}

}  // namespace

// Sets both the key length FromJson demands and the number of channels the constructor builds. A
// new property with more than one value needs its own case here, or it is treated as a single
// number.
int ClipCurve::ValueCount(EAnimatedProperty property)
{
    switch (property) {
    case EAnimatedProperty::LocalRotation:
    case EAnimatedProperty::GraphicColor:
        return 4;
    case EAnimatedProperty::LocalPosition:
    case EAnimatedProperty::LocalScale:
    case EAnimatedProperty::LocalEuler:
        return 3;
    case EAnimatedProperty::AnchoredPosition:
        return 2;
    case EAnimatedProperty::Active:
    case EAnimatedProperty::BlendShape:
    case EAnimatedProperty::GraphicAlpha:
        break;
    }
    return 1;
}

ClipCurve::ClipCurve(std::string path, EAnimatedProperty property, std::string blendShapeName,
                     EInterpolation interpolation, std::vector<ClipKey> keys)
    : m_path(std::move(path)), m_property(property), m_blendShapeName(std::move(blendShapeName))
{
    // Tangents and the last key time rely on ascending times. The stable sort leaves keys that
    // share a time in the order they were given.
    std::stable_sort(keys.begin(), keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
    if (property == EAnimatedProperty::LocalRotation) {
        // q and -q are the same rotation; keeping neighbours in one hemisphere makes the blend
        // between them take the short way round.
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // Each key is compared with its already corrected predecessor, so a flip carries on:
            // q, -q, -q becomes q, q, q.
            if (glm::dot(keys[i].value, keys[i - 1].value) < 0.0f) {
                keys[i].value = -keys[i].value;
            }
        }
    }
    if (property == EAnimatedProperty::Active) {
        interpolation = EInterpolation::Step;  // an object is either active or not
    }
    const int count = ValueCount(property);
    m_channels.resize(static_cast<std::size_t>(count));
    for (int channel = 0; channel < count; ++channel) {
        std::vector<Keyframe> frames;
        frames.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const auto [in, out] = Tangents(keys, i, channel, interpolation);
            frames.push_back({keys[i].time, keys[i].value[channel], in, out});
        }
        m_channels[static_cast<std::size_t>(channel)] = AnimationCurve(std::move(frames));
    }
    // Valid as the latest time only because the keys are sorted by now.
    m_lastKeyTime = keys.empty() ? 0.0f : keys.back().time;
}

std::optional<ClipCurve> ClipCurve::FromJson(const Json& json, const std::string& prefix)
{
    const engine::detail::AnimJsonReader reader(json, prefix);
    if (!reader.IsObject()) {
        return std::nullopt;
    }
    const std::string propertyText = reader.String("property", "");
    std::string blendShapeName;
    const std::optional<EAnimatedProperty> property = ParseProperty(propertyText, blendShapeName);
    if (!property) {
        reader.Error("unknown property \"" + propertyText + "\"");
        return std::nullopt;
    }
    const std::string interpolationText = reader.String("interp", "linear");
    const std::optional<EInterpolation> interpolation = ParseNamed<EInterpolation>(InterpolationNames, interpolationText);
    if (!interpolation) {
        reader.Error("unknown interpolation \"" + interpolationText + "\"");
        return std::nullopt;
    }
    const Json* keysJson = reader.Array("keys");
    if (keysJson == nullptr || keysJson->empty()) {
        reader.Error("no keys");
        return std::nullopt;
    }
    // The property has to be known before the keys are parsed, since it decides how many numbers
    // each one needs.
    const int count = ValueCount(*property);
    std::vector<ClipKey> keys;
    for (const Json& keyJson : *keysJson) {
        const std::optional<ClipKey> key = ParseKey(keyJson, count);
        if (!key) {
            reader.Error("a key of " + propertyText + " needs a time and " + std::to_string(count) + " numbers");
            // Dropping just the bad key would silently change the motion between its neighbours,
            // so the curve is given up as a whole.
            return std::nullopt;
        }
        keys.push_back(*key);
    }
    return ClipCurve(reader.String("path", ""), *property, std::move(blendShapeName), *interpolation, std::move(keys));
}

// The channels are interpolated independently, so a rotation leaves unit length between keys.
// Halfway between (0, 0, 0, 1) and (1, 0, 0, 0), linear channels give (0.5, 0, 0, 0.5) of length
// 0.707, which is scaled to (0.707, 0, 0, 0.707). A length near zero has no direction and yields
// the identity.
Vector4 ClipCurve::Evaluate(float time) const
{
    Vector4 value(0.0f);
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        value[static_cast<int>(i)] = m_channels[i].Evaluate(time);
    }
    if (m_property == EAnimatedProperty::LocalRotation) {
        const float length = glm::length(value);
        value = length > 1e-6f ? value / length : Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    }
    return value;
}
