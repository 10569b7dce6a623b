#pragma once
#include "services/scrolllist/LayoutSettings.h"
#include "services/scrolllist/LoopScrollListHolder.h"
#include "services/scrolllist/ScrollData.h"

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class GameObject;
class ScrollView;
struct Prefab;

namespace UI::LoopScrollList {

class BaseScrollList;
class IScrollList;
class ScrollListItem;

// A screen's recycled list: the row template, the scroll view and the settings of each layout,
// and the list engine of the chosen layout. Screens fill it with Clear(), Init(), InitItems(rows).
// Init starts over with a new engine; the one before is retired at once (it leaves every frame
// update and event and its rows are destroyed), so refilling a list many times costs nothing.
class LoopScrollListControl : public Component {
public:
    // Makes the holder of ScrollListType afresh from the template and that layout's settings; the
    // engine itself is made by the next InitItems.
    virtual void Init();
    virtual void Dispose() {}
    virtual void OnListRefresh() = 0;
    virtual void OnRebuildContent() = 0;
    virtual void OnItemRender(ScrollListItem& item, const ScrollData& data, bool isFresh) = 0;

    template <class TData>
    void InitItems(const std::vector<std::shared_ptr<TData>>& datas)
    {
        InitItems(ToScrollData(datas));
    }
    void InitItems(const std::vector<ScrollData>& datas);
    void Clear();
    template <class TData>
    void AddRange(const std::vector<std::shared_ptr<TData>>& datas)
    {
        AddRange(ToScrollData(datas));
    }
    void AddRange(const std::vector<ScrollData>& datas);
    void Insert(int index, const ScrollData& data);
    void Add(const ScrollData& data);
    bool Remove(const ScrollData& data);
    void RemoveAt(int index);
    void ScrollToItem(int index, bool isPlayAni);
    void ScrollToPosition(float x, float y, bool isPlayAni);
    void FreshAll();
    // Every row has the template's size.
    [[nodiscard]] virtual Vector2 OnGetScrollListItemSize(const ScrollData& data) const;
    [[nodiscard]] GameObject* GetScrollListItemByIndex(int index) const;
    [[nodiscard]] bool CheckItemShowing(int index) const;

    // The engine of the current holder; none before the first InitItems.
    [[nodiscard]] IScrollList* ScrollList() const;

    void Update() override;
    // The engines end here, at a safe point of the frame, not when the memory goes.
    void OnDestroy() override { RetireLists(); }

    EScrollListType ScrollListType = EScrollListType::Vertical;
    std::shared_ptr<const Prefab> m_itemPrefabResId;
    Handle<ScrollView> m_scrollRect;
    HorizontalLayoutSettings m_horizontalLayoutSettings;
    VerticalLayoutSettings m_verticalLayoutSettings;
    GridLayoutSettings m_gridLayoutSettings;
    std::function<void(Vector2)> OnDragMove;  // the scroll view's normalised position as it moves
    std::function<void()> OnFTUEControlAttach;

private:
    template <class TData>
    static std::vector<ScrollData> ToScrollData(const std::vector<std::shared_ptr<TData>>& datas)
    {
        return std::vector<ScrollData>(datas.begin(), datas.end());
    }
    [[nodiscard]] BaseScrollList* CurrentList() const;
    [[nodiscard]] BaseScrollList* MakeList();
    void RetireLists();

    std::unique_ptr<HorizontalLoopScrollList> HorizontalLoopScrollList_;
    std::unique_ptr<VerticalLoopScrollList> VerticalLoopScrollList_;
    std::unique_ptr<GridLoopScrollList> GridLoopScrollList_;
    // Retired engines wait for the next Update to be freed: Init may be called from inside one of
    // their own callbacks.
    std::vector<std::unique_ptr<BaseScrollList>> m_retiredLists;
    ScopedListener m_dragMoveListener;
};

}  // namespace UI::LoopScrollList
