/*
 * Runs one controller layer as a state machine and turns its current state, plus the one being
 * blended in, into weighted clip samples. Advance moves the normalised times and, only while no
 * transition runs, looks for a ready one, which Take and Begin then start. Play and CrossFade
 * change the same current state and transition on request. These changes queue Enter and Exit
 * events that wait until TakeEvents collects them. Parameter values are read through a shared
 * pointer, and Take writes to them when it uses up a trigger.
 */
#include "engine/anim/AnimatorLayerPlayer.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace engine::detail {

// Keeps pointers to the controller and the values, so both must outlive the player. It does not
// enter the default state: until Restart or Play is called, the current state is index 0 and no
// Enter has been queued.
AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorController& controller, int layerIndex, std::vector<float>& parameters)
    : m_controller(&controller), m_layerIndex(layerIndex), m_parameters(&parameters)
{
    assert(layerIndex >= 0 && layerIndex < static_cast<int>(controller.GetLayers().size()));
}

const AnimatorLayer& AnimatorLayerPlayer::Layer() const
{
    return m_controller->GetLayers()[static_cast<std::size_t>(m_layerIndex)];
}

const AnimatorState& AnimatorLayerPlayer::StateOf(int state) const { return Layer().states[static_cast<std::size_t>(state)]; }

// Without a blend parameter the 0 passed on has no effect, since AnimatorState::MotionWeights then
// gives the first motion everything.
std::vector<float> AnimatorLayerPlayer::MotionWeights(const AnimatorState& state) const
{
    const float value = state.blendParameter >= 0 ? (*m_parameters)[static_cast<std::size_t>(state.blendParameter)] : 0.0f;
    return state.MotionWeights(value);
}

// Follows the blend parameter, so a state's length can change while it plays. Clips of 1 and 2
// seconds weighted 0.75 and 0.25 give 1.25 seconds. A missing clip adds nothing, and its weight is
// not shared out.
float AnimatorLayerPlayer::StateLength(int state) const
{
    const AnimatorState& definition = StateOf(state);
    const std::vector<float> weights = MotionWeights(definition);
    float length = 0.0f;
    for (std::size_t i = 0; i < definition.motions.size(); ++i) {
        if (const auto& clip = definition.motions[i].clip) {
            length += weights[i] * clip->GetLength();
        }
    }
    // A pose clip has no length; counting it as one second keeps its normalised time finite.
    return length > 0.0f ? length : 1.0f;
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const Playback& playback) const
{
    const AnimatorState& state = StateOf(playback.state);
    return {state.name, playback.normalizedTime, StateLength(playback.state), state.speed};
}

float AnimatorLayerPlayer::TransitionWeight() const
{
    if (!m_transition) {
        return 0.0f;
    }
    // The duration is above 0 here because Begin stores a transition only for a positive one.
    return Math::Clamp01(m_transition->elapsed / m_transition->duration);
}

// The info is built at the time of the call, so an Exit must be queued before m_current is
// overwritten.
void AnimatorLayerPlayer::Queue(AnimatorStateEvent::EKind kind, const Playback& playback)
{
    m_events.push_back({kind, playback.state, Info(playback)});
}

std::vector<AnimatorStateEvent> AnimatorLayerPlayer::TakeEvents() { return std::exchange(m_events, {}); }

// Events not yet collected are dropped, and the states that were playing get no Exit.
void AnimatorLayerPlayer::Restart()
{
    m_events.clear();
    m_transition.reset();
    m_current = {Layer().defaultState, 0.0f};
    Queue(AnimatorStateEvent::EKind::Enter, m_current);
}

