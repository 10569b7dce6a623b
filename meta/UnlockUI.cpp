/*
 * Runs one showing of the unlock popup, from filling the bar to reporting the end. Init stores the
 * row, wires the buttons and calls Refresh, which shows the item and starts ShowAnim; that routine
 * either finishes by itself or reveals one pair of buttons. The button handlers pass through
 * m_clicked, so one choice counts per showing, then update the player's items and end in Finish.
 * Init resets both m_clicked and m_finished, which lets the same popup be shown again.
 */
#include "meta/UnlockUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "meta/UnlockItemView.h"
#include "services/ads/AdsHelper.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

namespace {
// The percentage's integer part; the small lift keeps 0.29 from reading 28 %.
std::string Percent(float progress) { return std::to_string(static_cast<int>(progress * 100.f + 1e-3f)) + "%"; }
}  // namespace

void UnlockUI::Init(const LevelFunnels_Data& row, std::function<void()> onFinished)
{
    // The row is copied, so the caller's own need not outlive this call.
    data = row;
    callback = std::move(onFinished);
    m_clicked.Reset();
    m_finished = false;
    if (m_earnButton) {
        m_earnButton->OnRewardAdsSuccess = [this] { OnEarnButtonSuccess(); };
    }
    WireButton(m_noThanksButton, *this, &UnlockUI::OnNoThanksButton);
    WireButton(m_putOnButton, *this, &UnlockUI::OnPutOnButton);
    WireButton(m_laterButton, *this, &UnlockUI::OnLaterButton);
    HideButtons();
    HandleWidgets::SetShown(m_progress, true);
    // Comes last because Refresh may finish at once when the item can't be found, and the callback
    // then runs before Init returns.
    Refresh();
}

void UnlockUI::Refresh()
{
    HandleWidgets::SetShown(light, false);
    if (data.unlockItemsId.empty()) {
        Log::Error(Format("UnlockUI->Refresh: level {0} lists no item to unlock; the popup closes", data.level));
        Finish();
        return;
    }
    const Items_Data* item = ItemManager::Instance()->GetItemDataById(data.unlockItemsId.front());
    if (item == nullptr) {
        Log::Error(Format("UnlockUI->Refresh: no item {0} in \"Items\"; the popup closes", data.unlockItemsId.front()));
        Finish();
        return;
    }
    // The cover gets the mask picture and the image beneath it the real icon. The members keep a
    // share in both sprites while they are on screen.
    m_iconCover = UnlockItemView::ShowIcon(rewardIcon, item->mask_unlock_icon_path);
    m_icon = UnlockItemView::ShowIcon(rewardIconGrey, item->unlock_icon_path);
    const std::string name = UnlockItemView::GetItemName(m_categories, *item);
    HandleWidgets::SetText(m_textItem, name);
    HandleWidgets::SetText(m_textItemShadow, name);
    StartRoutine(ShowAnim());
}

void UnlockUI::ShowProgress(float progress)
{
    if (prog) {
        prog->SetFillAmount(progress);
    }
    // The two fills mirror each other: at 0.3 the bar is 30 % full and the cover still hides 70 %
    // of the icon.
    if (rewardIcon) {
        rewardIcon->SetFillAmount(1.f - progress);
    }
}

