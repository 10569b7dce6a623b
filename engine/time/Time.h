#pragma once
#include <cstdint>

// Frame time as the engine advanced it. Scaled time stops at time scale 0; unscaled goes on.
class Time {
public:
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    [[nodiscard]] static double GetTime();
    [[nodiscard]] static double UnscaledTime();
    [[nodiscard]] static double RealtimeSinceStartup();
    [[nodiscard]] static float TimeScale();
    static void SetTimeScale(float scale);  // clamped to >= 0
    [[nodiscard]] static std::int64_t FrameCount();
    [[nodiscard]] static float FixedDeltaTime();
    [[nodiscard]] static float MaximumDeltaTime();
    [[nodiscard]] static bool InFixedStep();

    // The engine's frame clock.
    static void Reset(float fixedStep);
    static void BeginFrame(float unscaledDelta, double realNow);
    static void SetInFixedStep(bool inFixedStep);
};
