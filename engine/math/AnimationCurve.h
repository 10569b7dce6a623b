#pragma once
#include <vector>

// One key of an AnimationCurve: the slopes on each side of it, in value per unit of time.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time through keys joined by cubic Hermite segments. Before the first key and after
// the last the curve holds the end value. A segment with an infinite tangent at either end is a
// step: it holds the left key's value until the next key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time here

    [[nodiscard]] static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    [[nodiscard]] static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    [[nodiscard]] float Evaluate(float time) const;  // 0 for a curve without keys
    void AddKey(Keyframe key);                        // keeps the keys sorted; after equal times
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return m_keys; }

private:
    std::vector<Keyframe> m_keys;
};
