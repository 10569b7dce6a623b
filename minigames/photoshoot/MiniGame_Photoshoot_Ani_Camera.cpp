/*
 * Starts a camera clip for each step by looking up the step's list in m_CameraAni and passing the
 * chosen name to PlayFromStart.
 */
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Camera.h"

#include "engine/core/Random.h"

void MiniGame_Photoshoot_Ani_Camera::InitAniClip(Animator& animator)
{
    // Lists filled before this call are dropped, so a step plays the idle clip unless its list is
    // filled afterwards.
    m_CameraAni.clear();
    BindAnimator(animator);
}

void MiniGame_Photoshoot_Ani_Camera::SetAnimation(EItemType /*type*/, bool /*immediate*/, const std::string& /*name*/) {}

void MiniGame_Photoshoot_Ani_Camera::SetAnimation(MiniGame_Photoshoot::Step step)
{
    ImediatlyPlay = true;
    selectEItemType = step;
    PlayFromStart(getGrilName(step));
}

std::string MiniGame_Photoshoot_Ani_Camera::getGrilName(MiniGame_Photoshoot::Step step) const
{
    const auto clips = m_CameraAni.find(step);
    if (clips == m_CameraAni.end() || clips->second.empty()) {
        return defaultIdle;
    }
    return clips->second[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips->second.size())))];
}

void MiniGame_Photoshoot_Ani_Camera::SetDefaultAnim() { PlayFromStart(defaultIdle); }
