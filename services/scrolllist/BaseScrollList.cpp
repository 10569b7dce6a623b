/*
 * Shows a list of data through row objects that are reused as they leave the view. Changes to the
 * data only edit _itemModels and mark the list dirty; Update, run each frame by the adapter's
 * event, then resizes the content, runs a waiting scroll and refreshes the rows, in that order.
 * Refreshing gets its rows from CreateItem, and rows no longer needed go to _recycledItems or are
 * destroyed. _showingItems is keyed by model address, so a model's row must be taken out before
 * the model goes. Callbacks may retire the list, so Update checks for that after running them.
 */
#include "services/scrolllist/BaseScrollList.h"

#include "services/scrolllist/LoopScrollListItem.h"
#include "services/scrolllist/ScrollListAdapter.h"
#include "services/scrolllist/ScrollListItem.h"

#include "framework/Corontine/CorontineHandler.h"
#include "framework/Corontine/CorontineMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace UI::LoopScrollList {

namespace {
// Anchors count y upwards, so (0, 1) is the top-left corner.
const Vector2 TopLeft{0.f, 1.f};

// The template's own rectangle size, measured on a copy that is thrown away at once.
Vector2 MeasureTemplate(const Prefab* prefab, Transform& parent)
{
    if (prefab == nullptr) {
        Log::Error("BaseScrollList->Create: no row template");
        return Vector2(0.f);
    }
    GameObject* copy = Object::Instantiate(*prefab, &parent);
    if (copy == nullptr) {
        return Vector2(0.f);
    }
    // Hidden at once, because Destroy removes the copy only at the end of the frame and it would
    // be drawn until then.
    copy->SetActive(false);
    const RectTransform* rect = copy->GetRectTransform();
    const Vector2 size = rect != nullptr ? rect->GetRect().Size() : Vector2(0.f);
    Object::Destroy(*copy);
    return size;
}

// The list is not a component and gets no frame updates of its own, so it listens to this adapter
// on the scroll view's object. An adapter already there is reused.
ScrollListAdapter& AdapterOf(GameObject& object)
{
    if (auto* adapter = object.GetComponent<ScrollListAdapter>()) {
        return *adapter;
    }
    return object.AddComponent<ScrollListAdapter>();
}
}  // namespace

BaseScrollList::BaseScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> prefab)
    : m_scrollRect(scrollView), itemPrefab(std::move(prefab))
{
    // A scroll view without content stops at the assert; later code treats missing content as
    // content that has been destroyed.
    RectTransform* contentRect = scrollView.GetContent();
    assert(contentRect != nullptr && "a scroll list needs a scroll view with content");
    content = contentRect;
    // The layouts read the content's anchored position as the scroll offset from the top-left.
    contentRect->SetAnchors(TopLeft, TopLeft);
    contentRect->SetPivot(TopLeft);
    contentRect->SetAnchoredPosition3D(Vector3(0.f));
    itemDefaultfSize = MeasureTemplate(itemPrefab.get(), scrollView.GetTransform());
    scrollPos = Vector2(0.f, 1.f);
    m_updateListener = AdapterOf(scrollView.GetGameObject()).onUpdate.AddScoped([this] { Update(); });
    m_scrollListener = scrollView.OnValueChanged().AddScoped([this](Vector2) { OnScroll(); });
}

BaseScrollList::~BaseScrollList() { Retire(); }

// Ends the list for good, before or at destruction. The two scoped listeners hold `this`, so they
// must go before the object does. The flag makes a second call, such as the destructor's after an
// earlier Retire, do nothing.
void BaseScrollList::Retire()
{
    if (m_retired) {
        return;
    }
    m_retired = true;
    m_updateListener.Reset();
    m_scrollListener.Reset();
    StopScrolling();
    m_pendingScroll = nullptr;
    m_onRenderItem.RemoveAllListeners();
    m_onRebuildContent.RemoveAllListeners();
    m_onRefresh.RemoveAllListeners();
    m_onItemBeforeReuse.RemoveAllListeners();
    m_sizeOf = nullptr;
    DestroyRows();
}

