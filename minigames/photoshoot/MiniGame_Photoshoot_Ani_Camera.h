#pragma once
#include "minigames/photoshoot/MiniGame_Photoshoot_AnimTransition.h"

#include <map>
#include <string>
#include <vector>

// The camera rig's driver: a clip per step, picked at random from the step's list; a step
// without clips plays "empty". Every camera clip counts as immediate, so it always yields.
class MiniGame_Photoshoot_Ani_Camera : public MiniGame_Photoshoot_AnimTransition {
public:
    static inline const std::string EmptyClip = "empty";

    MiniGame_Photoshoot_Ani_Camera() { defaultIdle = EmptyClip; }

    void InitAniClip(Animator& animator) override;
    void SetAnimation(EItemType type, bool immediate, const std::string& name) override;
    void SetAnimation(MiniGame_Photoshoot::Step step) override;

    [[nodiscard]] std::string getGrilName(MiniGame_Photoshoot::Step step) const;
    void SetDefaultAnim();

    std::map<MiniGame_Photoshoot::Step, std::vector<std::string>> m_CameraAni;
    MiniGame_Photoshoot::Step selectEItemType = MiniGame_Photoshoot::Step::SelectOutfit;
};
