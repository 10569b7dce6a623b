/*
 * Loads clips from JSON and poses a hierarchy from their curves. FromJson keeps the usable curves
 * and settles length, frame rate and wrap mode, replacing bad values with defaults. Sampling first
 * maps playback time into the clip with WrapTime, then evaluates each curve at that one time and
 * writes the value to the object its path leads to.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimJsonReader.h"
#include "engine/anim/AnimationTarget.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {

constexpr float DefaultFrameRate = 60.0f;

constexpr std::array<engine::detail::NamedValue<EWrapMode>, 4> WrapModeNames{{
    {"Once", EWrapMode::Once},
    {"Loop", EWrapMode::Loop},
    {"Clamp", EWrapMode::Clamp},
    {"PingPong", EWrapMode::PingPong},
}};

}  // namespace

std::optional<EWrapMode> AnimationClip::ParseWrapMode(std::string_view text)
{
    // Names must match exactly, including case: "Loop" is found, "loop" is not.
    return engine::detail::ParseNamed<EWrapMode>(WrapModeNames, text);
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    return engine::detail::AnimJsonReader::ReadFile("AnimationClip->LoadFromFile", file, bytes,
                                                    [](const auto& json, const std::string& prefix) { return FromJson(json, prefix); });
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::ordered_json& json, const std::string& prefix)
{
    const engine::detail::AnimJsonReader reader(json, prefix);
    if (!reader.IsObject()) {
        return nullptr;
    }
    std::vector<ClipCurve> curves;
    float lastKey = 0.0f;
    if (const nlohmann::ordered_json* curvesJson = reader.Array("curves")) {
        for (std::size_t i = 0; i < curvesJson->size(); ++i) {
            // The index is the curve's position in the file, so log lines stay right after earlier
            // curves have been dropped.
            std::optional<ClipCurve> curve = ClipCurve::FromJson((*curvesJson)[i], prefix + " curve " + std::to_string(i));
            if (curve) {
                // Only kept curves count. If they end at 0.5 and 1.2, a clip without a length gets
                // 1.2.
                lastKey = std::max(lastKey, curve->GetLastKeyTime());
                curves.push_back(std::move(*curve));
            }
        }
    }
    const std::string wrapText = reader.String("wrap", "Once");
    std::optional<EWrapMode> wrap = ParseWrapMode(wrapText);
    // A missing wrap has already become "Once" and parses quietly, so only an unknown spelling
    // gets here.
    if (!wrap) {
        reader.Error("unknown wrap \"" + wrapText + "\", using Once");
        wrap = EWrapMode::Once;
    }
    float length = reader.Float("length", lastKey);
    if (length < 0.0f) {
        reader.Error("negative length, using the last key's time");
        length = lastKey;
    }
    float frameRate = reader.Float("frameRate", DefaultFrameRate);
    // Written as a negation so that NaN is rejected along with zero and negative rates.
    if (!(frameRate > 0.0f)) {
        reader.Error("frameRate must be positive, using 60");
        frameRate = DefaultFrameRate;
    }
    return std::make_shared<AnimationClip>(reader.String("name", ""), length, frameRate, *wrap, std::move(curves));
}

AnimationClip::AnimationClip(std::string name, float length, float frameRate, EWrapMode wrapMode, std::vector<ClipCurve> curves)
    : m_length(length), m_frameRate(frameRate), m_wrapMode(wrapMode), m_curves(std::move(curves))
{
    SetName(std::move(name));
}

float AnimationClip::WrapTime(float time, EWrapMode wrapMode) const
{
    // With a length of 2, a time of 2.5 gives 0.5 for Loop, 1.5 for PingPong and 2 for Once and
    // Clamp.
    switch (wrapMode) {
    case EWrapMode::Loop:
        return Math::Repeat(time, m_length);
    case EWrapMode::PingPong:
        // A clip of zero length has no span to run back and forth over, so it stays at its start.
        return m_length > 0.0f ? Math::PingPong(time, m_length) : 0.0f;
    case EWrapMode::Once:
    case EWrapMode::Clamp:
        break;
    }
    return Math::Clamp(time, 0.0f, m_length);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const { SampleAnimation(root, time, m_wrapMode); }

void AnimationClip::SampleAnimation(GameObject& root, float time, EWrapMode wrapMode) const
{
    // Wrapping once up front keeps all curves of the pose at the same moment.
    const float clipTime = WrapTime(time, wrapMode);
    for (const ClipCurve& curve : m_curves) {
        if (const auto target = engine::detail::AnimationTarget::Resolve(root.GetTransform(), curve.GetPath(), curve)) {
            target->Write(curve.Evaluate(clipTime));
        }
    }
}
