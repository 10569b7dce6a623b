#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "sdk/haptics/HapticsRecorder.h"

// Haptics on top of the package: throttled ones for callers that ask every frame, and a repetition
// at an interval until it is stopped. Only while the player's switch is on, except that a stop
// always stops, so a repetition started before the switch went off never comes back.
class Vibration : public Component {
public:
    static constexpr float DefaultInterval = 0.2f;

    // The component made last, none once it is destroyed.
    [[nodiscard]] static Vibration* Instance() { return instance.Get(); }
    [[nodiscard]] static bool IsVibrate();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void VibrateOnce(EHapticType type);
    // One haptic when more than `interval` seconds of game time passed since the last one.
    void VibrateInUpdate(EHapticType type, float interval);
    // A haptic on the next frame, then one each `interval` seconds of frame time.
    void VibrateContinuous(EHapticType type, float interval);
    void StopVibrateContinuous();

    [[nodiscard]] bool IsContinuous() const { return m_hapticing; }

private:
    static inline Handle<Vibration> instance;

    double lastVibUpdateTime = 0.0;
    float lastVibTime = 0.f;
    float m_interval = DefaultInterval;
    EHapticType m_hapticType = EHapticType::Light;
    bool m_hapticing = false;
};
