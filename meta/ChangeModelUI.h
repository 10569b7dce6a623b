#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"
#include "services/items/UnlockItemUIData.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Button;
class GameObject;
class GameRvButton;
class ModelItem;
class TabUI;
class Text;
class Transform;
struct Items_Data;
struct ScrollItemGroup;

// The wardrobe: one tab per item type, each a recycled grid of item cells three to a row. A tap on
// a cell selects its item and does one thing with it: an owned item is put on, an item earned by a
// video starts the video, an item sold only for coins is bought (and put on). Both-kind items can
// also be bought with the buy button. A changed choice rebuilds the level in it when the wardrobe
// closes. While open, the quality is lowest and the coin display stays shown.
class ChangeModelUI : public Component {
public:
    static constexpr int GroupItemMaxNum = 3;
    static inline const std::string RV_LOCATION = "ChangeModel";

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Builds the tab's grid the first time in this opening; later only redraws its cells.
    void OnRefresh(EItemType type);
    void OnTapItem(int id);
    void OnBuy();
    void OnClose();

    // The selected item of the current tab; 0 when none.
    [[nodiscard]] int ModelId() const;
    [[nodiscard]] bool IsDirty() const { return m_dirty; }
    [[nodiscard]] EItemType CurrentItemType() const { return m_currentItemType; }
    // The cells of the current tab's rows that exist now.
    [[nodiscard]] std::vector<ModelItem*> Cells() const;

    std::vector<std::shared_ptr<ScrollItemGroup>> scrollItemGroups;
    std::vector<UnlockItemUIData> m_unlockItemDatas;
    Handle<TabUI> tab;
    std::vector<Handle<Transform>> contents;
    Handle<Button> btn_bg;
    Handle<Button> btn_exit;
    Handle<Button> btn_claim;
    Handle<Button> btn_buy;
    Handle<Text> contentTitle;
    Handle<GameRvButton> m_unlockButton;
    Handle<Text> m_buyCurrencyValue;
    Handle<GameObject> m_buyBtnGrayBg;
    Handle<GameObject> m_buyBtnNormalBg;
    Handle<Transform> currentContent;

private:
    [[nodiscard]] const UnlockItemUIData* TabData(EItemType type) const;
    [[nodiscard]] const Items_Data* SelectedRow() const;
    void ShowPage(int index);
    void BuildGrid(const UnlockItemUIData& data, EItemType type);
    void FreshButtonDisplay();
    void HandleButtonLogic(const Items_Data* row);
    void OnClaim();
    void MarkCells();
    void PlayVideo();
    void OnRewardAdsSuccess();
    void OnRewardAdsFailed();
    void OnRvStateChangeAction(bool ready);
    void FreshRedPoints();

    bool m_dirty = false;
    std::map<EItemType, int> m_selectItemIDMap;
    std::set<EItemType> m_builtTabs;
    EItemType m_currentItemType = EItemType::Environment;
    int m_videoItemId = 0;  // the item selected when the video started: the one a watched video unlocks
};
