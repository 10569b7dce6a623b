#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"

#include <functional>
#include <vector>

class TabBtn;

// A row of item-type tabs of which exactly one shows as selected: the one tapped last.
class TabUI : public Component {
public:
    void Awake() override;

    void OnTap(EItemType itemType);
    void FreshTabBtn();

    std::vector<Handle<TabBtn>> btns;
    std::function<void(EItemType)> callback;
};
