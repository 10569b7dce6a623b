/*
 * Steps the registered Animators and Animations once per animation phase, all with the same frame
 * delta. Components are held through handles, so the lists do not own them and dead entries are
 * dropped at the start of the next pass. Animators run before Animations.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine::detail {

namespace {

// Steps a snapshot of the live components, so components added or destroyed meanwhile are safe.
template <class T, class Step>
void StepAll(std::vector<Handle<T>>& components, const char* operation, Step step)
{
    std::erase_if(components, [](const Handle<T>& component) { return !component; });
    const std::vector<Handle<T>> snapshot = components;
    for (const Handle<T>& component : snapshot) {
        // The erase above only drops what was dead before the pass; an earlier step may since have
        // destroyed or disabled this one.
        if (!component || !component->IsActiveAndEnabled()) {
            continue;
        }
        // Caught per component, so one that throws is logged and the rest still step this frame.
        try {
            step(*component);
        } catch (const std::exception& error) {
            Log::Error(std::string(operation) + ": " + component->GetName() + ": " + error.what());
        }
    }
}

}  // namespace

AnimationSystem* AnimationSystem::Find() { return Engine::Exists() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr; }

// Duplicates are not filtered: a component added twice is stepped twice a frame.
void AnimationSystem::Add(Animator& animator) { m_animators.emplace_back(animator); }

void AnimationSystem::Add(Animation& animation) { m_animations.emplace_back(animation); }

void AnimationSystem::OnAnimation()
{
    const float deltaTime = Time::DeltaTime();
    StepAll(m_animators, "Animator->Update", [deltaTime](Animator& animator) { animator.Update(deltaTime); });
    // This snapshot is taken after the animators ran, so an Animation they add is stepped this
    // same frame, while an Animator added during its own pass waits for the next.
    StepAll(m_animations, "Animation->Update", [deltaTime](Animation& animation) { animation.Advance(deltaTime); });
}

}  // namespace engine::detail
