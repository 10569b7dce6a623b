#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "meta/ClickedFlag.h"
#include "services/config/LevelFunnels.h"
#include "services/config/RewardPoolData.h"
#include "services/items/UnlockItemCategory.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Button;
class GameObject;
class GameRvButton;
class Image;
class Sprite;
class Text;

// The popup that offers one item: for a level's row it offers to earn it with a rewarded video,
// for a reward-pool entry or a given item to use it; "no thanks" sets it aside to earn later. The
// player chooses once per showing, and the callback then runs once.
class RewardUI : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "UI/RewardUI";
    static inline const std::string ICON_GROUP_TEMPLATE = "UI/RewardUI_IconGroup";
    static constexpr float ButtonsDelay = 1.5f;

    // For a level's row; the earn button is bound to the placement args[0].
    void Init(const LevelFunnels_Data& data, std::function<void()> onChosen, const std::vector<std::string>& args);
    // For a reward-pool entry; the earn button keeps its own placement.
    void Init(const RewardPoolData_Data& data, std::function<void()> onChosen);
    // For one item.
    void Init(int itemID, std::function<void()> onChosen);

    void Refresh();
    [[nodiscard]] int ItemID() const;
    [[nodiscard]] std::string GetCategoryName(EItemType itemType) const;

    void OnClickNextBtn();
    void OnEarnButtonSuccess();
    void OnNoThanksButton();

    [[nodiscard]] bool HasChosen() const { return m_clicked.IsSet(); }

    Handle<Image> rewardIcon;
    Handle<Image> rewardIconGrey;
    Handle<GameObject> light;
    Handle<GameObject> m_progress;
    Handle<Button> m_useBtn;
    Handle<GameRvButton> m_earnItBtn;
    Handle<Button> m_noThanksBtn;
    Handle<Text> m_RewardName;
    Handle<Text> m_RewardNameShadow;
    std::vector<UnlockItemCategory> m_categories;
    bool m_MarkSelect = false;  // "use" was chosen

private:
    void Open(std::function<void()> onChosen);
    Routine OpeningSequence();
    void CopyIconGroup();
    void Finish();

    std::function<void()> callback;
    std::optional<LevelFunnels_Data> m_unlockData;
    std::optional<RewardPoolData_Data> m_rewardPoolData;
    int m_itemId = 0;
    std::shared_ptr<Sprite> m_sprite;
    ClickedFlag m_clicked;
};
