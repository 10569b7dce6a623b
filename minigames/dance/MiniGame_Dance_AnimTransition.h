#pragma once
#include "engine/anim/AnimatorStateBehaviour.h"

#include <string>

// On a dance state of the rhythm dance's controller: at the end of the state the next dance clip
// plays at once, and once per state, when the state has no more time left than a circle takes to
// shrink, a circle is asked for ("DanceTrigger"), so it closes as the clip ends.
class MiniGame_Dance_AnimTransition : public AnimatorStateBehaviour {
public:
    static inline const std::string TYPE_NAME = "MiniGame_Dance_AnimTransition";
    static constexpr float EndNormalizedTime = 0.99f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    bool m_sendEvent = false;
};
