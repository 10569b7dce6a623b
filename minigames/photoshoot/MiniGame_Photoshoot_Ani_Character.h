#pragma once
#include "minigames/photoshoot/MiniGame_Photoshoot_AnimTransition.h"
#include "minigames/photoshoot/Photoshoot_PoseAnimaItem.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The dancer's driver: a reaction clip per dress type, her idle and the poses; while a pose plays
// with mission windows it sets the animator's speed to each window's speed inside the window and
// to 1 outside, and a photo taken at a window's speed is Perfect.
class MiniGame_Photoshoot_Ani_Character : public MiniGame_Photoshoot_AnimTransition {
public:
    static inline const std::string IdleClip = "ballet_idle";

    MiniGame_Photoshoot_Ani_Character() { defaultIdle = IdleClip; }

    void InitAniClip(Animator& animator) override;
    // Plays the clip of `type` (by `name` for a pose) from its start at speed 1. Any type but a
    // pose ends the pose's windows.
    void SetAnimation(EItemType type, bool immediate, const std::string& name) override;
    void SetAnimation(MiniGame_Photoshoot::Step step) override;

    void Update() override;
    void OnDisable() override;

    // The clip of `type`: the default for a type without clips, the asked-for name when the
    // type's list holds it (else the default), or the first of the list.
    [[nodiscard]] std::string getGrilName(EItemType type) const;
    [[nodiscard]] bool getCurrentDefaultName() const;
    // True while the clip of `type` is NOT the one showing.
    [[nodiscard]] bool IsPlayingClip(EItemType type) const;
    void SetDefaultAnimation();
    [[nodiscard]] std::string GetListedName(const std::vector<std::string>& list, const std::string& name) const;

    // The pose's speed windows; none plays the pose at speed 1 throughout.
    void SetMissionAniamtion(EItemType type, const std::vector<Photoshoot_PoseAnimaItem>& windows);
    // True freezes her and stops the windows; false plays on at speed 1.
    void SetAniPause(bool pause);
    // Stops watching the windows, forgets the current one and plays at speed 1.
    void StopPoseMission();
    // The frame of the playing clip within its current loop.
    [[nodiscard]] int getCurrentFrame() const;
    [[nodiscard]] PhotoshootPoseUI::PoseState m_PoseState() const;

    [[nodiscard]] bool IsWatchingWindows() const { return m_WaitAnimaSpeed; }
    [[nodiscard]] int MoveIndex() const { return m_Move_Index; }

    std::map<EItemType, std::vector<std::string>> m_GirlAni;
    EItemType selectEItemType = EItemType::Photo_Pose;
    std::optional<std::string> targetAniName;

private:
    void WaitAnimSpeedChange();
    void SetSpeed(float speed);

    std::vector<Photoshoot_PoseAnimaItem> m_PoseMisssins;
    int m_Move_Index = 0;
    Photoshoot_PoseAnimaItem m_PoseAnimSpeedData;
    bool m_WaitAnimaSpeed = false;
};