void BaseScrollList::DestroyRows()
{
    for (const auto& [model, item] : _showingItems) {
        // The scene may have destroyed a row already, which leaves an empty handle here.
        if (item) {
            Object::Destroy(item->GetGameObject());
        }
    }
    for (const Handle<ScrollListItem>& item : _recycledItems) {
        if (item) {
            Object::Destroy(item->GetGameObject());
        }
    }
    _showingItems.clear();
    _recycledItems.clear();
}

// For callers that have made sure the content is alive. ContentPosition, ContentWidth and
// ContentHeight give zero instead when it is gone.
RectTransform& BaseScrollList::Content() const
{
    assert(content && "the scroll list's content is gone");
    return *content;
}

Vector2 BaseScrollList::ContentPosition() const { return content ? content->GetAnchoredPosition() : Vector2(0.f); }

void BaseScrollList::SetContentPosition(Vector2 position)
{
    if (content && content->GetAnchoredPosition() != position) {
        content->SetAnchoredPosition(position);
    }
}

void BaseScrollList::SetContentSize(Vector2 size)
{
    RectTransform& rect = Content();
    rect.SetSizeWithCurrentAnchors(EAxis::Horizontal, std::max(size.x, 0.f));
    rect.SetSizeWithCurrentAnchors(EAxis::Vertical, std::max(size.y, 0.f));
}

float BaseScrollList::ContentWidth() const { return content ? content->GetRect().width : 0.f; }

float BaseScrollList::ContentHeight() const { return content ? content->GetRect().height : 0.f; }

// Zero means there is no viewport or it has no size yet. Update and DeferWhileResizing both wait
// while it is zero.
Vector2 BaseScrollList::LiveViewportSize() const
{
    const RectTransform* viewport = m_scrollRect ? m_scrollRect->GetViewport() : nullptr;
    return viewport != nullptr ? viewport->GetRect().Size() : Vector2(0.f);
}

// Rows have anchors and pivot at the content's top-left, so x grows to the right and a row further
// down has a more negative y.
void BaseScrollList::PlaceRow(ScrollListItem& item, Vector2 topLeft)
{
    if (RectTransform* rect = item.GetRectTransform()) {
        rect->SetAnchoredPosition3D(Vector3(topLeft, 0.f));
    }
}

void BaseScrollList::ClampContentPosition()
{
    // While the user drags, the content may be pulled past its ends, so it is left alone.
    if (!content || (m_scrollRect && m_scrollRect->IsDragging())) {
        return;
    }
    const Vector2 hidden = glm::max(Content().GetRect().Size() - LiveViewportSize(), Vector2(0.f));
    const Vector2 position = ContentPosition();
    // Scrolling right moves the content to negative x, scrolling down to positive y. With content
    // 1000 high and a viewport of 400, 600 is hidden, so a y of 750 becomes 600 and a y of -20
    // becomes 0.
    const Vector2 clamped(std::clamp(position.x, -hidden.x, 0.f), std::clamp(position.y, 0.f, hidden.y));
    if (clamped != position) {
        SetContentPosition(clamped);
        if (m_scrollRect) {
            m_scrollRect->StopMovement();
        }
    }
}

// Requests add up until the next Update: a resize is not cancelled by a later plain refresh, and
// NONE does not clear a padding type asked for earlier.
void BaseScrollList::MarkDirty(bool resize, EKeepPaddingType keepPadding)
{
    _updateData.isRefresh = true;
    _updateData.isResizeContent = _updateData.isResizeContent || resize;
    if (keepPadding != EKeepPaddingType::NONE) {
        _updateData.keepPaddingType = keepPadding;
    }
}

