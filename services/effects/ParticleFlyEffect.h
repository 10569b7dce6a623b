#pragma once
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

class GameObject;
class ParticleSystem;
class Transform;

// Particles that burst out and then fly, one after another, into a target: FlyDiamond restarts the
// emission in the target's space, waits `m_delayTime`, then draws each live particle the rest of
// its way in by the curve while it shrinks or grows to `size`. The particle object starts hidden
// and hides again when the last particle has arrived.
class ParticleFlyEffect : public Component {
public:
    Handle<GameObject> m_particles;
    Handle<Transform> m_target;
    AnimationCurve m_curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float m_moveTime = 1.f;
    float m_delayTime = 0.5f;
    float m_particleMoveDuration = 0.05f;  // stagger between particles, in progress units
    int m_particleCount = 20;
    float size = 1.f;                      // particle size at arrival
    std::function<void()> OnParticleStartPlay;
    std::function<void()> OnParticleEndPlay;
    std::function<void()> OnAudioPlayStart;
    std::function<void()> OnAudioPlayEnd;

    void FlyDiamond();

    void Awake() override;

private:
    [[nodiscard]] ParticleSystem* System() const;
    void StartFlight();
    void MoveParticles(float f);
    void Finish(float lastProgress);

    bool m_stopSound = false;
    std::vector<float> m_startFxSize;
};
