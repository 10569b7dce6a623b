#pragma once
#include <memory>
#include <string>
#include <string_view>

class AnimationClip;

// What a layer is playing. normalizedTime counts whole plays: 2.5 is half way through the third
// loop; a state that does not loop holds its end pose while the count goes on past 1.
struct AnimatorStateInfo {
    std::string name;             // empty when the layer plays nothing
    float normalizedTime = 0.0f;
    float length = 0.0f;          // seconds of one play at speed 1
    float speed = 1.0f;           // the state's own speed

    [[nodiscard]] bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

// One clip of a layer's current state with its blend weight.
struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 0.0f;
};