void BaseScrollList::Update()
{
    if (m_retired || !content || !m_scrollRect) {
        return;
    }
    // The requests are copied and cleared before any work, so changes that callbacks make during
    // this pass are kept for the next frame instead of being wiped at the end.
    UpdateData data = _updateData;
    _updateData.isResizeContent = false;
    _updateData.isRefresh = false;
    _updateData.keepPaddingType = EKeepPaddingType::NONE;

    viewportSize = LiveViewportSize();
    // Nothing can be laid out in a viewport without a size, so both requests are raised again and
    // the whole layout runs once it has one.
    if (viewportSize == Vector2(0.f)) {
        _updateData.isResizeContent = true;
        _updateData.isRefresh = true;
        return;
    }
    if (data.isResizeContent) {
        // Taken before ResizeContent, so the layout can compare the old content rectangle with the
        // new one.
        data.tempLastContentRect = Content().GetRect();
        ResizeContent(data);
        m_onRebuildContent.Invoke();
        if (m_retired) {
            return;
        }
    }
    // Runs after the resize, so the target is limited by the new content size. The member is
    // cleared before the call because the scroll may put itself off again, and clearing afterwards
    // would lose it.
    if (m_pendingScroll) {
        const auto scroll = std::move(m_pendingScroll);
        m_pendingScroll = nullptr;
        scroll();
        data.isRefresh = true;
    }
    if (data.isRefresh) {
        // A list whose data shrank while scrolled must not rest past its new end; a list that keeps
        // its shown rows in place is clamped once it has moved them.
        if (data.isResizeContent && data.keepPaddingType == EKeepPaddingType::NONE) {
            ClampContentPosition();
        }
        int startIndex = 0;
        Refresh(data, startIndex);
        if (m_retired) {
            return;
        }
        if (data.isResizeContent) {
            ClampContentPosition();
        }
        // Insert and RemoveAt compare their index with this to tell whether a change falls at or
        // before the first shown row.
        lastStartIndex = startIndex;
        m_onRefresh.Invoke();
        if (m_retired) {
            return;
        }
    }
    CheckItemsSize();
}

void BaseScrollList::CheckItemsSize()
{
    // Loops over a copy, so a size adjustment that changes _showingItems cannot break the loop. A
    // row that changed size is laid out again in the next Update.
    for (const auto& [model, item] : ShowingItems(_showingItems)) {
        if (item && AdjustmentItemSize(*item)) {
            MarkDirty(true);
        }
    }
}

// Asked once, when data is added or inserted; the result is stored in the model. A size function
// set later does not change models already made.
Vector2 BaseScrollList::ModelSize(const ScrollData& data) const { return m_sizeOf ? m_sizeOf(data) : itemDefaultfSize; }

void BaseScrollList::RenderItem(ScrollListItem& item, const ScrollData& data, bool isFresh)
{
    m_onRenderItem.Invoke(item, data, isFresh);
}

