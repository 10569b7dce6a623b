/*
 * Runs a controller's layers, one player each, and turns their states into a pose. Calls such as
 * Play and SetFloat look up a name and change a player or a parameter; a name that is not found is
 * logged and changes nothing. Update then advances all players, runs the state behaviours layer by
 * layer and writes the pose last. Players, layer weights and behaviour lists share the layer
 * index, so SetController rebuilds them together. A behaviour may replace the controller from a
 * callback, which is why the dispatch methods return a bool that ends the update.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorLayerPlayer.h"
#include "engine/anim/AnimatorPose.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace {

// Behaviours that keep switching states from their callbacks would never let an update end.
constexpr int MaxEventRounds = 16;

// Bools and triggers are both flags; either call reads or sets either.
bool SameKind(EAnimatorParameterType a, EAnimatorParameterType b)
{
    const auto isFlag = [](EAnimatorParameterType t) {
        return t == EAnimatorParameterType::Bool || t == EAnimatorParameterType::Trigger;
    };
    // Other kinds must match exactly: SetFloat on an Int parameter is refused, although both are
    // stored as floats.
    return a == b || (isFlag(a) && isFlag(b));
}

const char* CallbackName(int callback)
{
    // Indexed by ECallback's numeric value, so the order must stay Enter, Update, Exit.
    static constexpr const char* Names[] = {"OnStateEnter", "OnStateUpdate", "OnStateExit"};
    return Names[callback];
}

}  // namespace

Animator::Animator() : m_pose(std::make_unique<engine::detail::AnimatorPose>()) {}

// Defined here, where AnimatorPose and the behaviour type are complete; the header only declares
// them, and unique_ptr needs the full type to delete.
Animator::~Animator() = default;

void Animator::Awake()
{
    if (auto* system = engine::detail::AnimationSystem::Find()) {
        system->Add(*this);
    }
}

void Animator::OnEnable() { Restart(); }

void Animator::Restart()
{
    for (engine::detail::AnimatorLayerPlayer& player : m_players) {
        player.Restart();
    }
}

// Everything sized by the old controller is dropped before the new one is read, also when the new
// one is null, which leaves an animator without layers. Parameters are filled before the players
// because each player is constructed with them. Restart comes last, when players and behaviours
// both exist.
void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    m_controller = std::move(controller);
    m_players.clear();
    m_behaviours.clear();
    m_parameters.clear();
    m_layerWeights.clear();
    m_warned.clear();
    m_pose->Release();
    if (!m_controller) {
        return;
    }
    for (const AnimatorParameter& parameter : m_controller->GetParameters()) {
        // Pushed in the controller's order, so the index from FindParameter also indexes
        // m_parameters.
        m_parameters.push_back(parameter.defaultValue);
    }
    const auto& layers = m_controller->GetLayers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        m_layerWeights.push_back(layers[i].weight);
        m_players.emplace_back(*m_controller, static_cast<int>(i), m_parameters);
    }
    CreateBehaviours();
    Restart();
}

// Adds a list for every state, even one without behaviours, so that [layer][state] lines up with
// the controller's own indices. A name that cannot be created is logged and left out, which
// shortens only that state's list.
void Animator::CreateBehaviours()
{
    for (const AnimatorLayer& layer : m_controller->GetLayers()) {
        std::vector<BehaviourList>& states = m_behaviours.emplace_back();
        for (const AnimatorState& state : layer.states) {
            BehaviourList& list = states.emplace_back();
            for (const std::string& name : state.behaviours) {
                if (std::unique_ptr<AnimatorStateBehaviour> behaviour = AnimatorStateBehaviour::Create(name)) {
                    list.push_back(std::move(behaviour));
                } else {
                    const std::string& controllerName = m_controller->GetName();
                    Log::Error("Animator->SetController: " + GetName() +
                               (controllerName.empty() ? "" : " (" + controllerName + ")") + ": state " + state.name +
                               ": unknown state behaviour " + name);
                }
            }
        }
    }
}

void Animator::SetAvatar(std::shared_ptr<Avatar> avatar) { m_avatar = std::move(avatar); }

bool Animator::IsLayer(std::string_view operation, int layer) const
{
    if (layer >= 0 && layer < GetLayerCount()) {
        return true;
    }
    Log::Warning("Animator->" + std::string(operation) + ": no layer " + std::to_string(layer) + " on " + GetName());
    return false;
}

// Returns the layer and sets stateIndex, or warns and returns -1. A negative layer searches all of
// them from the first; otherwise just that one is searched. With 3 layers, -1 scans 0 to 2, while
// 5 gives the range 5 to 2, which is empty, so a layer out of range ends in the same warning as an
// unknown state.
int Animator::ResolveLayer(std::string_view operation, std::string_view state, int layer, int& stateIndex) const
{
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? GetLayerCount() - 1 : std::min(layer, GetLayerCount() - 1);
    for (int i = first; i <= last; ++i) {
        stateIndex = m_players[static_cast<std::size_t>(i)].Layer().FindState(state);
        if (stateIndex >= 0) {
            return i;
        }
    }
    Log::Warning("Animator->" + std::string(operation) + ": no state " + std::string(state) +
                 (layer < 0 ? std::string() : " in layer " + std::to_string(layer)) + " on " + GetName());
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    int stateIndex = -1;
    const int resolved = ResolveLayer("Play", state, layer, stateIndex);
    if (resolved < 0) {
        return;
    }
    // KeepTime is negative infinity; it is passed on as an empty optional, leaving the player to
    // choose the start time.
    m_players[static_cast<std::size_t>(resolved)].Play(
        stateIndex, std::isinf(normalizedTime) && normalizedTime < 0.0f ? std::nullopt : std::optional(normalizedTime));
}

void Animator::PlayInFixedTime(std::string_view state, int layer, float fixedTime)
{
    int stateIndex = -1;
    const int resolved = ResolveLayer("PlayInFixedTime", state, layer, stateIndex);
    if (resolved < 0) {
        return;
    }
    engine::detail::AnimatorLayerPlayer& player = m_players[static_cast<std::size_t>(resolved)];
    const bool keep = std::isinf(fixedTime) && fixedTime < 0.0f;
    // Players take normalized time, so seconds are divided by the state's length: 0.5 seconds into
    // a 2 second state is 0.25. KeepTime is sorted out first because it is a marker, not a time to
    // convert.
    player.Play(stateIndex, keep ? std::nullopt : std::optional(fixedTime / player.StateLength(stateIndex)));
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer)
{
    int stateIndex = -1;
    const int resolved = ResolveLayer("CrossFade", state, layer, stateIndex);
    if (resolved >= 0) {
        // The last argument tells the player the unit of the duration: false for a fraction of the
        // playing state, true for seconds as in CrossFadeInFixedTime.
        m_players[static_cast<std::size_t>(resolved)].CrossFade(stateIndex, normalizedDuration, false);
    }
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer)
{
    int stateIndex = -1;
    const int resolved = ResolveLayer("CrossFadeInFixedTime", state, layer, stateIndex);
    if (resolved >= 0) {
        m_players[static_cast<std::size_t>(resolved)].CrossFade(stateIndex, seconds, true);
    }
}

// Returns the parameter's index, or -1 if there is no controller, no such name, or a different
// kind under that name. Getters then yield 0 and setters do nothing.
int Animator::Parameter(std::string_view operation, std::string_view name, EAnimatorParameterType type) const
{
    const int index = m_controller ? m_controller->FindParameter(name) : -1;
    if (index >= 0 && SameKind(m_controller->GetParameters()[static_cast<std::size_t>(index)].type, type)) {
        return index;
    }
    // Reported once per name and controller: callers often set a parameter every frame.
    if (m_warned.insert(std::string(name)).second) {
        Log::Warning("Animator->" + std::string(operation) + ": no parameter " + std::string(name) +
                     " of that type on " + GetName());
    }
    return -1;
}

void Animator::SetParameter(std::string_view operation, std::string_view name, EAnimatorParameterType type, float value)
{
    const int index = Parameter(operation, name, type);
    if (index >= 0) {
        m_parameters[static_cast<std::size_t>(index)] = value;
    }
}

float Animator::GetParameter(std::string_view operation, std::string_view name, EAnimatorParameterType type) const
{
    const int index = Parameter(operation, name, type);
    return index >= 0 ? m_parameters[static_cast<std::size_t>(index)] : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) { SetParameter("SetFloat", name, EAnimatorParameterType::Float, value); }

float Animator::GetFloat(std::string_view name) const { return GetParameter("GetFloat", name, EAnimatorParameterType::Float); }

void Animator::SetInteger(std::string_view name, int value)
{
    // All parameters share one float array, so integers are exact only up to 16777216 in size;
    // 16777217 would read back as 16777216.
    SetParameter("SetInteger", name, EAnimatorParameterType::Int, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const
{
    return static_cast<int>(GetParameter("GetInteger", name, EAnimatorParameterType::Int));
}

void Animator::SetBool(std::string_view name, bool value)
{
    SetParameter("SetBool", name, EAnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const { return GetParameter("GetBool", name, EAnimatorParameterType::Bool) != 0.0f; }

void Animator::SetTrigger(std::string_view name) { SetParameter("SetTrigger", name, EAnimatorParameterType::Trigger, 1.0f); }

void Animator::ResetTrigger(std::string_view name) { SetParameter("ResetTrigger", name, EAnimatorParameterType::Trigger, 0.0f); }

int Animator::GetLayerCount() const { return static_cast<int>(m_players.size()); }

void Animator::SetLayerWeight(int layer, float weight)
{
    if (IsLayer("SetLayerWeight", layer)) {
        // Stored as given, without clamping. WritePose skips a layer above the first once its
        // weight is zero or less.
        m_layerWeights[static_cast<std::size_t>(layer)] = weight;
    }
}

float Animator::GetLayerWeight(int layer) const
{
    return IsLayer("GetLayerWeight", layer) ? m_layerWeights[static_cast<std::size_t>(layer)] : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    return IsLayer("GetCurrentAnimatorStateInfo", layer) ? m_players[static_cast<std::size_t>(layer)].CurrentInfo()
                                                         : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const
{
    return IsLayer("GetCurrentAnimatorClipInfo", layer) ? m_players[static_cast<std::size_t>(layer)].CurrentClips()
                                                        : std::vector<AnimatorClipInfo>{};
}

// Calls one callback on each behaviour of a state, in list order. An exception is logged and the
// next behaviour still runs. Returns false as soon as the controller has changed, because layer
// and state then refer to lists that no longer exist.
bool Animator::Notify(int layer, int state, const AnimatorStateInfo& info, ECallback callback)
{
    // A callback may switch states (safe: events queue) or replace the controller, after which
    // this update's lists are gone.
    const std::shared_ptr<AnimatorController> controller = m_controller;
    const std::size_t count = m_behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)].size();
    for (std::size_t i = 0; i < count; ++i) {
        AnimatorStateBehaviour& behaviour = *m_behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)][i];
        try {
            switch (callback) {
            case ECallback::Enter:
                behaviour.OnStateEnter(*this, info, layer);
                break;
            case ECallback::Update:
                behaviour.OnStateUpdate(*this, info, layer);
                break;
            case ECallback::Exit:
                behaviour.OnStateExit(*this, info, layer);
                break;
            }
        } catch (const std::exception& error) {
            Log::Error("Animator->" + std::string(CallbackName(static_cast<int>(callback))) + ": " + GetName() + ": " +
                       error.what());
        }
        // Must be tested before the next turn of the loop, which would index the rebuilt lists
        // with the old layer, state and count.
        if (m_controller != controller) {
            return false;
        }
    }
    return true;
}

// Works in rounds: events are taken from the player as a batch, and those that the callbacks cause
// are picked up by the next round. It finishes when a round finds none. After 16 rounds that all
// had events it logs an error but still returns true, so the update goes on and poses the objects.
bool Animator::DispatchEvents(int layer)
{
    for (int round = 0; round < MaxEventRounds; ++round) {
        const std::vector<engine::detail::AnimatorStateEvent> events = m_players[static_cast<std::size_t>(layer)].TakeEvents();
        if (events.empty()) {
            return true;
        }
        for (const engine::detail::AnimatorStateEvent& event : events) {
            const ECallback callback =
                event.kind == engine::detail::AnimatorStateEvent::EKind::Enter ? ECallback::Enter : ECallback::Exit;
            if (!Notify(layer, event.state, event.info, callback)) {
                return false;
            }
        }
    }
    Log::Error("Animator->Update: " + GetName() + ": state behaviours keep switching states; the rest waits");
    return true;
}

// Does nothing without a controller. A delta of 0 still runs callbacks and writes the pose, which
// is how a caller shows a state change at once.
void Animator::Update(float deltaTime)
{
    if (!m_controller) {
        return;
    }
    // All layers move before the first callback runs, so a behaviour that queries another layer
    // sees it already at this frame's time.
    for (engine::detail::AnimatorLayerPlayer& player : m_players) {
        player.Advance(deltaTime * m_speed);
    }
    // Layers are handled in order. If a behaviour on layer 1 switches a state on layer 0, whose
    // turn is over, the resulting callbacks wait for the next update.
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        if (!DispatchEvents(layer)) {
            // Leaving here also skips WritePose; the new controller is first posed by the next
            // update.
            return;
        }
        for (const auto& [state, info] : m_players[static_cast<std::size_t>(layer)].PlayingStates()) {
            if (!Notify(layer, state, info, ECallback::Update)) {
                return;
            }
        }
        // A second pass, so that switches made from OnStateUpdate get their exit and enter
        // callbacks in this frame and before the pose is written.
        if (!DispatchEvents(layer)) {
            return;
        }
    }
    WritePose();
}

// Gathers the layers from first to last and applies them together at the end, so objects are
// written once per frame from the combined result.
void Animator::WritePose()
{
    m_pose->BeginFrame();
    std::vector<engine::detail::LayerSample> samples;
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        const float weight = m_layerWeights[static_cast<std::size_t>(layer)];
        // The first layer is added whatever its stored weight, as the base for the others; above
        // it, a layer without positive weight is left out.
        if (layer > 0 && weight <= 0.0f) {
            continue;
        }
        // One buffer serves all layers, so it must be emptied or the previous layer's samples
        // would be added again.
        samples.clear();
        const engine::detail::AnimatorLayerPlayer& player = m_players[static_cast<std::size_t>(layer)];
        player.CollectSamples(samples);
        m_pose->AddLayer(GetTransform(), m_avatar.get(), player.Layer(), weight, layer == 0, samples);
    }
    m_pose->Apply();
}
