/*
 * Plays the dancer's clips by item type and, for a pose, changes her animator's speed inside frame
 * windows. SetAnimation picks the clip and remembers the wanted name; SetMissionAniamtion then
 * arms the windows, and must follow it because it needs that name. From there Update checks the
 * current frame through WaitAnimSpeedChange until the watch is switched off. The animator's speed
 * is the shared result: m_PoseState grades by it.
 */
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

void MiniGame_Photoshoot_Ani_Character::InitAniClip(Animator& animator)
{
    m_GirlAni = {
        {EItemType::Cloth, {"ballet_clothes"}},
        {EItemType::Model, {"ballet_hair"}},
        {EItemType::Shoe_Equip, {"ballet_shoes"}},
        {EItemType::Photo_Pose, {IdleClip, "win_004", "win_006", "win_008", "win_012"}},
    };
    BindAnimator(animator);
}

void MiniGame_Photoshoot_Ani_Character::SetAnimation(EItemType type, bool immediate, const std::string& name)
{
    if (type != EItemType::Photo_Pose) {
        StopPoseMission();
    }
    ImediatlyPlay = immediate;
    // This is set before getGrilName reads it; an empty name clears the last one, so the type's
    // first clip plays.
    targetAniName = name.empty() ? std::nullopt : std::optional<std::string>(name);
    selectEItemType = type;
    SetSpeed(1.f);
    PlayFromStart(getGrilName(type));
}

void MiniGame_Photoshoot_Ani_Character::SetAnimation(MiniGame_Photoshoot::Step /*step*/) {}

void MiniGame_Photoshoot_Ani_Character::Update()
{
    if (m_WaitAnimaSpeed) {
        WaitAnimSpeedChange();
    }
}

void MiniGame_Photoshoot_Ani_Character::OnDisable() { StopPoseMission(); }

std::string MiniGame_Photoshoot_Ani_Character::getGrilName(EItemType type) const
{
    const auto clips = m_GirlAni.find(type);
    if (clips == m_GirlAni.end() || clips->second.empty()) {
        return defaultIdle;
    }
    if (targetAniName) {
        return GetListedName(clips->second, *targetAniName);
    }
    return clips->second.front();
}

bool MiniGame_Photoshoot_Ani_Character::getCurrentDefaultName() const { return CurrentClipName() == defaultIdle; }

bool MiniGame_Photoshoot_Ani_Character::IsPlayingClip(EItemType type) const { return CurrentClipName() != getGrilName(type); }

void MiniGame_Photoshoot_Ani_Character::SetDefaultAnimation()
{
    StopPoseMission();
    PlayFromStart(defaultIdle);
}

std::string MiniGame_Photoshoot_Ani_Character::GetListedName(const std::vector<std::string>& list, const std::string& name) const
{
    return std::find(list.begin(), list.end(), name) != list.end() ? name : defaultIdle;
}

void MiniGame_Photoshoot_Ani_Character::SetMissionAniamtion(EItemType type, const std::vector<Photoshoot_PoseAnimaItem>& windows)
{
    if (type != EItemType::Photo_Pose || !targetAniName) {
        return;
    }
    if (windows.empty()) {
        StopPoseMission();
        return;
    }
    // Restarting at 0 keeps the index inside the new list, which may be shorter than the last one.
    m_Move_Index = 0;
    m_PoseMisssins = windows;
    m_WaitAnimaSpeed = true;
}

void MiniGame_Photoshoot_Ani_Character::SetAniPause(bool pause)
{
    if (pause) {
        // Watching must stop here, because WaitAnimSpeedChange sets the speed back to 1 on each
        // frame and would end the pause. Unpausing does not start it again.
        m_WaitAnimaSpeed = false;
        SetSpeed(0.f);
    } else {
        SetSpeed(1.f);
    }
}

void MiniGame_Photoshoot_Ani_Character::StopPoseMission()
{
    m_WaitAnimaSpeed = false;
    m_Move_Index = 0;
    SetSpeed(1.f);
}

int MiniGame_Photoshoot_Ani_Character::getCurrentFrame() const
{
    if (!m_girlAnimator) {
        return 0;
    }
    const AnimatorStateInfo state = m_girlAnimator->GetCurrentAnimatorStateInfo(0);
    const std::vector<AnimatorClipInfo> clips = m_girlAnimator->GetCurrentAnimatorClipInfo(0);
    const float frameRate = clips.empty() || !clips.front().clip ? 0.f : clips.front().clip->GetFrameRate();
    const float frames = state.length * frameRate;
    if (frames <= 0.f) {
        return 0;
    }
    // The remainder drops completed loops: a 2 s clip at 30 frames per second has 60 frames, so a
    // normalizedTime of 1.25 gives 75 and then frame 15.
    return static_cast<int>(std::floor(std::fmod(state.normalizedTime * frames, frames)));
}

PhotoshootPoseUI::PoseState MiniGame_Photoshoot_Ani_Character::m_PoseState() const
{
    const float speed = m_girlAnimator ? m_girlAnimator->GetSpeed() : 1.f;
    return speed == 1.f ? PhotoshootPoseUI::PoseState::Ok : PhotoshootPoseUI::PoseState::Perfect;
}

void MiniGame_Photoshoot_Ani_Character::WaitAnimSpeedChange()
{
    if (m_PoseMisssins.empty()) {
        StopPoseMission();
        return;
    }
    m_PoseAnimSpeedData = m_PoseMisssins[static_cast<std::size_t>(m_Move_Index)];
    // Normal speed is restored before the test, so a window's speed lasts only while the frame
    // lies inside it.
    SetSpeed(1.f);
    const int frame = getCurrentFrame();
    if (frame <= 1) {
        m_Move_Index = 0;  // the pose looped: its first window is watched again from the next frame
    }
    if (frame >= m_PoseAnimSpeedData.m_from && frame <= m_PoseAnimSpeedData.m_to) {
        if (m_PoseAnimSpeedData.m_aniSpeed != 1.f) {
            SetSpeed(m_PoseAnimSpeedData.m_aniSpeed);
        }
    } else if (frame > m_PoseAnimSpeedData.m_to && m_Move_Index < static_cast<int>(m_PoseMisssins.size()) - 1) {
        // With windows 10 to 20 and 30 to 40, frame 21 moves on to the second. The last window is
        // never passed, so the index stays in range until the loop resets it.
        ++m_Move_Index;
    }
}

void MiniGame_Photoshoot_Ani_Character::SetSpeed(float speed)
{
    if (m_girlAnimator) {
        m_girlAnimator->SetSpeed(speed);
    }
}
