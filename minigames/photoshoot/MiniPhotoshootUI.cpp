/*
 * Switches the photoshoot's panels and runs the timed changes between them: the prompt that fades
 * into a mission, and the flash that leads to the poster. A part's active flag doubles as the
 * state, so repeated calls with the same value mostly do nothing. Each pose step starts with
 * SetPoseCTAText, which restores the prompt and lets SetMissionTip work again.
 */
#include "minigames/photoshoot/MiniPhotoshootUI.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Text.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"
#include "services/helpers/Util.h"

namespace {
constexpr Color ClearWhite{1.f, 1.f, 1.f, 0.f};
constexpr Color OpaqueWhite{1.f, 1.f, 1.f, 1.f};

// A missing part counts as hidden.
template <class T>
bool IsShown(const Handle<T>& part)
{
    return part && part->GetGameObject().IsActiveSelf();
}

// Shows or hides the part only when its state differs, so its enable and disable run once.
template <class T>
void SetShownWhenDiffers(const Handle<T>& part, bool shown)
{
    // The handle is tested first because IsShown gives false for a missing part, which would
    // differ from a request to show it and lead to a null access.
    if (part && IsShown(part) != shown) {
        part->GetGameObject().SetActive(shown);
    }
}
}  // namespace

// The back button stays hidden until OnSelectPoseUI shows it for the pose step.
void MiniPhotoshootUI::Start() { HandleWidgets::SetShown(m_backBtn, false); }

void MiniPhotoshootUI::SetDressUIActive(bool active) { SetShownWhenDiffers(m_Decorate, active); }

void MiniPhotoshootUI::SetPoseUIActive(bool active) { SetShownWhenDiffers(mPose, active); }

void MiniPhotoshootUI::SetPoseCTAText()
{
    if (!mPose) {
        return;
    }
    for (const Handle<Text>& text : {mPose->m_bounText, mPose->m_ctaText, mPose->m_poseText}) {
        if (text) {
            Tween::Kill(*text);  // a fade still running from the last pose step
        }
        HandleWidgets::SetShown(text, false);
    }
    if (mPose->m_poseText) {
        mPose->m_poseText->SetText(Util::ToUpper(PhotoshootPoseUI::PromptText));
        // SetMissionTip fades the prompt to zero alpha, so without this reset it would be active
        // but invisible in the next step.
        mPose->m_poseText->SetColor(OpaqueWhite);
    }
    HandleWidgets::SetShown(mPose->m_poseText, true);
}

void MiniPhotoshootUI::SetCharacrerRotUI(bool shown)
{
    if (mPose && mPose->m_rotImage && mPose->m_rotImage->IsActiveSelf() != shown) {
        mPose->SetCharacrerRot(shown);
    }
}

void MiniPhotoshootUI::OnSelectPoseUI(const MiniGame_Photoshoot::PoseList& list, std::function<void()> onNext, std::function<void()> onLast)
{
    HandleWidgets::SetShown(m_backBtn, true);
    if (mPose) {
        mPose->InitPose(list, std::move(onNext), std::move(onLast));
    }
}

void MiniPhotoshootUI::SetMissionTip(const std::string& text, const Color& color)
{
    // A visible accent text marks the mission as already revealed; SetPoseCTAText hides it again.
    if (!mPose || !mPose->m_bounText || IsShown(mPose->m_bounText)) {
        return;
    }
    mPose->m_bounText->SetColor(color);
    Text* prompt = mPose->m_poseText.Get();
    if (prompt != nullptr && prompt->GetGameObject().IsActiveSelf()) {
        // The text and color are captured by value because the references passed in may be gone
        // when the fade ends a second later.
        Tween::Color(*prompt, ClearWhite, TipFade).SetOwner(*this).OnComplete([this, text, color] { RevealMission(text, color); });
        return;
    }
    RevealMission(text, color);
}

void MiniPhotoshootUI::RevealMission(const std::string& text, const Color& color)
{
    if (!mPose || !mPose->m_bounText || !mPose->m_ctaText) {
        return;
    }
    Text& accent = *mPose->m_bounText;
    Text& mission = *mPose->m_ctaText;
    // Starts from the same hue with zero alpha, so the fade changes only the opacity and not the
    // tint.
    accent.SetColor(Color(color.r, color.g, color.b, 0.f));
    mission.SetColor(ClearWhite);
    accent.GetGameObject().SetActive(true);
    mission.GetGameObject().SetActive(true);
    mission.SetText(text);
    Tween::Color(accent, color, TipFade);
    Tween::Color(mission, OpaqueWhite, TipFade);
}

void MiniPhotoshootUI::SetUsePhotoUIEnable(bool enable)
{
    if (IsPosterUIShown() == enable) {
        return;
    }
    if (m_PhotflashAni) {
        m_PhotflashAni->Play(FlashState, 0, 0.f);
    }
    // Drops a switch still waiting under this owner, so two equal requests within 0.2 seconds lead
    // to one switch, timed from the second.
    Tween::Kill(*this);
    Tween::DelayedCall(*this, FlashToPoster, [this, enable] { SetPosterUseState(enable); });
}
