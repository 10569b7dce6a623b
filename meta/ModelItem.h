#pragma once
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"

#include <functional>

class GameObject;
class Image;
class Text;
struct Items_Data;

// One wardrobe cell: the item's picture (or its name while it has none), its lock, video, price,
// new-item, selected and equipped marks. A tap selects the cell and reports its item id.
class ModelItem : public Component {
public:
    void OnDestroy() override;

    // Binds the cell to the item and to what its tap calls, and draws it.
    void Init(int id, std::function<void(int id)> callback);
    void Refresh();
    // The selected mark shows when `id` is this cell's.
    void OnSelect(int id);
    void OnSelectIcon();
    void OnRvStateChange(bool ready);
    void FreshRvState();
    // Redraws the equipped mark and the price badge after an item was put on.
    void FreshEquipFlag();
    void FreshRedPoint();

    [[nodiscard]] int Id() const { return m_id; }

    Handle<Image> icon;
    Handle<Text> m_name;  // the item's name, shown while it has no picture
    Handle<GameObject> m_rvUnlock;
    Handle<GameObject> m_rvUnlockGray;
    Handle<GameObject> lockFlag;
    Handle<GameObject> selectedFlag;
    Handle<GameObject> equipedFlag;
    Handle<GameObject> m_currencyRoot;
    Handle<Text> m_currencyText;
    Handle<GameObject> m_redPoint;
    Handle<GameObject> m_selectBg;
    bool m_rvReady = false;

private:
    void RefreshIcon(const Items_Data& row);
    void ShowPicture(const Items_Data& row);
    [[nodiscard]] bool IsEquipped() const;

    std::function<void(int id)> callback;
    int m_id = 0;
    EItemType m_itemType = EItemType::Environment;
    ListenerId m_equipListener = 0;
    bool m_listening = false;
};
