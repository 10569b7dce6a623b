#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "meta/ClickedFlag.h"
#include "services/config/LevelFunnels.h"
#include "services/items/UnlockItemCategory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Button;
class GameObject;
class GameRvButton;
class Image;
class Sprite;
class Text;

// The popup that closes a level with progress toward an item: the bar fills from the level's
// starting progress to its end progress and uncovers the item's icon. At 100 % it offers the items:
// on the first levels (or when the row says so) to wear now or later, else to earn with a rewarded
// video or set aside. It reports its end through the callback, once per showing, and stays on
// screen for its creator to remove.
class UnlockUI : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "UI/UnlockUI";
    static constexpr float FillTime = 0.5f;
    static constexpr float FilledWait = 1.f;
    static constexpr float NotFullCallbackDelay = 0.3f;
    static constexpr float GlowWait = 1.5f;
    static constexpr float TextFadeTime = 1.f;

    void Init(const LevelFunnels_Data& row, std::function<void()> onFinished);
    void Refresh();

    void OnEarnButtonSuccess();
    void OnPutOnButton();
    void OnLaterButton();
    void OnNoThanksButton();

    [[nodiscard]] bool HasChosen() const { return m_clicked.IsSet(); }

    Handle<Image> prog;            // the bar: its fill is the progress
    Handle<Image> rewardIcon;      // the cover over the icon: fills 1 - progress
    Handle<Image> rewardIconGrey;  // the item's icon beneath the cover
    Handle<Text> progText;
    Handle<Text> progText_shadow;
    Handle<GameObject> light;
    Handle<GameObject> m_progress;
    Handle<GameRvButton> m_earnButton;
    Handle<Button> m_noThanksButton;
    Handle<Button> m_putOnButton;
    Handle<Button> m_laterButton;
    Handle<Text> m_textItem;
    Handle<Text> m_textItemShadow;
    std::vector<UnlockItemCategory> m_categories;

private:
    Routine ShowAnim();
    void ShowProgress(float progress);
    void ShowEarnAndTanksBtn();
    void ShowPutOnAndLaterBtn();
    void HideButtons();
    void Earn();
    void PutOn();
    void Finish();

    std::function<void()> callback;
    LevelFunnels_Data data;
    std::shared_ptr<Sprite> m_icon;
    std::shared_ptr<Sprite> m_iconCover;
    ClickedFlag m_clicked;  // the first choice of a showing wins; later taps do nothing
    bool m_finished = false;
};