Routine UnlockUI::ShowAnim()
{
    const float to = data.totalProgress;
    // The row holds the end value and the gain: a total of 0.6 with 0.2 added fills from 0.4 to
    // 0.6.
    const float from = data.totalProgress - data.additionalProgress;
    ShowProgress(from);
    if (prog) {
        Tween::Value(*prog, from, to, FillTime, [this](float progress) {
            ShowProgress(progress);
            HandleWidgets::SetText(progText, Percent(progress));
            if (progText && progText_shadow) {
                progText_shadow->SetText(progText->GetText());
            }
        }).SetEase(Ease::Linear);
    }
    const bool fade = to >= 1.f;
    // The fill isn't awaited, so this second counts from its start: the bar moves for 0.5 s and
    // then rests for 0.5 s.
    co_await WaitSeconds(FilledWait);
    // Below full there is nothing to choose, so the popup ends by itself 0.3 s later with its
    // buttons still hidden.
    if (!Math::Approximately(to, 1.f)) {
        Tween::DelayedCall(*this, NotFullCallbackDelay, [this] { Finish(); });
        co_return;
    }
    HandleWidgets::SetShown(m_progress, true);
    HandleWidgets::SetShown(light, true);
    co_await WaitSeconds(GlowWait);
    if (!fade) {
        ShowEarnAndTanksBtn();
        co_return;
    }
    if (progText) {
        const Tween fadeOut = Tween::Value(*progText, 1.f, 0.f, TextFadeTime, [this](float alpha) {
            progText->SetColor(Color(1.f, 1.f, 1.f, alpha));
            if (progText_shadow) {
                progText_shadow->SetColor(Color(1.f, 1.f, 1.f, progText_shadow->GetColor().a * alpha));
            }
        }).SetEase(Ease::Linear);
        // The buttons wait until the percentage has faded out.
        co_await fadeOut;
    }
    LevelManager* levels = LevelManager::Instance();
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // This is the manager's current row, which needn't be the one in data. Without a manager there
    // is no row, and the level alone decides.
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    const int level = levels != nullptr ? levels->CurLevel() : data.level;
    // The free pair appears up to and including UnlockUINoRvLevel, or when the current row asks
    // for it; otherwise the item is offered for a video.
    if (level <= LevelManager::UnlockUINoRvLevel || (row && row->unlock_no_rv)) {
        ShowPutOnAndLaterBtn();
    } else {
        ShowEarnAndTanksBtn();
    }
}

void UnlockUI::ShowEarnAndTanksBtn()
{
    HandleWidgets::SetShown(m_earnButton, true);
    HandleWidgets::SetShown(m_noThanksButton, true);
}

void UnlockUI::ShowPutOnAndLaterBtn()
{
    HandleWidgets::SetShown(m_putOnButton, true);
    HandleWidgets::SetShown(m_laterButton, true);
}

void UnlockUI::HideButtons()
{
    HandleWidgets::SetShown(m_earnButton, false);
    HandleWidgets::SetShown(m_noThanksButton, false);
    HandleWidgets::SetShown(m_putOnButton, false);
    HandleWidgets::SetShown(m_laterButton, false);
}

void UnlockUI::OnEarnButtonSuccess()
{
    if (!m_clicked.Take()) {
        return;
    }
    Earn();
    AdsHelper::m_ignoreInterstitial = true;
}

void UnlockUI::OnPutOnButton()
{
    if (m_clicked.Take()) {
        PutOn();
    }
}

void UnlockUI::OnLaterButton()
{
    if (!m_clicked.Take()) {
        return;
    }
    // Unlocks the items without selecting one, which is how this choice differs from PutOn.
    PlayerDataMgr::Instance()->UnlockItems(data.unlockItemsId, false);
    Finish();
}

void UnlockUI::OnNoThanksButton()
{
    if (!m_clicked.Take()) {
        return;
    }
    // The items are cached instead of unlocked.
    PlayerDataMgr::Instance()->CacheUnlockItems(data.unlockItemsId);
    Finish();
}

void UnlockUI::Earn()
{
    PlayerDataMgr::Instance()->UnlockItems(data.unlockItemsId, false);
    Tween::Kill(GetGameObject());
    HideButtons();
    PutOn();
}

void UnlockUI::PutOn()
{
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // Earn has already unlocked the items when it gets here, but OnPutOnButton comes straight to
    // this call.
    player.UnlockItems(data.unlockItemsId, false);
    if (!data.unlockItemsId.empty()) {
        // A row may list several items: all of them are unlocked, but the first is the one
        // selected.
        player.SetSelectedItem(data.unlockItemsId.front());
    }
    Finish();
}

void UnlockUI::Finish()
{
    if (m_finished) {
        return;
    }
    // Set before the callback runs, so a call back into Finish from there does nothing.
    m_finished = true;
    // Calling a copy keeps the function alive even if it starts a new showing through Init, which
    // replaces the member.
    if (auto done = callback) {
        done();
    }
}
