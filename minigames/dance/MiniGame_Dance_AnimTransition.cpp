/*
 * Keeps the dance clips flowing: near a clip's end it asks the game for a different clip, and once
 * per entry it announces the next circle early enough to close as the clip ends.
 */
#include "minigames/dance/MiniGame_Dance_AnimTransition.h"

#include "engine/anim/Animator.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/dance/MiniGame_Dance.h"

void MiniGame_Dance_AnimTransition::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/)
{
    m_sendEvent = false;
}

void MiniGame_Dance_AnimTransition::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int /*layer*/)
{
    MiniGame_Dance* dance = MiniGame_Dance::Instance();
    if (dance == nullptr) {
        return;
    }
    if (state.normalizedTime >= EndNormalizedTime) {
        const std::string next = dance->GetNextPlayAnimName(dance->CurrentAnimName());
        animator.Play(next);
        dance->SetCurrentAnimName(next);
    }
    // The right side is the time left in seconds. For a 2 s clip and a 0.5 s closing time, the
    // event goes out at normalized time 0.75.
    if (!m_sendEvent && dance->Config().m_radiusCloseTime >= state.length * (1.f - state.normalizedTime)) {
        m_sendEvent = true;
        GlobalEvent::DispatchEvent(MiniGame_Dance::DANCE_TRIGGER);
    }
}
