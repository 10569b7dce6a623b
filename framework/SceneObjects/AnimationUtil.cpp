/*
 * Poses an object at a chosen time straight away, through either of two animation systems. The
 * Animation path looks up a play state, starts it, moves it to the time and samples it; the
 * Animator path plays a state on layer 0 and then forces an update.
 */
#include "framework/SceneObjects/AnimationUtil.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

#include <string>

namespace Nuvo::Core::AnimationUtil {

AnimationState* GetAnimState(Animation& animation, std::string_view clipName)
{
    if (!clipName.empty()) {
        return animation.GetState(clipName);
    }
    const auto clip = animation.GetDefaultClip();
    return clip ? animation.GetState(clip->GetName()) : nullptr;
}

void Sample(Animation& animation, float time, std::string_view clipName, bool normalized)
{
    AnimationState* state = GetAnimState(animation, clipName);
    if (state == nullptr) {
        return;
    }
    const std::string name = state->GetName();
    // Play comes before the time is set, so the requested time is the one in force when the pose
    // is sampled.
    animation.Play(name);
    if (normalized) {
        state->SetNormalizedTime(time);
    } else {
        state->SetTime(time);
    }
    // Enabled just for the sampling call; the state is left disabled afterwards.
    state->SetEnabled(true);
    animation.Sample();
    state->SetEnabled(false);
}

void Sample(Animator& animator, float time, std::string_view stateName, bool normalized)
{
    if (normalized) {
        animator.Play(stateName, 0, time);
    } else {
        animator.PlayInFixedTime(stateName, 0, time);
    }
    // A zero step evaluates the pose without moving past the requested time.
    animator.Update(0.f);
}

}  // namespace Nuvo::Core::AnimationUtil
