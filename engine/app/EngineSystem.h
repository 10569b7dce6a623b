#pragma once

// A module's hooks into the frame loop (input, SDK overlays, tweens, animation, render...). Each is
// called at its phase, in the order systems were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}                   // step 2: read events into input state
    virtual void OnAfterInput() {}              // step 2: SDK overlays, due SDK callbacks
    virtual void OnFixedStep(float /*dt*/) {}   // step 5, after FixedUpdate
    virtual void OnTweens() {}                  // step 8
    virtual void OnAnimation() {}               // step 9
    virtual void OnEffects() {}                 // step 12: particles, audio positions, layout
    virtual void OnRender() {}                  // step 13
    virtual void OnEndOfFrame() {}              // step 14, after end-of-frame routines
    virtual void OnPersist() {}                 // step 16: flush files
    virtual void OnQuit() {}                    // the quit sequence, before teardown
};

// Runs after animation and before LateUpdate, lowest order first (IK 0, spring bones 10).
class PostAnimationHook {
public:
    virtual ~PostAnimationHook() = default;
    [[nodiscard]] virtual int PostAnimationOrder() const = 0;
    virtual void OnPostAnimation() = 0;
};
