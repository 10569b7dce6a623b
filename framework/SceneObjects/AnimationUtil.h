#pragma once
#include <string_view>

class Animation;
class AnimationState;
class Animator;

namespace Nuvo::Core {

// Sampling animations at a chosen time, so an object takes a clip's pose at once.
namespace AnimationUtil {

// The play state of the named clip, or of the default clip for an empty name; null when absent.
[[nodiscard]] AnimationState* GetAnimState(Animation& animation, std::string_view clipName = {});
// Poses the object at `time` of the clip (a 0..1 fraction when normalized, else seconds); nothing
// when there is no such clip.
void Sample(Animation& animation, float time, std::string_view clipName = {}, bool normalized = false);
// Plays the state on layer 0 at `time` (normalised, else seconds) and applies the pose at once.
void Sample(Animator& animator, float time, std::string_view stateName, bool normalized = false);

}  // namespace AnimationUtil

// The same operations, for calls written on the animation's side.
namespace AnimationExtensions = AnimationUtil;

}  // namespace Nuvo::Core