// Finds a row in three steps: the one already showing this model, a recycled one with the same
// index and data, then any recycled one or a new copy of the template. With rows 3 to 8 in `old`
// and 4 to 9 asked for, 4 to 8 are kept without rendering, 9 gets another row, and 3 stays in
// `old` for RecycleUselessItems. Returns null when the template yields no usable row.
ScrollListItem* BaseScrollList::CreateItem(int index, ShowingItems& old)
{
    const ScrollListItemModel& model = *_itemModels[static_cast<std::size_t>(index)];
    // The index must match too: after an insert above it, a model keeps its address but moves to
    // another index, and its row must then be named and rendered anew.
    if (const auto kept = old.find(&model); kept != old.end() && kept->second && kept->second->index == index) {
        const Handle<ScrollListItem> item = kept->second;
        old.erase(kept);
        _showingItems[&model] = item;
        return item.Get();
    }
    // Rows destroyed from outside leave empty handles; removing them first lets the code below use
    // pooled handles without testing each one.
    std::erase_if(_recycledItems, [](const Handle<ScrollListItem>& h) { return !h; });
    for (auto it = _recycledItems.rbegin(); it != _recycledItems.rend(); ++it) {
        ScrollListItem& item = **it;
        if (item.index == index && item.data == model.data) {
            const Handle<ScrollListItem> reused = *it;
            // A reverse iterator's base points one element further on, so the step with next makes
            // erase hit the element just examined. The handle was copied first because erase
            // destroys the pooled one.
            _recycledItems.erase(std::next(it).base());
            _showingItems[&model] = reused;
            item.GetGameObject().SetActive(true);
            item.SetWidth(model.width);
            item.SetHeight(model.height);
            // The row already holds this data at this index, so listeners are told it is not
            // fresh.
            RenderItem(item, model.data, false);
            return reused.Get();
        }
    }
    ScrollListItem* item = nullptr;
    if (_recycledItems.empty()) {
        GameObject* object = itemPrefab ? Object::Instantiate(*itemPrefab, &Content()) : nullptr;
        RectTransform* rect = object != nullptr ? object->GetRectTransform() : nullptr;
        if (rect == nullptr) {
            Log::Error("BaseScrollList->CreateItem: the row template made no interface object");
            if (object != nullptr) {
                Object::Destroy(*object);
            }
            return nullptr;
        }
        object->SetActive(true);
        item = &object->AddComponent<ScrollListItem>();
        rect->SetAnchors(TopLeft, TopLeft);
        rect->SetPivot(TopLeft);
        // Runs once per row object, before its first render; a reused row does not get it again.
        if (auto* row = object->GetComponent<LoopScrollListItem>()) {
            row->OnInit();
        }
    } else {
        // Takes the row that has waited longest and leaves the recently hidden ones, which are
        // likelier to match again when the user scrolls back.
        item = _recycledItems.front().Get();
        _recycledItems.erase(_recycledItems.begin());
        // Called while the row still carries its old index and data, so listeners can release what
        // belonged to them.
        m_onItemBeforeReuse.Invoke(*item);
    }
    const Handle<ScrollListItem> made(item);
    // Registered, and given its index below, before rendering, so a render listener that calls
    // GetScrollItemByIndex already finds this row.
    _showingItems[&model] = made;
    item->GetGameObject().SetName(Format("item_{0}", index));
    item->index = index;
    item->data = model.data;
    item->SetWidth(model.width);
    item->SetHeight(model.height);
    item->GetGameObject().SetActive(true);
    RenderItem(*item, model.data, true);
    return made.Get();
}

void BaseScrollList::RecycleItem(ScrollListItem& item)
{
    // Hidden at once either way: a destroyed row goes only at the end of the frame.
    item.GetGameObject().SetActive(false);
    // The pool is capped: with a limit of 2 and two rows waiting, a third is destroyed.
    if (static_cast<int>(_recycledItems.size()) < recycleCountLimit) {
        _recycledItems.emplace_back(item);
    } else {
        Object::Destroy(item.GetGameObject());
    }
}

void BaseScrollList::RecycleUselessItems(ShowingItems& old)
{
    for (const auto& [model, item] : old) {
        if (item) {
            RecycleItem(*item);
        }
    }
    old.clear();
}

// A removed row never shows data that is gone, not even until the next layout.
void BaseScrollList::RecycleRowOf(const ScrollListItemModel& model)
{
    const auto showing = _showingItems.find(&model);
    if (showing == _showingItems.end()) {
        return;
    }
    const Handle<ScrollListItem> item = showing->second;
    _showingItems.erase(showing);
    if (item) {
        RecycleItem(*item);
    }
}

int BaseScrollList::RecycledCount() const
{
    return static_cast<int>(std::count_if(_recycledItems.begin(), _recycledItems.end(),
                                          [](const Handle<ScrollListItem>& h) { return static_cast<bool>(h); }));
}

void BaseScrollList::Add(const ScrollData& data)
{
    const Vector2 size = ModelSize(data);
    // Each model has its own allocation, so its address, the key in _showingItems, stays the same
    // when the vector grows or shifts.
    _itemModels.push_back(std::make_unique<ScrollListItemModel>(ScrollListItemModel{data, size.x, size.y}));
    MarkDirty(true);
}

