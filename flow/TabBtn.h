#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"

#include <functional>

class GameObject;
class Image;

// One item-type tab of a tab row: selected or not, with a red point while that type holds new
// items.
class TabBtn : public Component {
public:
    static constexpr const char* SelectedColor = "#d95cff";
    static constexpr const char* UnselectedColor = "#ccbed0";

    void Awake() override;
    void OnEnable() override { FreshRedPoint(); }

    void OnTap();
    // Shows the tab as selected when `index` is its type; true when it is.
    bool OnSelect(EItemType index);
    void HandleOnSelect() { FreshRedPoint(); }
    void FreshRedPoint();

    Handle<GameObject> bg;
    Handle<GameObject> unselectBg;
    Handle<Image> icon;
    Handle<GameObject> m_redPoint;
    EItemType itemType = EItemType::Environment;
    std::function<void(EItemType)> callback;
};
