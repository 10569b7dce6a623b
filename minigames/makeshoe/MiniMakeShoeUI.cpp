/*
 * Drives the pointe-shoe level's screen: the game calls it to show tips, progress, menus and
 * buttons, and it hands the player's choices back. Confirm and OK come back through callbacks that
 * the game sets, while the wear choice is only stored in m_wearType for the game to read. Start
 * puts the finale's widgets away and wires the buttons, so it has to run after the canvas has
 * filled the handles.
 */
#include "minigames/makeshoe/MiniMakeShoeUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/HorizontalScroll.h"
#include "flow/LevelFunnelMgr.h"
#include "engine/ui/ButtonWiring.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "services/config/Items.h"

namespace {
// Switches the panel round a text rather than the text itself, so its shadow and background go
// with it. An empty handle or a text without a parent is ignored.
void SetParentShown(const Handle<Text>& child, bool shown)
{
    if (Transform* parent = child ? child->GetTransform().GetParent() : nullptr) {
        parent->GetGameObject().SetActive(shown);
    }
}
}  // namespace

void MiniMakeShoeUI::Start()
{
    WireButton(btn_confirm, *this, &MiniMakeShoeUI::OnConfirmShoe);
    WireButton(m_throwItButton, *this, &MiniMakeShoeUI::OnThrowIt);
    WireButton(m_OkBtn, *this, &MiniMakeShoeUI::OnOKButtom);
    if (m_useItButton) {
        // Pressing the button does not decide anything by itself: the type stays None until the
        // ad's success callback runs.
        m_useItButton->OnRewardAdsSuccess = [this] { m_wearType = EMakeShoeWearType::UseIt; };
    }
    m_wearType = EMakeShoeWearType::None;
    // This also hides the top tip's panel, which stays hidden until SetFinalButtonActive(true).
    SetFinalButtonActive(false);
    ShowTip(StartTip);
    ShowProgress(false);
    SetOKButtonActive(false);
    HandleWidgets::SetShown(m_useButtonTips, false);
    HandleWidgets::SetShown(m_backButton, false);
}

void MiniMakeShoeUI::ShowTip(const std::string& text)
{
    HandleWidgets::SetShown(tip, true);
    // An empty text brings the panel back with the words it had before, and m_lastTip keeps them.
    if (text.empty()) {
        return;
    }
    m_lastTip = text;
    HandleWidgets::SetText(tipText, text);
    HandleWidgets::SetText(tipText_shadow, text);
}

void MiniMakeShoeUI::HideTip() { HandleWidgets::SetShown(tip, false); }

void MiniMakeShoeUI::ShowTopTip(const std::string& text)
{
    HandleWidgets::SetText(topTipText, text);
    HandleWidgets::SetText(topTipText_shadow, text);
}

std::string MiniMakeShoeUI::TipOfStep(int step)
{
    switch (step) {
    case 0: return "CUSTOMIZE POINTE SHOES!";
    case 1: return "HOLD TO BREAK IT!";
    case 3: return "HOLD TO BEND IT!";
    case 4: return "ONCE AGAIN!";
    case 5: return "CHOSE CUTTER!";
    case 6: return "HOLD TO CUT IT!";
    case 7: return "CHOOSE ELASTIC!";
    case 9: return "HOLD TO SEW IT!";
    // Steps 2 and 8, among others, have no tip of their own.
    default: return {};
    }
}

void MiniMakeShoeUI::ShowTipByState(int step)
{
    const std::string text = TipOfStep(step);
    // For a step without a tip the panel is left as it is, shown or hidden; passing the empty text
    // on to ShowTip would reopen it.
    if (!text.empty()) {
        ShowTip(text);
    }
}

void MiniMakeShoeUI::ShowProgress(bool shown)
{
    if (Transform* bar = prog ? prog->GetTransform().GetParent() : nullptr) {
        bar->GetGameObject().SetActive(shown);
    }
}

void MiniMakeShoeUI::SetProgress(float progress)
{
    if (prog) {
        prog->SetFillAmount(progress);
    }
}

void MiniMakeShoeUI::RefreshMenu(const std::vector<Items_Data>& items, std::function<void(int)> onSelect, const std::vector<bool>& needRv)
{
    if (!menu) {
        Log::Error("MiniMakeShoeUI->RefreshMenu: the screen has no item menu");
        // Without a menu onSelect is dropped, so no selection will be reported.
        return;
    }
    menu->Init(items, std::move(onSelect), needRv);
    ShowMenu(true);
}

void MiniMakeShoeUI::ShowMenu(bool shown) { HandleWidgets::SetShown(menu, shown); }

bool MiniMakeShoeUI::NeedShoeGuide()
{
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // Without a funnel there is no guide, and the first-time hints are not shown.
    return funnel != nullptr && funnel->NeedGuide();
}

void MiniMakeShoeUI::ShowClickTip(bool shown)
{
    if (NeedShoeGuide()) {
        HandleWidgets::SetShown(clickTip, shown);
    }
}

void MiniMakeShoeUI::ShowHoldTip(bool shown)
{
    if (NeedShoeGuide()) {
        HandleWidgets::SetShown(holdTip, shown);
    }
}

void MiniMakeShoeUI::SetConfirmButtonActive(bool active) { HandleWidgets::SetShown(btn_confirm, active); }

void MiniMakeShoeUI::SetScrollMaskBgActive(bool active) { HandleWidgets::SetShown(m_ScrollMaskBg, active); }

// Lights a point and never puts one out, so points add up as the steps pass. An index outside the
// list lights nothing but still sets the back button: with five points, 5 only shows that button,
// and 0 is the one value that hides it.
void MiniMakeShoeUI::SetStepPointUI(int index)
{
    if (index >= 0 && index < static_cast<int>(m_StepPoints.size())) {
        HandleWidgets::SetShown(m_StepPoints[static_cast<std::size_t>(index)], true);
    }
    HandleWidgets::SetShown(m_backButton, index != 0);
}

void MiniMakeShoeUI::SetHideStepPoint()
{
    HandleWidgets::SetShown(m_StepRoot, false);
    SetParentShown(topTipText, false);
}

void MiniMakeShoeUI::SetFinalButtonActive(bool active)
{
    HandleWidgets::SetShown(m_useItButton, active);
    HandleWidgets::SetShown(m_throwItButton, active);
    // Hidden in both cases, so the hint does not appear along with the question.
    HandleWidgets::SetShown(m_useButtonTips, false);
    // The question's title goes with its buttons, so the show that follows keeps her face clear.
    SetParentShown(topTipText, active);
    if (active) {
        ShowTopTip(NewShoesTip);
    }
}

void MiniMakeShoeUI::SetOKButtonActive(bool active) { HandleWidgets::SetShown(m_OkBtn, active); }

// Confirms only a made choice: the menu has a selection once a tile was tapped.
void MiniMakeShoeUI::OnConfirmShoe()
{
    if (!menu || menu->SelectedId() < 0) {
        return;
    }
    // The menu is hidden before the callback runs, so a callback that opens the next menu is not
    // undone here.
    ShowMenu(false);
    if (confirmCallback) {
        confirmCallback();
    }
}

void MiniMakeShoeUI::OnThrowIt() { m_wearType = EMakeShoeWearType::ThrowIt; }

void MiniMakeShoeUI::OnOKButtom()
{
    if (OnOkButtonEvent) {
        OnOkButtonEvent();
    }
}