// Each state that stops gets an Exit, and only a state not already playing, or one given an
// explicit time, gets an Enter. During a blend from A to B, Play(B) without a time queues Exit A,
// Play(A) queues Exit B, and Play(C) queues Exit A, Exit B and Enter C.
void AnimatorLayerPlayer::Play(int state, std::optional<float> normalizedTime)
{
    std::optional<Playback> kept;
    bool keptIsDestination = false;
    if (!normalizedTime) {
        if (m_current.state == state) {
            kept = m_current;
        } else if (m_transition && m_transition->to.state == state) {
            kept = m_transition->to;
            keptIsDestination = true;
        }
    }
    if (!kept || keptIsDestination) {
        Queue(AnimatorStateEvent::EKind::Exit, m_current);
    }
    if (m_transition && !keptIsDestination) {
        Queue(AnimatorStateEvent::EKind::Exit, m_transition->to);
    }
    m_transition.reset();
    m_current = kept.value_or(Playback{state, normalizedTime.value_or(0.0f)});
    if (!kept) {
        Queue(AnimatorStateEvent::EKind::Enter, m_current);
    }
}

void AnimatorLayerPlayer::CrossFade(int state, float duration, bool fixedDuration)
{
    if (m_transition) {
        // At exactly half the destination wins. With 0.3 of 0.4 seconds elapsed the weight is
        // 0.75, so the destination becomes the current state and the old one exits.
        if (TransitionWeight() >= 0.5f) {
            Queue(AnimatorStateEvent::EKind::Exit, m_current);
            m_current = m_transition->to;
        } else {
            Queue(AnimatorStateEvent::EKind::Exit, m_transition->to);
        }
        m_transition.reset();
    }
    // Computed after the cut above, so a relative duration refers to the state that survived it:
    // 0.25 of a 2 second state is 0.5 seconds.
    Begin(state, 0.0f, fixedDuration ? duration : duration * StateLength(m_current.state));
}

// Callers must have ended any running transition, because this overwrites it without an Exit. An
// immediate switch queues Exit and then Enter. A blend queues only the Enter now, and the source's
// Exit follows in Advance once the blend is complete.
void AnimatorLayerPlayer::Begin(int state, float normalizedOffset, float seconds)
{
    const Playback to{state, normalizedOffset};
    if (seconds <= 0.0f) {
        Queue(AnimatorStateEvent::EKind::Exit, m_current);
        m_current = to;
        Queue(AnimatorStateEvent::EKind::Enter, m_current);
        return;
    }
    m_transition = Transition{to, seconds, 0.0f};
    Queue(AnimatorStateEvent::EKind::Enter, to);
}

void AnimatorLayerPlayer::AdvanceTime(Playback& playback, float deltaTime) const
{
    playback.normalizedTime += deltaTime * StateOf(playback.state).speed / StateLength(playback.state);
}

void AnimatorLayerPlayer::Advance(float deltaTime)
{
    AdvanceTime(m_current, deltaTime);
    if (m_transition) {
        AdvanceTime(m_transition->to, deltaTime);
        // The absolute value lets a blend finish even when time runs backwards.
        m_transition->elapsed += std::abs(deltaTime);
        if (m_transition->elapsed >= m_transition->duration) {
            Queue(AnimatorStateEvent::EKind::Exit, m_current);
            m_current = m_transition->to;
            m_transition.reset();
        }
        // Also returns in the step that completes a blend, so the new state's transitions are
        // first tested on the next call.
        return;
    }
    if (const AnimatorTransition* transition = FindReadyTransition()) {
        Take(*transition);
    }
}

// Equality is exact. The controller reader allows it for int parameters only, and a float holds
// whole numbers up to 16777216 exactly.
bool AnimatorLayerPlayer::Holds(const AnimatorCondition& condition) const
{
    const float value = (*m_parameters)[static_cast<std::size_t>(condition.parameter)];
    switch (condition.mode) {
    case EAnimatorConditionMode::If:
        return value != 0.0f;
    case EAnimatorConditionMode::IfNot:
        return value == 0.0f;
    case EAnimatorConditionMode::Greater:
        return value > condition.threshold;
    case EAnimatorConditionMode::Less:
        return value < condition.threshold;
    case EAnimatorConditionMode::Equals:
        return value == condition.threshold;
    case EAnimatorConditionMode::NotEqual:
        break;
    }
    return value != condition.threshold;
}

