/*
 * Plays named clips by giving each its own state and stepping the enabled ones every animation
 * phase. AddClip creates the states, and Play and Stop only change their enabled flag and time.
 * Awake joins the animation system, after which Advance moves the states and writes the poses. An
 * enabled state is what counts as playing throughout.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

void Animation::Awake()
{
    if (auto* system = engine::detail::AnimationSystem::Find()) {
        system->Add(*this);
    }
}

// Checked at the next animation phase rather than here, so clips added right after the component
// count.
void Animation::OnEnable() { m_autoPlayDue = true; }

void Animation::AddClip(std::shared_ptr<AnimationClip> clip)
{
    if (!clip) {
        Log::Error("Animation->AddClip: no clip given on " + GetName());
        return;
    }
    // The name is copied before the clip is moved; within a single call the move could empty the
    // pointer first.
    std::string name = clip->GetName();
    AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name)
{
    if (!clip) {
        Log::Error("Animation->AddClip: no clip given for " + name + " on " + GetName());
        return;
    }
    auto state = std::make_unique<AnimationState>(name, std::move(clip));
    const auto existing = std::find_if(m_states.begin(), m_states.end(), [&](const auto& s) { return s->GetName() == name; });
    // A replacement takes the old state's slot, so the default clip keeps its place. The old state
    // is destroyed, so pointers to it from GetState become invalid.
    if (existing != m_states.end()) {
        *existing = std::move(state);
    } else {
        m_states.push_back(std::move(state));
    }
}

const AnimationState* Animation::GetState(std::string_view name) const
{
    const auto it = std::find_if(m_states.begin(), m_states.end(), [name](const auto& s) { return s->GetName() == name; });
    return it == m_states.end() ? nullptr : it->get();
}

AnimationState* Animation::GetState(std::string_view name)
{
    // The cast back is sound because the states are owned as non-const objects.
    return const_cast<AnimationState*>(std::as_const(*this).GetState(name));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const
{
    const AnimationState* state = GetState(name);
    return state != nullptr ? state->GetClip() : nullptr;
}

bool Animation::HasClip(std::string_view name) const { return GetState(name) != nullptr; }

std::shared_ptr<AnimationClip> Animation::GetDefaultClip() const
{
    return m_states.empty() ? nullptr : m_states.front()->GetClip();
}

bool Animation::Play(std::string_view name)
{
    AnimationState* state = GetState(name);
    if (state == nullptr) {
        Log::Warning("Animation->Play: no clip " + std::string(name) + " on " + GetName());
        return false;
    }
    for (const auto& other : m_states) {
        // The others are rewound as they are switched off, so each starts from its beginning when
        // next played.
        if (other.get() != state && other->IsEnabled()) {
            other->SetEnabled(false);
            other->Rewind();
        }
    }
    // A state already enabled keeps its time, which makes repeated Play calls harmless to a
    // running clip.
    if (!state->IsEnabled()) {
        state->Rewind();
        state->SetEnabled(true);
    }
    return true;
}

bool Animation::Play()
{
    if (m_states.empty()) {
        Log::Warning("Animation->Play: no clips on " + GetName());
        return false;
    }
    return Play(m_states.front()->GetName());
}

void Animation::Stop()
{
    for (const auto& state : m_states) {
        state->SetEnabled(false);
        state->Rewind();
    }
}

void Animation::Stop(std::string_view name)
{
    if (AnimationState* state = GetState(name)) {
        state->SetEnabled(false);
        state->Rewind();
    }
}

bool Animation::IsPlaying() const
{
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->IsEnabled(); });
}

bool Animation::IsPlaying(std::string_view name) const
{
    const AnimationState* state = GetState(name);
    return state != nullptr && state->IsEnabled();
}

void Animation::SampleState(const AnimationState& state)
{
    // The state's wrap mode is passed, not the clip's own, so the two may differ.
    state.GetClip()->SampleAnimation(GetGameObject(), state.GetTime(), state.GetWrapMode());
}

void Animation::Sample()
{
    // Times are left alone here; where several enabled states drive the same property, the later
    // one in the list is written last.
    for (const auto& state : m_states) {
        if (state->IsEnabled()) {
            SampleState(*state);
        }
    }
}

void Animation::Advance(float deltaTime)
{
    // The exchange clears the request whether or not it leads to playback, so one enable gives at
    // most one automatic start. A clip already playing by then is left to run.
    if (std::exchange(m_autoPlayDue, false) && m_playAutomatically && !IsPlaying()) {
        Play();
    }
    for (const auto& state : m_states) {
        if (!state->IsEnabled()) {
            continue;
        }
        const bool ended = state->Advance(deltaTime);
        // Sampling comes before the state is switched off, so a clip that ends this frame still
        // writes its final pose. Its time is not reset here; Play rewinds it on the next start.
        SampleState(*state);
        if (ended) {
            state->SetEnabled(false);
        }
    }
}
