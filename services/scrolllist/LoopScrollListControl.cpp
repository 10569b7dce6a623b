/*
 * Owns the list engine of the chosen layout and passes a screen's calls on to it. Init builds a
 * holder for ScrollListType; InitItems makes the engine through that holder, binds the callbacks
 * and adds the rows. The other calls go to the engine CurrentList finds and do nothing when there
 * is none. A replaced engine moves to m_retiredLists and is freed in Update. ScrollListType is
 * read on each call, so a change to it needs a new Init before the calls reach an engine again.
 */
#include "services/scrolllist/LoopScrollListControl.h"

#include "services/scrolllist/BaseScrollList.h"
#include "services/scrolllist/ScrollListItem.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace UI::LoopScrollList {

namespace {
// Takes the engine out of its holder, ends its work at once and parks it in the retired list. The
// holder owns the engine, so it is reset only after the release; the other way round would destroy
// an engine that may still be on the call stack. A holder that never made an engine has nothing to
// park.
template <class THolder>
void Retire(std::unique_ptr<THolder>& holder, std::vector<std::unique_ptr<BaseScrollList>>& retired)
{
    if (!holder) {
        return;
    }
    if (auto list = holder->ReleaseList()) {
        list->Retire();
        retired.push_back(std::move(list));
    }
    holder.reset();
}
}  // namespace

void LoopScrollListControl::RetireLists()
{
    m_dragMoveListener.Reset();
    Retire(HorizontalLoopScrollList_, m_retiredLists);
    Retire(VerticalLoopScrollList_, m_retiredLists);
    Retire(GridLoopScrollList_, m_retiredLists);
}

void LoopScrollListControl::Init()
{
    // Without a template the call ends before RetireLists, so a list that is already there stays
    // in use.
    if (!m_itemPrefabResId) {
        return;
    }
    RetireLists();
    switch (ScrollListType) {
    case EScrollListType::Horizontal:
        // The holder keeps a reference to this control's settings member, not a copy.
        HorizontalLoopScrollList_ = std::make_unique<HorizontalLoopScrollList>(m_itemPrefabResId, m_horizontalLayoutSettings);
        break;
    case EScrollListType::Vertical:
        VerticalLoopScrollList_ = std::make_unique<VerticalLoopScrollList>(m_itemPrefabResId, m_verticalLayoutSettings);
        break;
    case EScrollListType::Grid:
        GridLoopScrollList_ = std::make_unique<GridLoopScrollList>(m_itemPrefabResId, m_gridLayoutSettings);
        break;
    }
}

void LoopScrollListControl::Update() { m_retiredLists.clear(); }

BaseScrollList* LoopScrollListControl::CurrentList() const
{
    switch (ScrollListType) {
    case EScrollListType::Horizontal:
        return HorizontalLoopScrollList_ ? HorizontalLoopScrollList_->List() : nullptr;
    case EScrollListType::Vertical:
        return VerticalLoopScrollList_ ? VerticalLoopScrollList_->List() : nullptr;
    case EScrollListType::Grid:
        return GridLoopScrollList_ ? GridLoopScrollList_->List() : nullptr;
    }
    // Reached only when ScrollListType holds a value outside the enumerators.
    return nullptr;
}

IScrollList* LoopScrollListControl::ScrollList() const { return CurrentList(); }

// Unlike CurrentList, this makes the engine when the holder has none yet; later calls return that
// same engine. Null means either no scroll view with content, which is logged here, or no holder
// for the current type, which only InitItems logs.
BaseScrollList* LoopScrollListControl::MakeList()
{
    ScrollView* view = m_scrollRect.Get();
    if (view == nullptr || view->GetContent() == nullptr) {
        Log::Error("LoopScrollListControl->InitItems: no scroll view with content on " + GetGameObject().GetName());
        return nullptr;
    }
    switch (ScrollListType) {
    case EScrollListType::Horizontal:
        return HorizontalLoopScrollList_ ? &HorizontalLoopScrollList_->GetList(*view) : nullptr;
    case EScrollListType::Vertical:
        return VerticalLoopScrollList_ ? &VerticalLoopScrollList_->GetList(*view) : nullptr;
    case EScrollListType::Grid:
        return GridLoopScrollList_ ? &GridLoopScrollList_->GetList(*view) : nullptr;
    }
    return nullptr;
}