void BaseScrollList::AddRange(const std::vector<ScrollData>& datas)
{
    for (const ScrollData& data : datas) {
        Add(data);
    }
}

void BaseScrollList::Insert(int index, const ScrollData& data)
{
    // An index equal to ItemCount() is allowed and appends.
    if (index < 0 || index > ItemCount()) {
        Log::Warning(Format("BaseScrollList->Insert: index {0} outside 0..{1}", index, ItemCount()));
        return;
    }
    const Vector2 size = ModelSize(data);
    _itemModels.insert(_itemModels.begin() + index,
                       std::make_unique<ScrollListItemModel>(ScrollListItemModel{data, size.x, size.y}));
    // A change at or before the first shown row would push the visible rows along, so the layout
    // is asked to keep them in place. With lastStartIndex 5, an insert at 2 asks for END and one
    // at 8 for NONE.
    MarkDirty(true, lastStartIndex >= index ? EKeepPaddingType::END : EKeepPaddingType::NONE);
}

void BaseScrollList::RemoveAt(int index)
{
    if (index < 0 || index >= ItemCount()) {
        return;
    }
    // Must come before the erase, while the model's address is still a valid key.
    RecycleRowOf(*_itemModels[static_cast<std::size_t>(index)]);
    _itemModels.erase(_itemModels.begin() + index);
    MarkDirty(true, lastStartIndex >= index ? EKeepPaddingType::END : EKeepPaddingType::NONE);
}

// Removes the first model with equal data; further duplicates stay. Unlike RemoveAt, it asks for
// no padding to be kept.
bool BaseScrollList::Remove(const ScrollData& data)
{
    const auto found = std::find_if(_itemModels.begin(), _itemModels.end(),
                                    [&data](const std::unique_ptr<ScrollListItemModel>& m) { return m->data == data; });
    if (found == _itemModels.end()) {
        return false;
    }
    RecycleRowOf(**found);
    _itemModels.erase(found);
    MarkDirty(true);
    return true;
}

void BaseScrollList::Clear()
{
    _updateData = UpdateData{};
    m_pendingScroll = nullptr;
    _recycledItems.clear();
    _showingItems.clear();
    _itemModels.clear();
    if (content) {
        // Both lists were emptied above, so the pool is rebuilt from the row objects under the
        // content, up to its limit.
        const auto& children = content->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (auto* item = (*it)->GetGameObject().GetComponent<ScrollListItem>()) {
                RecycleItem(*item);
            }
        }
    }
    // The size function and render listeners go with the data, so they must be set again before
    // new data is added. Other listeners stay.
    UnbindCallbacks();
    MarkDirty(true);
}

void BaseScrollList::UnbindCallbacks()
{
    m_sizeOf = nullptr;
    m_onRenderItem.RemoveAllListeners();
}

std::vector<ScrollData> BaseScrollList::GetDatasCopy() const
{
    std::vector<ScrollData> datas;
    for (const auto& model : _itemModels) {
        datas.push_back(model->data);
    }
    return datas;
}

// Renders the shown rows again from the data they hold, without a new layout. The copy guards the
// loop against listeners that change _showingItems.
void BaseScrollList::FreshAll()
{
    for (const auto& [model, item] : ShowingItems(_showingItems)) {
        if (item) {
            RenderItem(*item, item->data, true);
        }
    }
}

GameObject* BaseScrollList::GetScrollItemByIndex(int index) const
{
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    for (const auto& [model, item] : _showingItems) {
        if (item && item->index == index) {
            return &item->GetGameObject();
        }
    }
    return nullptr;
}

bool BaseScrollList::CheckItemShowing(int index) const { return GetScrollItemByIndex(index) != nullptr; }

// With content 1000 high, a viewport of 400 and the content at y 150, 450 is left below. Being
// pulled past the start counts as standing at the start, and the result does not go below zero.
Vector2 BaseScrollList::GetDistanceToEnd() const
{
    const Vector2 size = content ? content->GetRect().Size() : Vector2(0.f);
    const Vector2 view = LiveViewportSize();
    const Vector2 position = ContentPosition();
    return {std::max(size.x - view.x + std::min(position.x, 0.f), 0.f),
            std::max(size.y - view.y - std::max(position.y, 0.f), 0.f)};
}

