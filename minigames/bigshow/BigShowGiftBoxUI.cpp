/*
 * Plays the gift box as one routine, started each time the panel is enabled. OpenBox waits for the
 * open tap, shows a page for each reward id, then a page with the level's coins, pays them and
 * switches the panel off. The button handlers only raise flags and hide their button; the routine
 * polls those flags, so each flag has to be lowered before the wait that uses it. Pages share the
 * same icon and labels, which are cleared between uses. The finale waits for the panel to go
 * inactive, so closing it is what lets the show move on.
 */
#include "minigames/bigshow/BigShowGiftBoxUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "meta/CurrencyUI.h"
#include "meta/UnlockItemView.h"
#include "services/config/Items.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

namespace {
void SetAlpha(const Handle<Text>& text, float alpha)
{
    if (text) {
        Color color = text->GetColor();
        color.a = alpha;
        text->SetColor(color);
    }
}

// White as well as clear, so a tint from the last page does not carry over into the next one.
void SetClearWhite(const Handle<Image>& image)
{
    if (image) {
        image->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    }
}
}  // namespace

void BigShowGiftBoxUI::Start()
{
    WireButton(m_openButton, *this, &BigShowGiftBoxUI::HandleBoxOpenSuccess);
    WireButton(m_nextButton, *this, &BigShowGiftBoxUI::HandleNextButton);
}

void BigShowGiftBoxUI::OnEnable() { StartRoutine(OpenBox()); }

// Hiding the button along with raising the flag allows one tap for each showing.
void BigShowGiftBoxUI::HandleBoxOpenSuccess()
{
    m_contine = true;
    HandleWidgets::SetShown(m_openButton, false);
}

// Serves the reward pages and the coin page alike; whichever is waiting on m_next goes on.
void BigShowGiftBoxUI::HandleNextButton()
{
    m_next = true;
    HandleWidgets::SetShown(m_nextButton, false);
}

void BigShowGiftBoxUI::HandleOpenEnd() { GetGameObject().SetActive(false); }

void BigShowGiftBoxUI::SetTextColor(float alpha)
{
    SetAlpha(m_itemName, alpha);
    // The shadow fades in step with the name at 0.36 of its strength: an alpha of 0.5 gives the
    // shadow 0.18.
    SetAlpha(m_itemNameShadow, ShadowAlpha * alpha);
}

std::string BigShowGiftBoxUI::GetCategoryName(EItemType itemType) const { return UnlockItemView::GetCategoryName(m_categories, itemType); }

void BigShowGiftBoxUI::ClearPage()
{
    SetClearWhite(m_icon);
    SetClearWhite(m_currencyIcon);
    SetTextColor(0.f);
}

void BigShowGiftBoxUI::SetIconAlpha(float alpha)
{
    if (m_icon) {
        Color color = m_icon->GetColor();
        color.a = alpha;
        m_icon->SetColor(color);
    }
}

void BigShowGiftBoxUI::SetNames(const std::string& name)
{
    HandleWidgets::SetText(m_itemName, name);
    HandleWidgets::SetText(m_itemNameShadow, name);
}

Routine BigShowGiftBoxUI::OpenBox()
{
    HandleWidgets::SetShown(m_nextButton, false);
    // A tap from an earlier showing would otherwise open the box without waiting.
    m_contine = false;
    if (m_group) {
        // Hides the coin page, which the end of an earlier showing leaves fully visible.
        m_group->SetAlpha(0.f);
    }
    SetTextColor(0.f);
    co_await WaitSeconds(OpeningWait);

    HandleWidgets::SetShown(m_openButton, true);
    co_await WaitUntil([this] { return m_contine; });
    if (m_boxAnimator) {
        m_boxAnimator->SetTrigger(OpenTrigger);
    }
    ClearPage();
    co_await WaitSeconds(OpenAnimationSeconds);

    // A copy, because the loop is suspended while pages are up and the public list could be
    // replaced in that time, which would invalidate the iteration.
    const std::vector<int> ids = m_rewardIds;
    for (const int id : ids) {
        co_await ShowRewardPage(id);
    }

    co_await WaitSeconds(PageWait);
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetLevelFunnelsByLevel(LevelManager::CurLevelOr(0)) : std::nullopt;
    // With no funnel manager or no row for the level, the page shows 0 and the rest runs as usual.
    const int coins = row ? row->level_coin : 0;
    SetNames("");
    HandleWidgets::SetText(m_currency, std::to_string(coins));
    Tween::Value(GetGameObject(), 0.f, 1.f, FadeSeconds, [this](float value) {
        if (m_currencyIcon) {
            // Takes the reward icon's colour, which ClearPage has left white, and replaces only
            // the alpha.
            Color color = m_icon ? m_icon->GetColor() : Color{1.f, 1.f, 1.f, 1.f};
            color.a = value;
            m_currencyIcon->SetColor(color);
        }
        if (m_group) {
            m_group->SetAlpha(value);
        }
    }).SetEase(Ease::InOutSine);
    co_await WaitSeconds(FadeSeconds);

    // The tap that closed the last reward page left this flag raised; without the reset the coins
    // would be paid before the player taps.
    m_next = false;
    HandleWidgets::SetShown(m_nextButton, true);
    co_await WaitUntil([this] { return m_next; });
    if (CurrencyUI* display = CurrencyUI::Instance()) {
        display->AddCurrency(coins);
    } else {
        Log::Warning("BigShowGiftBoxUI->OpenBox: no coin display to pay " + std::to_string(coins));
    }
    // Holds the panel open for 3 more seconds, and with it the coin display, which the finale
    // hides once the panel closes.
    co_await WaitSeconds(CoinsLandSeconds);
    HandleOpenEnd();
}

// A reward the item table no longer knows gets no page and is not unlocked.
Routine BigShowGiftBoxUI::ShowRewardPage(int id)
{
    m_canNext = false;
    // Lowered for every reward, so one tap turns one page: three known rewards take three taps.
    m_next = false;
    co_await WaitSeconds(PageWait);
    const ItemManager* items = ItemManager::Instance();
    const Items_Data* item = items != nullptr ? items->GetItemDataById(id) : nullptr;
    if (item == nullptr) {
        Log::Error("BigShowGiftBoxUI->OpenBox: no item " + std::to_string(id) + " in the item table; skipped");
        // Ends this page only; the loop in OpenBox goes on with the next id.
        co_return;
    }
    UnlockItemView::ShowIcon(m_icon, item->unlock_icon_path);
    SetNames(UnlockItemView::GetItemName(m_categories, *item));
    Tween::Value(GetGameObject(), 0.f, 1.f, FadeSeconds, [this](float value) {
        SetIconAlpha(value);
        SetTextColor(value);
    })
        .SetEase(Ease::InOutSine)
        .OnComplete([this] { m_canNext = true; });
    // Shown as the fade begins, so a tap can arrive before the half second is over.
    HandleWidgets::SetShown(m_nextButton, true);
    co_await WaitUntil([this] { return m_next; });
    if (PlayerDataMgr* player = PlayerDataMgr::Instance()) {
        player->UnlockItem(id, false);
    }
    // Must come before ClearPage: a fade cut short by an early tap would keep running and raise
    // the alphas again after they were cleared.
    Tween::Kill(GetGameObject());
    ClearPage();
}
