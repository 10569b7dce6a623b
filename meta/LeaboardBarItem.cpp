/*
 * Switches one leaderboard bar between a rank row and a gift row and runs its animations. Both
 * refresh methods set the backgrounds, stars, medals and reward explicitly, so a reused bar keeps
 * no such part of the other kind, and both end in SetRankingImage, which chooses between number
 * and medal. The effects are tweens that go on after the call has returned.
 */
#include "meta/LeaboardBarItem.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/helpers/VantelTool.h"

namespace {
constexpr float FadeSeconds = 0.5f;
constexpr float LiftSeconds = 0.2f;
constexpr float SettleSeconds = 0.1f;
constexpr float LightRayDelay = 0.5f;
}  // namespace

void LeaboardBarItem::RefresRankUi(int rank, const std::string& name, const std::string& stars)
{
    HandleWidgets::SetShown(m_star, true);
    HandleWidgets::SetShown(m_defaultBg, true);
    // A bar that showed the gift row hid its medals; a rank row may need them again.
    HandleWidgets::SetShown(m_medal, true);
    HandleWidgets::SetShown(m_reward, false);
    HandleWidgets::SetShown(m_rewardBg, false);
    HandleWidgets::SetText(m_rank, std::to_string(rank));
    HandleWidgets::SetText(m_name, name);
    HandleWidgets::SetText(m_star, stars);
    SetRankingImage(rank);
}

void LeaboardBarItem::RefresRewardUi(int rank, const std::string& name)
{
    HandleWidgets::SetShown(m_rewardBg, true);
    HandleWidgets::SetShown(m_reward, true);
    HandleWidgets::SetShown(m_defaultBg, false);
    HandleWidgets::SetShown(m_star, false);
    HandleWidgets::SetShown(m_medal, false);
    HandleWidgets::SetText(m_rank, std::to_string(rank));
    HandleWidgets::SetText(m_name, name);
    const Color white(1.f, 1.f, 1.f, 1.f);
    for (const Handle<Text>& label : {m_rank, m_name}) {
        if (label) {
            label->SetColor(white);
        }
    }
    SetRankingImage(rank);
}

void LeaboardBarItem::SetRankingImage(int rank)
{
    // The number is for rank 4 and beyond: rank 2 hides it and shows m_secordImages, rank 4 shows
    // the number and no medal. A rank of 0 shows neither.
    HandleWidgets::SetShown(m_rank, rank > 3);
    HandleWidgets::SetShown(m_fristImages, rank == 1);
    HandleWidgets::SetShown(m_secordImages, rank == 2);
    HandleWidgets::SetShown(m_thirdImages, rank == 3);
}

void LeaboardBarItem::SetPlayerBarEffect(bool enable)
{
    // Both directions first grow the bar to 1.1 in 0.2 s and then settle it in 0.1 s, to 1.05 when
    // enabling and to 1 when disabling. The celebration hangs on the second tween, so it starts
    // about 0.3 s after the call. The flag is captured by value because the callback runs later.
    Tween::Scale(GetTransform(), 1.1f, LiftSeconds).SetEase(Ease::InOutQuad).OnComplete([this, enable] {
        Tween settle = Tween::Scale(GetTransform(), enable ? 1.05f : 1.f, SettleSeconds);
        if (!enable) {
            settle.OnComplete([this] { PlayCelebrateParticle(); });
        }
    });
}

void LeaboardBarItem::PlayCelebrateParticle()
{
    HandleWidgets::SetShown(m_celebrate, true);
    VantelTool::PlayParticle(m_celebrate.Get());
    // The light ray follows 0.5 s after the burst; without the image no call is scheduled.
    if (m_LightRayImage) {
        Tween::DelayedCall(*this, LightRayDelay, [this] { HandleWidgets::SetShown(m_LightRayImage, true); });
    }
}

void LeaboardBarItem::PlayFadeShow() { ScaleLabels(true); }

void LeaboardBarItem::PlayFadeHide() { ScaleLabels(false); }

void LeaboardBarItem::ScaleLabels(bool show)
{
    for (const Handle<Text>& label : {m_name, m_rank}) {
        if (!label) {
            continue;
        }
        // Showing starts from zero whatever the scale was before. Hiding starts from the current
        // scale, so labels already at zero stay there.
        if (show) {
            label->GetTransform().SetLocalScale(Vector3(0.f));
        }
        Tween::Scale(label->GetTransform(), show ? 1.f : 0.f, FadeSeconds);
    }
}
