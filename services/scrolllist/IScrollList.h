/*
 * Sets out the calls and events through which a list is driven, with no state of its own. Rows are
 * addressed by index or by their ScrollData, and the events are handed out by reference, so
 * listeners attach to the list's own event objects.
 */
#pragma once
#include "services/scrolllist/ScrollData.h"

#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"

#include <functional>
#include <vector>

class GameObject;
class ScrollView;

namespace UI::LoopScrollList {

class ScrollListItem;

using RenderItemDelegate = Event<ScrollListItem&, const ScrollData&, bool>;  // row, data, isFresh
using ItemBeforeReuseDelegate = Event<ScrollListItem&>;
using ItemSizeDelegate = std::function<Vector2(const ScrollData&)>;

// A recycling list engine as its screens use it.
class IScrollList {
public:
    // Lets an engine be destroyed through a pointer to this interface.
    virtual ~IScrollList() = default;

    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual ScrollView* scrollRect() const = 0;
    [[nodiscard]] virtual int ItemCount() const = 0;
    [[nodiscard]] virtual float ContentWidth() const = 0;
    [[nodiscard]] virtual float ContentHeight() const = 0;
    [[nodiscard]] virtual bool CheckItemShowing(int index) const = 0;
    virtual void ScrollToItem(int index, bool isPlayAni) = 0;
    virtual void ScrollToPosition(Vector2 position, bool isPlayAni) = 0;
    virtual void StopScrolling() = 0;
    // The reference is not const so that a caller can both add and remove listeners;
    // LoopScrollListControl removes its own before adding them again.
    [[nodiscard]] virtual RenderItemDelegate& onRenderItem() = 0;
    [[nodiscard]] virtual Event<>& onRebuildContent() = 0;
    [[nodiscard]] virtual Event<>& onRefresh() = 0;
    [[nodiscard]] virtual ItemBeforeReuseDelegate& onItemBeforeReuse() = 0;
    // How far the content can still move towards its end on each axis.
    [[nodiscard]] virtual Vector2 GetDistanceToEnd() const = 0;
    virtual void AddRange(const std::vector<ScrollData>& datas) = 0;
    virtual void Add(const ScrollData& data) = 0;
    virtual void Insert(int index, const ScrollData& data) = 0;
    // Rows match by identity: another object with equal contents is not the same data.
    virtual bool Remove(const ScrollData& data) = 0;
    // The vector is new but the row objects are shared, since a ScrollData holds a shared pointer.
    [[nodiscard]] virtual std::vector<ScrollData> GetDatasCopy() const = 0;
    virtual void FreshAll() = 0;
    virtual void SetOnGetScrollListItemSize(ItemSizeDelegate sizeOf) = 0;  // empty removes it
    [[nodiscard]] virtual GameObject* GetScrollItemByIndex(int index) const = 0;
};

}  // namespace UI::LoopScrollList
