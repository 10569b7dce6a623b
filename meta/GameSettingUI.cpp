/*
 * Connects the settings buttons to the stored switches and keeps their marks in step. Start wires
 * the buttons and then draws the three marks from the stored state; a tap on a switch flips it,
 * applies it and redraws its mark by reading the switch back. The sound manager may be absent: a
 * tap on a sound switch then changes nothing and its mark shows ON. The automatic rate-us offer is
 * static and needs no screen.
 */
#include "meta/GameSettingUI.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "engine/ui/ButtonWiring.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/haptics/VibrationSwitch.h"
#include "services/sound/SoundManagerPlayer.h"

namespace {
// Shows the toggle's "ON" child when `on`, else its "OFF" child.
void ShowSwitch(const Handle<Button>& toggle, bool on)
{
    if (!toggle) {
        return;
    }
    Transform& t = toggle->GetTransform();
    // Each mark is looked up on its own, so a toggle that lacks one of them still updates the
    // other.
    if (Transform* onMark = t.Find("ON")) {
        onMark->GetGameObject().SetActive(on);
    }
    if (Transform* offMark = t.Find("OFF")) {
        offMark->GetGameObject().SetActive(!on);
    }
}

// Mutes or unmutes what the layer plays now; what it starts later follows the stored switch.
void ApplyMute(SoundManagerPlayer& sound, SoundType layer, bool mute)
{
    if (mute) {
        sound.MuteSound(layer);
    } else {
        sound.UnMuteSound(layer);
    }
}
}  // namespace

// A key that was never written reads as 0, so a new player still has the offer open.
bool GameSettingUI::RateUs() { return Prefs::GetInt(RATE_US, 0) == 0; }

// The stored number is the inverse of the argument: SetRateUs(false) writes 1, after which
// RateUs() returns false.
void GameSettingUI::SetRateUs(bool rateUs) { Prefs::SetInt(RATE_US, rateUs ? 0 : 1); }

void GameSettingUI::CheckAutoShowRateUsPop()
{
    LevelManager* levels = LevelManager::Instance();
    // The level must match exactly: at level 4 nothing is offered, even with RATE_US still 0.
    if (levels == nullptr || levels->CurLevel() != ShowRateUsLevel || !RateUs()) {
        return;
    }
    PublisherSdk::Instance().ShowRateUsPopup();
    // Recorded whatever the player does with the dialog, so playing level 3 again does not bring
    // it back.
    SetRateUs(false);
}

SoundManagerPlayer* GameSettingUI::m_SoundManagerPlayer() { return SoundManagerPlayer::Instance(); }

void GameSettingUI::Start()
{
    WireButton(BackBtn, *this, &GameSettingUI::OnBackButton);
    WireButton(BgBackBtn, *this, &GameSettingUI::OnBackButton);
    WireButton(RateUsBtn, *this, &GameSettingUI::OnRateUsBbutton);
    InitClickEvent();
    SetBgmMuteIcon();
    SetSFXMuteIcon();
    SetVibrationIcon();
}

void GameSettingUI::InitClickEvent()
{
    WireButton(BGM, *this, &GameSettingUI::OnBgmButton);
    WireButton(SFX, *this, &GameSettingUI::OnSfxButton);
    WireButton(VibrationBtn, *this, &GameSettingUI::OnVibrationButton);
}

void GameSettingUI::OnEnable()
{
    GameManager::QueueBackActionOf(*this, [this] { HandleBackAction(); });
}

void GameSettingUI::OnDisable()
{
    // Must stay paired with the queueing in OnEnable; a leftover action would let the back key act
    // on a screen that is already hidden.
    GameManager::DropBackActionOf(*this);
}

void GameSettingUI::OnBackButton() { GetGameObject().SetActive(false); }

void GameSettingUI::OnRateUsBbutton()
{
    Log::Info("ShowRateUsPopup");
    // Leaves RATE_US alone, so the automatic offer can still come after the player has used this
    // button.
    PublisherSdk::Instance().ShowRateUsButton();
}

void GameSettingUI::OnBgmButton()
{
    if (SoundManagerPlayer* sound = m_SoundManagerPlayer()) {
        // The switch is flipped first and then read back, so the playing layer follows the stored
        // value: from unmuted, one tap stores true and calls MuteSound.
        sound->SetIsBgmMute(!sound->IsBgmMute());
        ApplyMute(*sound, SoundType::BGM, sound->IsBgmMute());
    }
    SetBgmMuteIcon();
}

void GameSettingUI::OnSfxButton()
{
    if (SoundManagerPlayer* sound = m_SoundManagerPlayer()) {
        sound->SetIsSfxMute(!sound->IsSfxMute());
        ApplyMute(*sound, SoundType::SFX, sound->IsSfxMute());
    }
    SetSFXMuteIcon();
}

void GameSettingUI::OnVibrationButton()
{
    VibrationSwitch::SetIsVibrate(!VibrationSwitch::IsVibrate());
    SetVibrationIcon();
}

void GameSettingUI::SetBgmMuteIcon()
{
    SoundManagerPlayer* sound = m_SoundManagerPlayer();
    ShowSwitch(BGM, sound == nullptr || !sound->IsBgmMute());
}

void GameSettingUI::SetSFXMuteIcon()
{
    SoundManagerPlayer* sound = m_SoundManagerPlayer();
    ShowSwitch(SFX, sound == nullptr || !sound->IsSfxMute());
}

void GameSettingUI::SetVibrationIcon() { ShowSwitch(VibrationBtn, VibrationSwitch::IsVibrate()); }
