#pragma once

// The easing curves of tweens: t in [0, 1] maps to a progress that starts at 0 and ends at 1
// (the Back curves overshoot on the way).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

[[nodiscard]] float EvaluateEase(Ease ease, float t);
