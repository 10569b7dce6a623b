#pragma once
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

// Where live particles keep their positions: the system's own transform (they move with it), the
// world, or another transform (ParticleSystem::SetCustomSimulationSpace).
enum class EParticleSimulationSpace { Local, World, Custom };
// What a system does once it has stopped and the last particle it emitted is gone.
enum class EParticleStopAction { None, Disable, Destroy };
enum class EParticleShape { Cone, Sphere, Box };
enum class EParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// A start value: a random pick between two constants for each new particle (equal for a constant).
struct ParticleRange {
    float min = 0.f;
    float max = 0.f;
    [[nodiscard]] float Pick() const;  // from the engine's Random
};

struct ParticleBurst {
    float time = 0.f;  // seconds into the cycle
    int count = 0;
};

// One live particle, as read and written by GetParticles and SetParticles. Position and velocity
// are in the simulation space.
struct Particle {
    Vector3 position{0.f};
    Vector3 velocity{0.f};
    float rotation = 0.f;      // degrees about the viewing axis
    float startSize = 1.f;     // size before size over lifetime
    Color startColor{1.f, 1.f, 1.f, 1.f};
    float startLifetime = 1.f;
    float remainingLifetime = 1.f;
};

// A particle as drawn: its centre and size in the frame asked for, its rotation and colour after
// the over-lifetime modules.
struct DrawnParticle {
    Vector3 center{0.f};
    float size = 1.f;
    float rotation = 0.f;
    Color color{1.f, 1.f, 1.f, 1.f};
};

// Sprite particles: emitted by rate and bursts from a cone, sphere or box, moved by their speed and
// gravity, coloured and sized over their lifetime, and drawn by the ParticleSystemRenderer on the
// same object as camera-facing quads (or, under a canvas, by a ParticleSystemGraphic). Simulated on
// game time in the effects phase of the frame; random picks come from the engine's Random, so a
// seeded run repeats. A system that plays on awake starts each time its object becomes active;
// deactivating it clears its particles.
class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5.f;        // seconds of one emission cycle
        bool loop = true;
        ParticleRange startLifetime{5.f, 5.f};
        ParticleRange startSpeed{5.f, 5.f};
        ParticleRange startSize{1.f, 1.f};
        ParticleRange startRotation{0.f, 0.f};   // degrees
        Color startColor{1.f, 1.f, 1.f, 1.f};
        Color startColorMax{1.f, 1.f, 1.f, 1.f}; // each particle takes a random blend of the two
        float gravityModifier = 0.f;             // times 9.81 down the world's Y
        float drag = 0.f;                        // fraction of the speed lost per second
        EParticleSimulationSpace simulationSpace = EParticleSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        EParticleStopAction stopAction = EParticleStopAction::None;
        // Applied to every new particle's pick (the scale helpers set these).
        float startSizeMultiplier = 1.f;
        float startSpeedMultiplier = 1.f;
        float startRotationMultiplier = 1.f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;   // particles per second while emitting
        std::vector<ParticleBurst> bursts;
    };
    // Emitters in the system's own frame turned by `rotation`: a cone opening along +Z from a disc
    // of `radius`, a sphere of `radius` emitting outwards, a box of `boxSize` emitting along +Z.
    // (Turning the emitter rather than the object keeps particles in a canvas's plane.)
    struct ShapeModule {
        bool enabled = true;
        EParticleShape shape = EParticleShape::Cone;
        float angle = 25.f;          // cone half-angle, degrees
        float radius = 1.f;
        Vector3 boxSize{1.f};
        Vector3 rotation{0.f};       // Euler degrees
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;              // multiplies the start colour, over the normalised age
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;         // multiplies the start size, over the normalised age
    };

    [[nodiscard]] MainModule& Main() { return m_main; }
    [[nodiscard]] const MainModule& Main() const { return m_main; }
    [[nodiscard]] EmissionModule& Emission() { return m_emission; }
    [[nodiscard]] ShapeModule& Shape() { return m_shape; }
    [[nodiscard]] ColorOverLifetimeModule& ColorOverLifetime() { return m_colorOverLifetime; }
    [[nodiscard]] SizeOverLifetimeModule& SizeOverLifetime() { return m_sizeOverLifetime; }

    // The transform custom-space particles live in; none keeps them in the world.
    void SetCustomSimulationSpace(Transform* space);
    [[nodiscard]] Transform* GetCustomSimulationSpace() const { return m_customSpace.Get(); }

    // Starts (or resumes emitting); a stopped system starts its cycle again from 0.
    void Play(bool withChildren = true);
    // No more emission; with StopEmittingAndClear the live particles go too.
    void Stop(bool withChildren = true, EParticleStopBehavior behavior = EParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Played and not yet stopped: true through the last particle of a cycle that does not loop.
    [[nodiscard]] bool IsPlaying() const { return m_playing; }
    [[nodiscard]] bool IsEmitting() const { return m_emitting; }
    [[nodiscard]] bool IsAlive() const { return m_playing || !m_particles.empty(); }
    [[nodiscard]] float GetTime() const { return m_time; }
    // Emits now, whatever the state, up to the most particles.
    void Emit(int count);

    [[nodiscard]] int GetParticleCount() const { return static_cast<int>(m_particles.size()); }
    // Copies up to out.size() live particles into `out`; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // The live particles become `particles` (at most the most particles).
    void SetParticles(std::span<const Particle> particles);

    // The live particles as drawn: in the world with sizes scaled by the transform, or in the
    // system's own frame at their plain sizes.
    enum class EFrame { World, Local };
    void GetDrawnParticles(std::vector<DrawnParticle>& out, EFrame frame) const;

    // One step of the simulation; the effects phase calls it with the frame's game time.
    void Simulate(float deltaTime);

    // Every particle system on the object and below it, inactive ones included.
    [[nodiscard]] static std::vector<ParticleSystem*> InHierarchy(const GameObject& root);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Fn>
    void ForEachInHierarchy(bool withChildren, Fn fn);
    void EmitBurstsBetween(float from, float to);
    void EmitOne(const glm::quat& shapeTurn, const glm::mat4& toSpace);
    void AdvanceParticles(float deltaTime);
    void FinishWhenDone();
    // From the emitter's frame into the simulation space.
    [[nodiscard]] glm::mat4 EmitterToSpace() const;
    [[nodiscard]] glm::mat4 SpaceToWorld() const;

    MainModule m_main;
    EmissionModule m_emission;
    ShapeModule m_shape;
    ColorOverLifetimeModule m_colorOverLifetime;
    SizeOverLifetimeModule m_sizeOverLifetime;
    Handle<Transform> m_customSpace;

    std::vector<Particle> m_particles;
    float m_time = 0.f;
    float m_rateCarry = 0.f;      // fraction of a particle owed by the rate
    bool m_playing = false;
    bool m_emitting = false;
    bool m_stopActionDue = false; // emitted since the stop action last ran
};
