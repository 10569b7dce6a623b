#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "minigames/makeshoe/EMakeShoeWearType.h"

#include <functional>
#include <string>
#include <vector>

class Button;
class GameObject;
class GameRvButton;
class HorizontalScroll;
class Image;
class Text;
struct Items_Data;

// The pointe-shoe level's screen: the tip panel and the top tip (each text with its shadow), the
// progress bar of the hold steps, the item menu of the choice steps with its confirm button, the
// five step points, the first-time hints and the two wear buttons of the finale.
class MiniMakeShoeUI : public Component {
public:
    static inline const std::string StartTip = "select shoe";
    static inline const std::string NewShoesTip = "NEW POINTE SHOES";
    static inline const std::string WearPlacement = "MakeShoeUseIt";

    void Start() override;

    void ShowTip(const std::string& text);
    void HideTip();
    void ShowTopTip(const std::string& text);
    void ShowTipByState(int step);
    [[nodiscard]] static std::string TipOfStep(int step);  // empty for a step without a tip
    void ShowProgress(bool shown);
    void SetProgress(float progress);
    void RefreshMenu(const std::vector<Items_Data>& items, std::function<void(int)> onSelect, const std::vector<bool>& needRv);
    void ShowMenu(bool shown);
    void ShowClickTip(bool shown);
    void ShowHoldTip(bool shown);
    void SetConfirmButtonActive(bool active);
    void SetScrollMaskBgActive(bool active);
    void SetStepPointUI(int index);
    void SetHideStepPoint();
    void SetFinalButtonActive(bool active);
    void SetOKButtonActive(bool active);
    void OnConfirmShoe();

    [[nodiscard]] static bool NeedShoeGuide();
    [[nodiscard]] EMakeShoeWearType WearType() const { return m_wearType; }
    [[nodiscard]] const std::string& LastTip() const { return m_lastTip; }

    Handle<GameObject> tip;
    Handle<Text> tipText;
    Handle<Text> tipText_shadow;
    Handle<Text> topTipText;
    Handle<Text> topTipText_shadow;
    Handle<Image> prog;
    Handle<HorizontalScroll> menu;
    Handle<Button> btn_confirm;
    Handle<GameObject> clickTip;
    Handle<GameObject> holdTip;
    Handle<GameRvButton> m_useItButton;
    Handle<Button> m_throwItButton;
    Handle<GameObject> m_useButtonTips;
    Handle<GameObject> m_StepRoot;
    std::vector<Handle<GameObject>> m_StepPoints;
    Handle<Button> m_OkBtn;
    Handle<GameObject> m_ScrollMaskBg;
    Handle<GameObject> m_backButton;

    std::function<void()> confirmCallback;
    std::function<void()> OnOkButtonEvent;
    EMakeShoeWearType m_wearType = EMakeShoeWearType::None;

private:
    void OnThrowIt();
    void OnOKButtom();

    std::string m_lastTip;
};
