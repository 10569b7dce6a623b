#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class GameObject;
class Image;
class RectTransform;
class Text;

// One row of the leaderboard: a rival, the player ("YOU") or the gift row, with medals for the
// first three ranks.
class LeaboardBarItem : public Component {
public:
    void RefresRankUi(int rank, const std::string& name, const std::string& stars);
    void RefresRewardUi(int rank, const std::string& name);
    void SetRankingImage(int rank);
    // Enabling lifts the bar a little; disabling sets it down and celebrates.
    void SetPlayerBarEffect(bool enable);
    void PlayCelebrateParticle();
    void PlayFadeShow();  // the name and rank grow from nothing
    void PlayFadeHide();  // the name and rank shrink to nothing

    Handle<RectTransform> m_rect;
    Handle<Text> m_rank;
    Handle<Text> m_name;
    Handle<Text> m_star;
    Handle<GameObject> m_celebrate;  // the celebration burst
    Handle<Image> m_defaultBg;
    Handle<Image> m_rewardBg;
    Handle<Image> m_fristImages;   // medal of rank 1
    Handle<Image> m_secordImages;  // medal of rank 2
    Handle<Image> m_thirdImages;   // medal of rank 3
    Handle<Image> m_reward;
    Handle<Image> m_LightRayImage;  // optional
    Handle<GameObject> m_medal;     // holds the three medals

private:
    void ScaleLabels(bool show);
};