void LoopScrollListControl::InitItems(const std::vector<ScrollData>& datas)
{
    BaseScrollList* list = MakeList();
    if (list == nullptr) {
        Log::Error("LoopScrollListControl->InitItems: no list to fill on " + GetGameObject().GetName() +
                   " (Init with a row template first)");
        return;
    }
    // A scroll still under way was aimed at the rows as they were before this fill.
    list->StopScrolling();
    // Bound afresh, never twice, however often the list is filled.
    list->onRenderItem().RemoveListeners(*this);
    list->onRebuildContent().RemoveListeners(*this);
    list->onRefresh().RemoveListeners(*this);
    list->onRenderItem().AddListener(*this, [this](ScrollListItem& item, const ScrollData& data, bool isFresh) {
        OnItemRender(item, data, isFresh);
    });
    list->onRebuildContent().AddListener(*this, [this] { OnRebuildContent(); });
    list->onRefresh().AddListener(*this, [this] { OnListRefresh(); });
    // The call goes through the virtual method, so a subclass can size each row by its data.
    list->SetOnGetScrollListItemSize([this](const ScrollData& data) { return OnGetScrollListItemSize(data); });
    // The scroll view needs no check here because MakeList has just found it. OnDragMove is tested
    // at each event, so a screen may set or empty it after the fill.
    m_dragMoveListener = m_scrollRect->OnValueChanged().AddScoped([this](Vector2 position) {
        if (OnDragMove) {
            OnDragMove(position);
        }
    });
    // The rows come last so that the listeners and the size function are in place when the list
    // first measures and renders them. Nothing empties the list here, so a refill calls Clear or
    // Init first.
    list->AddRange(datas);
}

void LoopScrollListControl::Clear()
{
    if (BaseScrollList* list = CurrentList()) {
        list->Clear();
    }
}

void LoopScrollListControl::AddRange(const std::vector<ScrollData>& datas)
{
    if (BaseScrollList* list = CurrentList()) {
        list->AddRange(datas);
    }
}

void LoopScrollListControl::Insert(int index, const ScrollData& data)
{
    if (BaseScrollList* list = CurrentList()) {
        list->Insert(index, data);
    }
}

void LoopScrollListControl::Add(const ScrollData& data)
{
    if (BaseScrollList* list = CurrentList()) {
        list->Add(data);
    }
}

bool LoopScrollListControl::Remove(const ScrollData& data)
{
    BaseScrollList* list = CurrentList();
    // False means either that there is no engine or that the engine did not remove the data.
    return list != nullptr && list->Remove(data);
}

void LoopScrollListControl::RemoveAt(int index)
{
    if (BaseScrollList* list = CurrentList()) {
        list->RemoveAt(index);
    }
}

void LoopScrollListControl::ScrollToItem(int index, bool isPlayAni)
{
    if (BaseScrollList* list = CurrentList()) {
        list->ScrollToItem(index, isPlayAni);
    }
}

void LoopScrollListControl::ScrollToPosition(float x, float y, bool isPlayAni)
{
    if (BaseScrollList* list = CurrentList()) {
        list->ScrollToPosition(Vector2(x, y), isPlayAni);
    }
}

void LoopScrollListControl::FreshAll()
{
    if (BaseScrollList* list = CurrentList()) {
        list->FreshAll();
    }
}

Vector2 LoopScrollListControl::OnGetScrollListItemSize(const ScrollData& /*data*/) const
{
    const BaseScrollList* list = CurrentList();
    // The template's size is known only through an engine, so without one the answer is zero on
    // both axes.
    return list != nullptr ? list->ItemDefaultSize() : Vector2(0.f);
}

GameObject* LoopScrollListControl::GetScrollListItemByIndex(int index) const
{
    const BaseScrollList* list = CurrentList();
    return list != nullptr ? list->GetScrollItemByIndex(index) : nullptr;
}

bool LoopScrollListControl::CheckItemShowing(int index) const
{
    const BaseScrollList* list = CurrentList();
    return list != nullptr && list->CheckItemShowing(index);
}

}  // namespace UI::LoopScrollList
