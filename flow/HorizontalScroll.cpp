/*
 * Fills a strip with item tiles and reports the player's choice to the owner. Init clears the old
 * tiles and selection, builds tiles whose callbacks lead to OnSelectItem, then schedules
 * ResetView, which measures the filled strip. OnSelectItem stores the id before calling the owner,
 * so SelectedId is already current inside that callback.
 */
#include "flow/HorizontalScroll.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/MenuItem.h"
#include "sdk/haptics/Haptics.h"
#include "services/config/Items.h"

void HorizontalScroll::Init(const std::vector<Items_Data>& itemDatas, std::function<void(int)> onSelect,
                            const std::vector<bool>& needRvs)
{
    if (scrollRoot) {
        // Walks a copy of the child list, so destroying a tile cannot upset the iteration.
        for (Transform* child : std::vector<Transform*>(scrollRoot->Children())) {
            Object::Destroy(child->GetGameObject());
        }
    }
    // Reset before the check below, so a failed Init leaves no old tile handles or selection
    // behind.
    items.clear();
    selectedId = -1;
    callback = std::move(onSelect);
    if (!scrollRoot || !showItemPref) {
        Log::Error("HorizontalScroll->Init: no tile strip or tile template on " + GetGameObject().GetName());
        return;
    }
    for (std::size_t i = 0; i < itemDatas.size(); ++i) {
        GameObject* tile = Object::Instantiate(*showItemPref, scrollRoot.Get());
        auto* item = tile != nullptr ? tile->GetComponent<Game::MenuItem>() : nullptr;
        if (item == nullptr) {
            Log::Error("HorizontalScroll->Init: the tile template has no MenuItem");
            continue;
        }
        // With three rows and needRvs {true}, only tile 0 is locked; the index test stops reads
        // past a shorter list.
        const bool needRv = i < needRvs.size() && needRvs[i];
        item->Init(itemDatas[i], needRv, [this](int id) { OnSelectItem(id); });
        items.emplace_back(*item);
    }
    Tween::DelayedCall(*this, ResetViewDelay, [this] { ResetView(); });
}

void HorizontalScroll::ResetView()
{
    if (GetTransform().GetChildCount() == 0 || GetTransform().GetChild(0)->GetChildCount() == 0) {
        Log::Warning("HorizontalScroll->ResetView: no viewport with a strip under " + GetGameObject().GetName());
        return;
    }
    auto* viewport = dynamic_cast<RectTransform*>(GetTransform().GetChild(0));
    auto* strip = dynamic_cast<RectTransform*>(viewport != nullptr ? viewport->GetChild(0) : nullptr);
    const CanvasScaler* scaler = GetGameObject().GetComponentInParent<CanvasScaler>();
    if (strip == nullptr || scaler == nullptr) {
        Log::Warning("HorizontalScroll->ResetView: the viewport, its strip or the canvas scaler is missing");
        return;
    }
    const float designWidth = scaler->GetReferenceResolution().x;
    const Vector2 stripSize = strip->GetRect().Size();
    // With a design width of 1080, a viewport 800 wide and a strip 600 wide give width 600 and x
    // -300; a viewport 1200 wide gives 1080 and -540.
    const float width = designWidth > viewport->GetRect().width ? stripSize.x : designWidth;
    viewport->SetSizeWithCurrentAnchors(EAxis::Horizontal, width);
    viewport->SetSizeWithCurrentAnchors(EAxis::Vertical, stripSize.y);
    Vector3 position = viewport->GetLocalPosition();
    position.x = -0.5f * width;
    viewport->SetLocalPosition(position);
}

void HorizontalScroll::OnSelectItem(int id)
{
    selectedId = id;
    // Runs a copy, because the callback may call Init, which replaces the stored function.
    if (auto run = callback) {
        run(id);
    }
    Haptics::Play(EHapticType::Success);
}
