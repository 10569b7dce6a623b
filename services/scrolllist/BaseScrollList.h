#pragma once
#include "services/scrolllist/IScrollList.h"
#include "services/scrolllist/ScrollListItemModel.h"

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/routine/Routine.h"

#include <map>
#include <memory>
#include <vector>

class RectTransform;
struct Prefab;
namespace Nuvo::Core {
class CorontineHandler;
}

namespace UI::LoopScrollList {

class ScrollListItem;

// The recycling list engine: only rows that meet the viewport exist as objects under the content;
// rows that leave go to a pool of at most recycleCountLimit inactive rows and the rest are
// destroyed. Edits only mark the list dirty; the layout runs once a frame through the scroll
// view's ScrollListAdapter. The content is anchored and pivoted at the viewport's top-left corner
// and its anchored position is the scroll offset (y grows as the list scrolls down, x shrinks as it
// scrolls right).
//
// An engine ends with its destruction (a control that fills its list again makes a new one): it
// leaves the frame update and the scroll view's events, stops its animated scroll and destroys the
// rows it made, so nothing ever calls into it afterwards.
class BaseScrollList : public IScrollList {
public:
    enum class EKeepPaddingType { NONE = 0, START = 1, END = 2 };

    struct UpdateData {
        bool isResizeContent = false;
        bool isRefresh = false;
        EKeepPaddingType keepPaddingType = EKeepPaddingType::NONE;
        Rect tempLastContentRect;
    };

    static constexpr int RecycleCountLimit = 10;
    static constexpr float ScrollSmoothTime = 0.1f;
    static constexpr float ScrollArrivedDistance = 0.1f;

    BaseScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> itemPrefab);
    ~BaseScrollList() override;
    BaseScrollList(const BaseScrollList&) = delete;
    BaseScrollList& operator=(const BaseScrollList&) = delete;

    // IScrollList
    void RemoveAt(int index) override;
    void Clear() override;
    [[nodiscard]] ScrollView* scrollRect() const override { return m_scrollRect.Get(); }
    [[nodiscard]] int ItemCount() const override { return static_cast<int>(_itemModels.size()); }
    [[nodiscard]] float ContentWidth() const override;
    [[nodiscard]] float ContentHeight() const override;
    [[nodiscard]] bool CheckItemShowing(int index) const override;
    void ScrollToItem(int index, bool isPlayAni) override = 0;
    void ScrollToPosition(Vector2 position, bool isPlayAni) override;
    void StopScrolling() override;
    [[nodiscard]] RenderItemDelegate& onRenderItem() override { return m_onRenderItem; }
    [[nodiscard]] Event<>& onRebuildContent() override { return m_onRebuildContent; }
    [[nodiscard]] Event<>& onRefresh() override { return m_onRefresh; }
    [[nodiscard]] ItemBeforeReuseDelegate& onItemBeforeReuse() override { return m_onItemBeforeReuse; }
    [[nodiscard]] Vector2 GetDistanceToEnd() const override;
    void AddRange(const std::vector<ScrollData>& datas) override;
    void Add(const ScrollData& data) override;
    void Insert(int index, const ScrollData& data) override;
    bool Remove(const ScrollData& data) override;
    [[nodiscard]] std::vector<ScrollData> GetDatasCopy() const override;
    void FreshAll() override;
    void SetOnGetScrollListItemSize(ItemSizeDelegate sizeOf) override { m_sizeOf = std::move(sizeOf); }
    [[nodiscard]] GameObject* GetScrollItemByIndex(int index) const override;

    // Unbinds the render and size callbacks (Clear does this too).
    void UnbindCallbacks();
    // An animated scroll runs, or a scroll waits for the content's new size.
    [[nodiscard]] bool IsScrolling() const;
    [[nodiscard]] Vector2 ItemDefaultSize() const { return itemDefaultfSize; }
    [[nodiscard]] Vector2 ViewportSize() const { return viewportSize; }
    // The rows now in the pool (inactive, at most RecycleCountLimit).
    [[nodiscard]] int RecycledCount() const;
    // The frame's layout; the adapter calls it.
    void Update();
    // Ends the engine at once: out of the frame update and the scroll view's events, no animated
    // scroll, no callbacks, its rows destroyed. The destructor does it too.
    void Retire();
    [[nodiscard]] bool IsRetired() const { return m_retired; }

    int recycleCountLimit = RecycleCountLimit;

protected:
    using ShowingItems = std::map<const ScrollListItemModel*, Handle<ScrollListItem>>;

    virtual void ResizeContent(UpdateData& updateData) = 0;
    virtual void Refresh(UpdateData& updateData, int& startIndex) = 0;
    virtual bool AdjustmentItemSize(ScrollListItem& item) = 0;

    void MarkDirty(bool resize, EKeepPaddingType keepPadding = EKeepPaddingType::NONE);
    // The row object for model `index`, reused from `old` or the pool, or made; recorded as showing.
    ScrollListItem* CreateItem(int index, ShowingItems& old);
    void RecycleUselessItems(ShowingItems& old);
    void SetContentSize(Vector2 size);
    [[nodiscard]] RectTransform& Content() const;
    [[nodiscard]] Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    static void PlaceRow(ScrollListItem& item, Vector2 topLeft);
    // Pulls the content back inside its bounds after the data shrank under it.
    void ClampContentPosition();
    // The viewport's size now (the frame's copy may be older).
    [[nodiscard]] Vector2 LiveViewportSize() const;
    // A scroll asked for while the content still waits for its new size runs in the next frame's
    // update, once the size is known; true when it was put off.
    bool DeferWhileResizing(std::function<void()> scroll);

    Handle<ScrollView> m_scrollRect;
    Handle<RectTransform> content;
    std::shared_ptr<const Prefab> itemPrefab;
    Vector2 itemDefaultfSize{0.f};
    Vector2 viewportSize{0.f};
    std::vector<std::unique_ptr<ScrollListItemModel>> _itemModels;
    ShowingItems _showingItems;
    std::vector<Handle<ScrollListItem>> _recycledItems;
    float contentRenderStartPos = 0.f;
    int lastStartIndex = 0;
    Vector2 dampingVelocity{0.f};
    Vector2 scrollPos{0.f, 1.f};
    UpdateData _updateData;

private:
    void OnScroll() { _updateData.isRefresh = true; }
    void CheckItemsSize();
    [[nodiscard]] Vector2 ModelSize(const ScrollData& data) const;
    void RenderItem(ScrollListItem& item, const ScrollData& data, bool isFresh);
    void RecycleItem(ScrollListItem& item);
    void RecycleRowOf(const ScrollListItemModel& model);
    void DestroyRows();
    Routine ScrollRoutine(Vector2 target);

    RenderItemDelegate m_onRenderItem;
    Event<> m_onRebuildContent;
    Event<> m_onRefresh;
    ItemBeforeReuseDelegate m_onItemBeforeReuse;
    ItemSizeDelegate m_sizeOf;
    Handle<Nuvo::Core::CorontineHandler> scrollingCoroutine;
    ScopedListener m_updateListener;
    ScopedListener m_scrollListener;
    std::function<void()> m_pendingScroll;
    bool m_retired = false;
};

}  // namespace UI::LoopScrollList
