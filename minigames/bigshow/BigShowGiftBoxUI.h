#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"
#include "services/items/UnlockItemCategory.h"

#include <string>
#include <vector>

class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;

// The gift box of a show's end: opened with a tap, it hands out the show's rewards one page at a
// time, each unlocked as the player moves on, then a page with the level's coins, and closes.
class BigShowGiftBoxUI : public Component {
public:
    static constexpr float OpeningWait = 0.7f;
    static constexpr float OpenAnimationSeconds = 2.f;
    static constexpr float PageWait = 0.3f;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float CoinsLandSeconds = 3.f;
    static constexpr float ShadowAlpha = 0.36f;
    static inline const char* const OpenTrigger = "open";

    void Start() override;
    // Each showing of the panel starts its pages afresh.
    void OnEnable() override;

    void SetRewardList(std::vector<int> ids) { m_rewardIds = std::move(ids); }
    Routine OpenBox();
    void HandleBoxOpenSuccess();
    void HandleNextButton();
    void HandleOpenEnd();
    // The name's alpha, and a fainter one for its shadow; their colours stay.
    void SetTextColor(float alpha);
    [[nodiscard]] std::string GetCategoryName(EItemType itemType) const;

    [[nodiscard]] bool CanNext() const { return m_canNext; }

    Handle<Button> m_openButton;
    Handle<Button> m_nextButton;
    Handle<Animator> m_boxAnimator;
    Handle<Image> m_icon;
    Handle<Image> m_currencyIcon;
    Handle<Text> m_itemName;
    Handle<Text> m_itemNameShadow;
    std::vector<UnlockItemCategory> m_categories;
    Handle<CanvasGroup> m_group;
    Handle<Text> m_currency;
    std::vector<int> m_rewardIds;

private:
    // Both icons white and clear, the name clear: nothing shows between two pages.
    void ClearPage();
    void SetIconAlpha(float alpha);
    void SetNames(const std::string& name);
    Routine ShowRewardPage(int id);

    bool m_canNext = false;
    bool m_next = false;
    bool m_contine = false;
};
