#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "services/config/ConfigEnums.h"

#include <memory>
#include <string>

class Animator;
class AnimatorController;

// Drives one animator of the photoshoot: maps a request to a clip, plays it from its start on the
// first layer, and says whether a new clip may start now, so the photoshoot can hold taps back.
class MiniGame_Photoshoot_AnimTransition : public Component {
public:
    static constexpr float CanPlayShare = 0.8f;

    virtual void InitAniClip(Animator& animator) = 0;
    virtual void SetAnimation(EItemType type, bool immediate, const std::string& name) = 0;
    virtual void SetAnimation(MiniGame_Photoshoot::Step step) = 0;
    // Whether the running clip is far enough along: its normalised time against 0.8 times its
    // length in seconds (an immediate or default clip counts as length 0, so it always yields).
    [[nodiscard]] virtual bool IsCanPlay() const;
    // Seconds of `clip`; 0 for the default clip and after an immediate request.
    [[nodiscard]] virtual float getAnimClipLength(const std::string& clip) const;

    // The name of the first layer's current clip; empty when it plays none.
    [[nodiscard]] std::string CurrentClipName() const;

    std::shared_ptr<AnimatorController> m_RunAni;
    Handle<Animator> m_girlAnimator;
    std::string defaultIdle;
    bool ImediatlyPlay = false;

protected:
    // Keeps the animator and gives it m_RunAni.
    void BindAnimator(Animator& animator);
    void PlayFromStart(const std::string& clip);
};
