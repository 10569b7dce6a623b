#pragma once

class GameObject;
class ParticleSystem;

// Sizing particle effects to the screen they play in.
class ParticleSystemUtility {
public:
    // Sets the system's local scale to (scale, scale, 1): the same call every frame leaves it
    // the same, so per-frame callers use this form. Nothing for no system.
    static void ScaleParticleSystem(ParticleSystem* system, float scale);
    // Multiplies: every particle system on the object and below it (inactive ones included) gets
    // its start size, speed and rotation and its local scale multiplied by `scale`; when there was
    // at least one, the object's own local scale becomes (scale, scale, 1). Calling it twice
    // multiplies twice, so it is for one-off sizing only.
    static void ScaleParticleSystem(GameObject* object, float scale);
};
