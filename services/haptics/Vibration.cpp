/*
 * Passes haptic requests on to the package and keeps two independent timers. VibrateInUpdate
 * compares time stamps on each call, while VibrateContinuous only stores its settings and leaves
 * the playing to Update, until StopVibrateContinuous ends it.
 */
#include "services/haptics/Vibration.h"

#include "engine/time/Time.h"
#include "sdk/haptics/Haptics.h"
#include "services/haptics/VibrationSwitch.h"

bool Vibration::IsVibrate() { return VibrationSwitch::IsVibrate(); }

void Vibration::Awake() { instance = Handle<Vibration>(this); }

void Vibration::OnDestroy()
{
    // A newer component may have taken over the handle in its Awake, and that one must stay
    // registered.
    if (instance.Get() == this) {
        instance = Handle<Vibration>();
    }
}

// The package silences it while the switch is off.
void Vibration::VibrateOnce(EHapticType type) { Haptics::Play(type); }

void Vibration::VibrateInUpdate(EHapticType type, float interval)
{
    if (!IsVibrate()) {
        return;
    }
    const double now = Time::GetTime();
    if (now - lastVibUpdateTime > interval) {
        lastVibUpdateTime = now;
        Haptics::Play(type);
    }
}

void Vibration::VibrateContinuous(EHapticType type, float interval)
{
    if (!IsVibrate()) {
        return;
    }
    m_hapticType = type;
    m_interval = interval;
    // Starting from a full interval lets the next Update pass its test as soon as any frame time
    // is added.
    lastVibTime = interval;
    m_hapticing = true;
}

void Vibration::Update()
{
    if (!m_hapticing || !IsVibrate()) {
        return;
    }
    lastVibTime += Time::DeltaTime();
    if (lastVibTime > m_interval) {
        Haptics::Play(m_hapticType);
        lastVibTime = 0.f;
    }
}

void Vibration::StopVibrateContinuous()
{
    m_hapticing = false;
    lastVibTime = 0.f;
    Haptics::StopAll();
}