// Until the layout has run, the content size is out of date and a target would be limited wrongly.
// The scroll is then kept for Update and true is returned. One scroll can wait, so a later one
// replaces it.
bool BaseScrollList::DeferWhileResizing(std::function<void()> scroll)
{
    if (!_updateData.isResizeContent && LiveViewportSize() != Vector2(0.f)) {
        return false;
    }
    m_pendingScroll = std::move(scroll);
    _updateData.isRefresh = true;
    return true;
}

void BaseScrollList::ScrollToPosition(Vector2 position, bool isPlayAni)
{
    if (DeferWhileResizing([this, position, isPlayAni] { ScrollToPosition(position, isPlayAni); })) {
        return;
    }
    const Vector2 hidden = glm::max(Content().GetRect().Size() - LiveViewportSize(), Vector2(0.f));
    // The caller gives positive distances from the top-left; x is negated because the content
    // moves left to show what lies to the right. An x of 200 becomes a content x of -200.
    const Vector2 target(-std::clamp(position.x, 0.f, hidden.x), std::clamp(position.y, 0.f, hidden.y));
    if (!isPlayAni) {
        SetContentPosition(target);
    } else {
        // An earlier animation is ended first, or two routines would move the content and share
        // dampingVelocity.
        StopScrolling();
        if (auto* mgr = Nuvo::Core::CorontineMgr::Instance()) {
            Nuvo::Core::CorontineHandler& handler = mgr->GenCorontineHandler();
            // Stored before the start, so a routine that finishes in its first step can already
            // clear it through StopScrolling.
            scrollingCoroutine = handler;
            dampingVelocity = Vector2(0.f);
            handler.PushIEnumerator(ScrollRoutine(target), *m_scrollRect);
            handler.CorontineStart();
        }
    }
    _updateData.isRefresh = true;
}

// Moves the content a little each frame until it is close enough to the target, passes the bottom
// or right end, or the user starts to drag. Each way out of the loop reaches StopScrolling, so
// IsScrolling does not stay true.
Routine BaseScrollList::ScrollRoutine(Vector2 target)
{
    while (content && m_scrollRect && !m_scrollRect->IsDragging()) {
        // Stopped in each frame, so the view's own movement does not work against the animation.
        m_scrollRect->StopMovement();
        const Vector2 next = Math::SmoothDamp(ContentPosition(), target, dampingVelocity, ScrollSmoothTime,
                                              std::numeric_limits<float>::infinity(), Time::DeltaTime());
        SetContentPosition(next);
        if (glm::distance(next, target) < ScrollArrivedDistance) {
            break;
        }
        const Vector2 normalized = m_scrollRect->GetNormalizedPosition();
        if (normalized.y < 0.f || normalized.x > 1.f) {
            m_scrollRect->SetNormalizedPosition(glm::clamp(normalized, Vector2(0.f), Vector2(1.f)));
            break;
        }
        co_await WaitFrame();
    }
    StopScrolling();
}

void BaseScrollList::StopScrolling()
{
    // Copied and cleared before the removal, so the list no longer counts as animating even when
    // there is no manager to remove the handler from.
    const Handle<Nuvo::Core::CorontineHandler> running = scrollingCoroutine;
    scrollingCoroutine = Handle<Nuvo::Core::CorontineHandler>();
    if (running) {
        if (auto* mgr = Nuvo::Core::CorontineMgr::Instance()) {
            mgr->RemoveCorontineHandler(running);
        }
    }
}

// A scroll still waiting for the layout counts as well, even one that will jump without animation.
bool BaseScrollList::IsScrolling() const { return static_cast<bool>(scrollingCoroutine) || m_pendingScroll != nullptr; }

}  // namespace UI::LoopScrollList
