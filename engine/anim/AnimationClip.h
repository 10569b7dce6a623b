#pragma once
#include "engine/anim/ClipCurve.h"
#include "engine/resources/Asset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

// What happens past the end of a clip: Once and Clamp hold the end pose (a legacy Animation stops a
// Once clip there), Loop starts again, PingPong runs back and forth.
enum class EWrapMode { Once, Loop, Clamp, PingPong };

// Curves over time for the objects below an animated root (".anim.json"):
//   {"name", "length", "frameRate", "wrap": "Once|Loop|Clamp|PingPong",
//    "curves": [{"path": "Bip001/Bip001 Pelvis", "property": "localRotation", "interp": "linear",
//                "keys": [[0, 0, 0, 0, 1], [0.5, 0, 0.7071, 0, 0.7071]]}]}
// Property names: localRotation, localPosition, localScale, localEuler, active, blendShape.<name>,
// graphic.alpha, graphic.color, anchoredPosition (the value layouts are in ClipCurve.h). Interp is
// linear (default), step or hermite. Length defaults to the last key's time, frameRate to 60, wrap
// to Once. A static pose is a clip with one key per curve. A clip loaded from resources is named
// after its file.
class AnimationClip final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".anim.json"};
    static std::shared_ptr<AnimationClip> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);
    // Unusable curves are left out with a log line under `prefix`; null when `json` is no object.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::ordered_json& json, const std::string& prefix);

    AnimationClip(std::string name, float length, float frameRate, EWrapMode wrapMode, std::vector<ClipCurve> curves);

    [[nodiscard]] float GetLength() const { return m_length; }
    [[nodiscard]] float GetFrameRate() const { return m_frameRate; }
    [[nodiscard]] EWrapMode GetWrapMode() const { return m_wrapMode; }
    [[nodiscard]] bool IsLooping() const { return m_wrapMode == EWrapMode::Loop; }
    [[nodiscard]] const std::vector<ClipCurve>& GetCurves() const { return m_curves; }

    // The time within the clip that `time` seconds of playback show under `wrapMode`.
    [[nodiscard]] float WrapTime(float time, EWrapMode wrapMode) const;

    // Poses the objects below `root` as the clip shows them at `time` (wrapped by the clip's own
    // mode). Curves whose object or component is missing are skipped.
    void SampleAnimation(GameObject& root, float time) const;
    void SampleAnimation(GameObject& root, float time, EWrapMode wrapMode) const;

    [[nodiscard]] static std::optional<EWrapMode> ParseWrapMode(std::string_view text);

private:
    float m_length;
    float m_frameRate;
    EWrapMode m_wrapMode;
    std::vector<ClipCurve> m_curves;
};
