/*
 * Starts clips on the first layer of a bound animator and measures the one now showing. The
 * readiness check goes from the clip's name on layer 0 to its length, so it describes what the
 * animator shows now, not what was last asked for. Playing does nothing while no animator is
 * bound.
 */
#include "minigames/photoshoot/MiniGame_Photoshoot_AnimTransition.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimationClip.h"
#include "services/helpers/Util.h"

bool MiniGame_Photoshoot_AnimTransition::IsCanPlay() const
{
    // With no animator there is no running clip to wait for, so a request is not held back.
    if (!m_girlAnimator) {
        return true;
    }
    const AnimatorStateInfo state = m_girlAnimator->GetCurrentAnimatorStateInfo(0);
    return state.normalizedTime >= CanPlayShare * getAnimClipLength(CurrentClipName());
}

float MiniGame_Photoshoot_AnimTransition::getAnimClipLength(const std::string& clip) const
{
    if (clip == defaultIdle || ImediatlyPlay) {
        return 0.f;
    }
    return Util::animClipLength(m_girlAnimator.Get(), clip);
}

std::string MiniGame_Photoshoot_AnimTransition::CurrentClipName() const
{
    if (!m_girlAnimator) {
        return {};
    }
    const std::vector<AnimatorClipInfo> clips = m_girlAnimator->GetCurrentAnimatorClipInfo(0);
    return clips.empty() || !clips.front().clip ? std::string() : clips.front().clip->GetName();
}

void MiniGame_Photoshoot_AnimTransition::BindAnimator(Animator& animator)
{
    m_girlAnimator = Handle<Animator>(animator);
    if (m_RunAni) {
        animator.SetController(m_RunAni);
    }
}

void MiniGame_Photoshoot_AnimTransition::PlayFromStart(const std::string& clip)
{
    if (m_girlAnimator) {
        m_girlAnimator->Play(clip, 0, 0.f);
    }
}