bool AnimatorLayerPlayer::IsReady(const AnimatorTransition& transition) const
{
    // With neither an exit time nor a condition a transition would fire at once, every time.
    if (!transition.exitTime && transition.conditions.empty()) {
        return false;
    }
    // As normalised time keeps growing past 1, an exit time of 2.5 means two and a half plays, and
    // once passed it stays passed during forward play.
    if (transition.exitTime && m_current.normalizedTime < *transition.exitTime) {
        return false;
    }
    // True for an empty list, so a transition with just an exit time fires on time alone.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) { return Holds(condition); });
}

const AnimatorTransition* AnimatorLayerPlayer::FindReadyTransition() const
{
    // Any-state transitions come first and never restart the state that is playing.
    for (const AnimatorTransition& transition : Layer().anyStateTransitions) {
        if (transition.destination != m_current.state && IsReady(transition)) {
            return &transition;
        }
    }
    // Unlike the any-state ones, a state's own transition may lead back to the same state and
    // restart it.
    for (const AnimatorTransition& transition : StateOf(m_current.state).transitions) {
        if (IsReady(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

// Triggers are cleared only for the transition actually taken; one tested by a transition that was
// not ready stays set.
void AnimatorLayerPlayer::Take(const AnimatorTransition& transition)
{
    for (const AnimatorCondition& condition : transition.conditions) {
        const AnimatorParameter& parameter = m_controller->GetParameters()[static_cast<std::size_t>(condition.parameter)];
        if (parameter.type == EAnimatorParameterType::Trigger) {
            (*m_parameters)[static_cast<std::size_t>(condition.parameter)] = 0.0f;
        }
    }
    // The source's length has to be read before Begin, which may replace m_current.
    const float seconds = transition.fixedDuration ? transition.duration
                                                   : transition.duration * StateLength(m_current.state);
    Begin(transition.destination, transition.offset, seconds);
}

// A state blending into itself appears twice, each entry with its own time.
std::vector<std::pair<int, AnimatorStateInfo>> AnimatorLayerPlayer::PlayingStates() const
{
    std::vector<std::pair<int, AnimatorStateInfo>> states{{m_current.state, Info(m_current)}};
    if (m_transition) {
        states.emplace_back(m_transition->to.state, Info(m_transition->to));
    }
    return states;
}

// Covers the current state only, with its blend tree weights and without the fade of a running
// transition.
std::vector<AnimatorClipInfo> AnimatorLayerPlayer::CurrentClips() const
{
    const AnimatorState& state = StateOf(m_current.state);
    const std::vector<float> weights = MotionWeights(state);
    std::vector<AnimatorClipInfo> clips;
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        if (state.motions[i].clip && weights[i] > 0.0f) {
            clips.push_back({state.motions[i].clip, weights[i]});
        }
    }
    return clips;
}

// The sample time can lie past the clip's end before wrapping: a normalised time of 2.25 in a 2
// second clip gives 4.5 seconds.
void AnimatorLayerPlayer::AddSamples(const Playback& playback, float weight, std::vector<LayerSample>& out) const
{
    const AnimatorState& state = StateOf(playback.state);
    const std::vector<float> weights = MotionWeights(state);
    for (std::size_t i = 0; i < state.motions.size(); ++i) {
        const AnimationClip* clip = state.motions[i].clip.get();
        if (clip == nullptr || weights[i] * weight <= 0.0f) {
            continue;
        }
        // Every clip of a blend tree runs at the state's normalised time, so they stay in step.
        const float time = clip->WrapTime(playback.normalizedTime * clip->GetLength(), clip->GetWrapMode());
        out.push_back({clip, time, weights[i] * weight});
    }
}

// Appends to the list without clearing it. With no transition the weight is 0 and the current
// state counts fully; a quarter of the way through a blend the two states get 0.75 and 0.25.
void AnimatorLayerPlayer::CollectSamples(std::vector<LayerSample>& out) const
{
    const float weight = TransitionWeight();
    AddSamples(m_current, 1.0f - weight, out);
    if (m_transition) {
        AddSamples(m_transition->to, weight, out);
    }
}

}  // namespace engine::detail
