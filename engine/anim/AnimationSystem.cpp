/*
 * Keeps handles to the Animators and Animations added to it and steps both lists once per
 * animation phase with the same frame delta.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/app/StepComponents.h"
#include "engine/time/Time.h"

namespace engine::detail {

AnimationSystem* AnimationSystem::Find() { return Engine::Exists() ? Engine::Current().GetSystem<AnimationSystem>() : nullptr; }

void AnimationSystem::Add(Animator& animator) { m_animators.emplace_back(animator); }

void AnimationSystem::Add(Animation& animation) { m_animations.emplace_back(animation); }

void AnimationSystem::OnAnimation()
{
    const float deltaTime = Time::DeltaTime();
    StepComponents(m_animators, "Animator->Update", [deltaTime](Animator& animator) { animator.Update(deltaTime); });
    // Runs after the animators, so where both drive the same property of an object, the
    // Animation's value is written last.
    StepComponents(m_animations, "Animation->Update", [deltaTime](Animation& animation) { animation.Advance(deltaTime); });
}

}  // namespace engine::detail
