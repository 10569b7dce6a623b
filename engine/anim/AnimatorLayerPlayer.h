#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"

#include <optional>
#include <vector>

namespace engine::detail {

// One clip of a layer's pose this update: where to sample it and how much it counts.
struct LayerSample {
    const AnimationClip* clip = nullptr;
    float time = 0.0f;
    float weight = 0.0f;
};

// A change of the playing states that the state behaviours hear about.
struct AnimatorStateEvent {
    enum class EKind { Enter, Exit };
    EKind kind = EKind::Enter;
    int state = 0;
    AnimatorStateInfo info;
};

// Plays one layer of a controller: its current state, at most one transition into another state,
// and the Enter and Exit events those changes raise. The parameter values (one float per
// controller parameter) belong to the animator, which outlives its players.
class AnimatorLayerPlayer {
public:
    AnimatorLayerPlayer(const AnimatorController& controller, int layerIndex, std::vector<float>& parameters);

    void Restart();  // the default state from its start, no transition
    // Switches at once. Without a normalised time, a state already playing keeps its time and any
    // other starts from 0.
    void Play(int state, std::optional<float> normalizedTime);
    // Blends into `state` from its start over `duration`, in seconds or in lengths of the state
    // playing now. A transition already under way is cut to whichever side weighs more.
    void CrossFade(int state, float duration, bool fixedDuration);
    // Moves time on and takes the first transition whose conditions hold, using up its triggers.
    void Advance(float deltaTime);

    [[nodiscard]] std::vector<AnimatorStateEvent> TakeEvents();
    [[nodiscard]] AnimatorStateInfo CurrentInfo() const { return Info(m_current); }
    // The current state and the one a transition leads into, as (state, info).
    [[nodiscard]] std::vector<std::pair<int, AnimatorStateInfo>> PlayingStates() const;
    [[nodiscard]] std::vector<AnimatorClipInfo> CurrentClips() const;
    void CollectSamples(std::vector<LayerSample>& out) const;

    // Seconds of one play of a state: its clips' lengths by blend weight; 1 when that is 0.
    [[nodiscard]] float StateLength(int state) const;
    [[nodiscard]] const AnimatorLayer& Layer() const;

private:
    struct Playback {
        int state = 0;
        float normalizedTime = 0.0f;
    };
    struct Transition {
        Playback to;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    [[nodiscard]] const AnimatorState& StateOf(int state) const;
    [[nodiscard]] AnimatorStateInfo Info(const Playback& playback) const;
    [[nodiscard]] std::vector<float> MotionWeights(const AnimatorState& state) const;
    [[nodiscard]] float TransitionWeight() const;
    void AdvanceTime(Playback& playback, float deltaTime) const;
    [[nodiscard]] bool IsReady(const AnimatorTransition& transition) const;
    [[nodiscard]] bool Holds(const AnimatorCondition& condition) const;
    [[nodiscard]] const AnimatorTransition* FindReadyTransition() const;
    void Take(const AnimatorTransition& transition);
    void Begin(int state, float normalizedOffset, float seconds);
    void Queue(AnimatorStateEvent::EKind kind, const Playback& playback);
    void AddSamples(const Playback& playback, float weight, std::vector<LayerSample>& out) const;

    const AnimatorController* m_controller;
    int m_layerIndex;
    std::vector<float>* m_parameters;
    Playback m_current;
    std::optional<Transition> m_transition;
    std::vector<AnimatorStateEvent> m_events;
};

}  // namespace engine::detail
