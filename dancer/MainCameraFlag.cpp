/*
 * Publishes the enabled camera as the shared instance and shakes its viewport. ShakeCamera sets
 * the timers, Update jitters the rectangle while they run, and the delayed call puts the full
 * viewport back.
 */
#include "dancer/MainCameraFlag.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float ShakeSeconds = 0.5f;
constexpr float FirstFrameTime = 0.03f;
constexpr float ShakeDelta = 0.005f;
}  // namespace

Camera* MainCameraFlag::GetCamera() const { return GetComponent<Camera>(); }

void MainCameraFlag::Awake() { m_currentPos = GetTransform().GetPosition(); }

void MainCameraFlag::OnEnable() { s_instance = Handle<MainCameraFlag>(this); }

void MainCameraFlag::OnDisable()
{
    // Another camera may have become the instance since, and disabling this one must not clear it.
    if (s_instance.Get() == this) {
        s_instance = Handle<MainCameraFlag>();
    }
}

void MainCameraFlag::ShakeCamera()
{
    // Without this, the delayed call of an earlier shake would end the new one too soon.
    Tween::Kill(*this);
    m_isShakeCamera = true;
    m_fps = shakeFps;
    m_shakeTime = setShakeTime;
    // At 45 jitters a second the interval is about 0.022 seconds, so starting at 0.03 makes the
    // first jitter come without a wait.
    m_frameTime = FirstFrameTime;
    m_shakeDelta = ShakeDelta;
    Tween::DelayedCall(*this, ShakeSeconds, [this] {
        m_isShakeCamera = false;
        if (Camera* camera = GetCamera()) {
            camera->SetRect(Rect(0.f, 0.f, 1.f, 1.f));
        }
    });
}

void MainCameraFlag::Update()
{
    if (!m_isShakeCamera || m_shakeTime <= 0.f) {
        return;
    }
    m_shakeTime -= Time::DeltaTime();
    if (m_shakeTime <= 0.f) {
        return;
    }
    m_frameTime += Time::DeltaTime();
    if (1.0 / static_cast<double>(m_fps) < static_cast<double>(m_frameTime)) {
        m_frameTime = 0.f;
        if (Camera* camera = GetCamera()) {
            // With level 3 and delta 0.005, a random value from 0 to 1 gives an offset from -0.005
            // to 0.01.
            const float x = m_shakeDelta * (shakeLevel * Random::Value() - 1.f);
            const float y = m_shakeDelta * (shakeLevel * Random::Value() - 1.f);
            camera->SetRect(Rect(x, y, 1.f, 1.f));
        }
    }
}
