#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a curve animates on its target object. The values of a key, in order:
//   LocalRotation    x, y, z, w (a quaternion)      LocalPosition, LocalScale   x, y, z
//   LocalEuler       x, y, z degrees                Active                      0 or 1
//   BlendShape       weight 0..100                  GraphicAlpha                alpha
//   GraphicColor     r, g, b, a                     AnchoredPosition            x, y
enum class EAnimatedProperty {
    LocalRotation,
    LocalPosition,
    LocalScale,
    LocalEuler,
    Active,
    BlendShape,
    GraphicAlpha,
    GraphicColor,
    AnchoredPosition,
};

// How values between two keys are found. Hermite is smooth: inner keys take the slope through their
// neighbours, the first and last keys are flat.
enum class EInterpolation { Linear, Step, Hermite };

// One key: its time in seconds and up to four values (unused ones are 0).
struct ClipKey {
    float time = 0.0f;
    Vector4 value{0.0f};
};

// One animated property of one object below the animated root, named by its path relative to that
// root ("" is the root itself, "Bip001/Bip001 Pelvis" a descendant).
class ClipCurve {
public:
    ClipCurve(std::string path, EAnimatedProperty property, std::string blendShapeName, EInterpolation interpolation,
              std::vector<ClipKey> keys);

    // {"path", "property", "keys": [[t, v...]], "interp"}; none and a log line under `prefix` when
    // the curve cannot be used.
    [[nodiscard]] static std::optional<ClipCurve> FromJson(const nlohmann::ordered_json& json, const std::string& prefix);
    [[nodiscard]] static int ValueCount(EAnimatedProperty property);

    [[nodiscard]] const std::string& GetPath() const { return m_path; }
    [[nodiscard]] EAnimatedProperty GetProperty() const { return m_property; }
    [[nodiscard]] const std::string& GetBlendShapeName() const { return m_blendShapeName; }
    [[nodiscard]] float GetLastKeyTime() const { return m_lastKeyTime; }

    // The value at `time` seconds; the ends hold before the first and after the last key. Rotations
    // come back normalised.
    [[nodiscard]] Vector4 Evaluate(float time) const;

private:
    std::string m_path;
    EAnimatedProperty m_property;
    std::string m_blendShapeName;
    std::vector<AnimationCurve> m_channels;  // one per value
    float m_lastKeyTime = 0.0f;
};
