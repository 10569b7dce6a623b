/*
 * Shows a long vertical list while keeping only the cells near the viewport, taken from the item
 * source and given back as the content moves. Fill does the work: from the content's offset and
 * the heights known or estimated so far it picks the wanted indices, returns the other cells,
 * builds and measures the absent ones and places them all. Jumps and glides set the offset and
 * call Fill. m_cells stays sorted by index; m_heights has one entry per cell, negative until
 * measured. The sources and the count must be set before filling.
 */
#include "sdk/scrollrect/RecyclingScrollView.h"

#include "sdk/scrollrect/IRecyclingItemSource.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <string>

namespace {
constexpr float Arrived = 0.5f;  // units from the target at which a glide ends

// Sources are scene components: the view must stop asking one that is gone.
template <class Source>
bool BindSource(Source& source, Source*& pointer, Handle<Object>& owner, const char* operation)
{
    // The source interfaces do not derive from Object, so a cross-cast finds the component to
    // watch by handle. On failure the earlier source stays bound.
    auto* object = dynamic_cast<Object*>(&source);
    if (object == nullptr) {
        Log::Error(std::string("RecyclingScrollView->") + operation + ": the source is not a scene component");
        return false;
    }
    pointer = &source;
    owner = Handle<Object>(object);
    return true;
}

// Eases in and out: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp lets elapsed time run past the
// end.
float SmoothStep(float t)
{
    t = Math::Clamp01(t);
    return t * t * (3.f - 2.f * t);
}
}  // namespace

void RecyclingScrollView::Awake()
{
    m_view = GetGameObject().GetComponent<ScrollView>();
    if (!m_view) {
        Log::Error("RecyclingScrollView->Awake: no ScrollView on " + GetGameObject().GetName());
        return;
    }
    m_view->SetHorizontal(false);
    m_view->SetVertical(true);
    m_view->OnValueChanged().AddListener(*this, [this](Vector2) {
        // Fill itself can move or resize the content; the flag keeps a change raised by that from
        // starting a nested fill.
        if (!m_filling) {
            Fill();
        }
    });
}

void RecyclingScrollView::OnDestroy() { StopScrolling(); }

void RecyclingScrollView::SetItemSource(IRecyclingItemSource& source)
{
    BindSource(source, m_itemSource, m_itemSourceOwner, "SetItemSource");
}

void RecyclingScrollView::SetDataSource(IRecyclingDataSource& source)
{
    BindSource(source, m_dataSource, m_dataSourceOwner, "SetDataSource");
}

// Cells past the new end are all at the back of the sorted list. Heights below the new count
// survive and added entries start unmeasured. Nothing is built here: new cells appear with the
// next Fill.
void RecyclingScrollView::SetTotalCount(int count)
{
    count = std::max(count, 0);
    while (!m_cells.empty() && m_cells.back().index >= count) {
        ReturnCell(m_cells.back());
        m_cells.pop_back();
    }
    m_heights.resize(static_cast<std::size_t>(count), -1.f);
    PlaceCells();
}

RectTransform* RecyclingScrollView::GetContent() const { return View() != nullptr ? View()->GetContent() : nullptr; }

RectTransform* RecyclingScrollView::GetViewport() const
{
    return View() != nullptr ? View()->GetViewport() : nullptr;
}

float RecyclingScrollView::ViewportHeight() const
{
    const RectTransform* viewport = GetViewport();
    return viewport != nullptr ? viewport->GetRect().height : 0.f;
}

// The mean of the measured heights: 100, 200 and an unmeasured cell give 150. Until something is
// measured, each cell counts as one viewport high.
float RecyclingScrollView::EstimatedHeight() const
{
    float sum = 0.f;
    int measured = 0;
    for (float height : m_heights) {
        if (height >= 0.f) {
            sum += height;
            ++measured;
        }
    }
    return measured > 0 ? sum / static_cast<float>(measured) : ViewportHeight();
}

float RecyclingScrollView::HeightOf(int index) const
{
    const float height = m_heights[static_cast<std::size_t>(index)];
    return height >= 0.f ? height : EstimatedHeight();
}

// With heights 100, unmeasured and 200 the estimate is 150, so the top of cell 2 is 250. The index
// may equal the count, which gives the total, 450.
float RecyclingScrollView::TopOf(int index) const
{
    float top = 0.f;
    for (int i = 0; i < index; ++i) {
        top += HeightOf(i);
    }
    return top;
}

float RecyclingScrollView::TotalHeight() const { return TopOf(GetTotalCount()); }

float RecyclingScrollView::Offset() const
{
    const RectTransform* content = GetContent();
    return content != nullptr ? content->GetAnchoredPosition().y : 0.f;
}

// The offset that brings the cell to the viewport's top without passing the content's end. With a
// total of 450 and a viewport of 300, a top of 250 becomes 150; content shorter than the viewport
// gives 0.
float RecyclingScrollView::ClampedTopOf(int cell) const
{
    const int last = std::max(GetTotalCount() - 1, 0);
    const float top = TopOf(std::clamp(cell, 0, last));
    return std::clamp(top, 0.f, std::max(TotalHeight() - ViewportHeight(), 0.f));
}

void RecyclingScrollView::SetOffset(float offset)
{
    if (RectTransform* content = GetContent()) {
        content->SetAnchoredPosition(Vector2(content->GetAnchoredPosition().x, offset));
    }
}

void RecyclingScrollView::PlaceCells()
{
    RectTransform* content = GetContent();
    if (content == nullptr) {
        return;
    }
    content->SetSizeWithCurrentAnchors(EAxis::Vertical, TotalHeight());
    for (const Cell& cell : m_cells) {
        if (RectTransform* rect = cell.rect.Get()) {
            // Anchors and pivot on the top edge make y the distance below the content's top,
            // whatever the content's height. The horizontal values are kept.
            rect->SetAnchors(Vector2(rect->GetAnchorMin().x, 1.f), Vector2(rect->GetAnchorMax().x, 1.f));
            rect->SetPivot(Vector2(rect->GetPivot().x, 1.f));
            rect->SetAnchoredPosition(Vector2(rect->GetAnchoredPosition().x, -TopOf(cell.index)));
        }
    }
}

// True when the height differs from the stored one, which tells Fill that the cells below have
// moved. A cell the source cannot make gives false, so it alone causes no further pass.
bool RecyclingScrollView::BuildCell(int index)
{
    if (m_itemSource == nullptr || !m_itemSourceOwner) {
        return false;
    }
    GameObject* object = m_itemSource->GetObject(index);
    RectTransform* rect = object != nullptr ? object->GetRectTransform() : nullptr;
    if (rect == nullptr) {
        Log::Warning("RecyclingScrollView->BuildCell: no interface object for cell " + std::to_string(index));
        return false;
    }
    rect->SetParent(GetContent(), false);
    object->SetActive(true);
    // The data goes in before the height is read below, as it may decide that height.
    if (m_dataSource != nullptr && m_dataSourceOwner) {
        m_dataSource->ProvideData(*rect, index);
    }
    const auto at = std::lower_bound(m_cells.begin(), m_cells.end(), index,
                                     [](const Cell& cell, int i) { return cell.index < i; });
    m_cells.insert(at, Cell{index, Handle<RectTransform>(rect)});
    const float height = rect->GetRect().height;
    const bool changed = m_heights[static_cast<std::size_t>(index)] != height;
    m_heights[static_cast<std::size_t>(index)] = height;
    return changed;
}

void RecyclingScrollView::ReturnCell(const Cell& cell)
{
    RectTransform* rect = cell.rect.Get();
    if (rect == nullptr) {
        return;
    }
    if (m_itemSource != nullptr && m_itemSourceOwner) {
        m_itemSource->ReturnObject(*rect);
    } else {
        Object::Destroy(rect->GetGameObject());
    }
}

void RecyclingScrollView::ReturnAllCells()
{
    // Taken out first, so a source that calls back into the view does not disturb this loop.
    const auto cells = std::move(m_cells);
    m_cells.clear();
    for (const Cell& cell : cells) {
        ReturnCell(cell);
    }
}

void RecyclingScrollView::Fill(float extra)
{
    if (GetContent() == nullptr || m_filling) {
        return;
    }
    m_filling = true;
    // A newly measured height moves the cells below it, so measure until nothing changes; each pass
    // measures at least one more cell, so this ends.
    for (int pass = 0; pass <= GetTotalCount(); ++pass) {
        std::erase_if(m_cells, [](const Cell& cell) { return !cell.rect; });
        // With every height 100, a viewport of 250 and an offset of 120, the window runs from 120
        // to 370 and cells 1, 2 and 3 are wanted.
        const float from = Offset();
        const float to = from + ViewportHeight() + std::max(extra, 0.f);
        std::vector<int> wanted;
        float top = 0.f;
        for (int i = 0; i < GetTotalCount() && top < to; ++i) {
            const float bottom = top + HeightOf(i);
            // A cell ending exactly at the upper edge is out; the second test still admits a cell
            // of zero height lying on that edge.
            if (bottom > from || (bottom == top && top >= from)) {
                wanted.push_back(i);
            }
            top = bottom;
        }
        // Cells are returned before any is built, so the source can hand the same objects out
        // again.
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            if (!std::binary_search(wanted.begin(), wanted.end(), it->index)) {
                // A copy, because the erase invalidates the element.
                const Cell leaving = *it;
                it = m_cells.erase(it);
                ReturnCell(leaving);
            } else {
                ++it;
            }
        }
        bool measuredAnew = false;
        for (int index : wanted) {
            const bool shown = std::any_of(m_cells.begin(), m_cells.end(), [index](const Cell& c) { return c.index == index; });
            if (!shown && BuildCell(index)) {
                measuredAnew = true;
            }
        }
        PlaceCells();
        if (!measuredAnew) {
            break;
        }
    }
    m_filling = false;
}

// Heights measured earlier are kept and help to find the start cell; contentOffset then moves the
// view further down from its top.
void RecyclingScrollView::RefillCells(int startCell, float contentOffset)
{
    StopScrolling();
    ReturnAllCells();
    if (View() != nullptr) {
        View()->StopMovement();
    }
    if (GetTotalCount() == 0) {
        SetOffset(0.f);
        PlaceCells();
        return;
    }
    const int start = std::clamp(startCell, 0, GetTotalCount() - 1);
    SetOffset(TopOf(start) + contentOffset);
    Fill();
    // The heights are known now: keep the content inside its bounds.
    SetOffset(std::clamp(Offset(), 0.f, std::max(TotalHeight() - ViewportHeight(), 0.f)));
    // The clamp may have uncovered cells that are not built yet.
    Fill();
}

// fillExtent is the whole height to fill from the offset: 900 with a viewport of 600 also builds
// the cells in the 300 units below it. Smaller values fill just the viewport.
void RecyclingScrollView::JumpToCell(int cell, float fillExtent)
{
    StopScrolling();
    if (View() != nullptr) {
        View()->StopMovement();
    }
    if (GetTotalCount() == 0) {
        return;
    }
    SetOffset(TopOf(std::clamp(cell, 0, GetTotalCount() - 1)));
    Fill(fillExtent - ViewportHeight());
    // The first fill may have changed the heights, so the target and the content's end are worked
    // out again.
    SetOffset(ClampedTopOf(cell));
    Fill(fillExtent - ViewportHeight());
}

void RecyclingScrollView::ScrollToCellWithinTime(int cell, float seconds)
{
    StopScrolling();
    m_scroll = StartRoutine(Glide(cell, std::max(seconds, 0.f), 0.f));
}

void RecyclingScrollView::ScrollToCell(int cell, float speed)
{
    StopScrolling();
    // Glide reads a speed of 0 or less as a timed glide, so such a speed cannot be passed on.
    if (speed <= 0.f) {
        Log::Warning("RecyclingScrollView->ScrollToCell: speed " + std::to_string(speed) + " jumps instead");
        JumpToCell(cell, ViewportHeight());
        return;
    }
    m_scroll = StartRoutine(Glide(cell, 0.f, speed));
}

// Each new move calls this first, so two glides never write the offset in turn.
void RecyclingScrollView::StopScrolling()
{
    if (m_scroll.IsRunning()) {
        StopRoutine(m_scroll);
    }
    m_scroll = RoutineHandle();
}

bool RecyclingScrollView::IsScrolling() const { return m_scroll.IsRunning(); }

// Timed (speed 0) or at a speed; the target is read every frame, since cells measured on the way
// may move it.
Routine RecyclingScrollView::Glide(int cell, float seconds, float speed)
{
    const float start = Offset();
    float elapsed = 0.f;
    while (GetTotalCount() > 0) {
        // The player's drag wins: the glide ends and leaves the content where it is.
        if (View() != nullptr && View()->IsDragging()) {
            co_return;
        }
        if (View() != nullptr) {
            View()->StopMovement();
        }
        const float target = ClampedTopOf(cell);
        elapsed += Time::DeltaTime();
        const bool timed = speed <= 0.f;
        // A timed glide interpolates from its fixed start, and zero seconds skips the division. A
        // glide at a speed steps from the present offset: 1000 units per second in a 0.02 s frame
        // moves at most 20.
        const float next = timed ? (seconds > 0.f ? Math::Lerp(start, target, SmoothStep(elapsed / seconds)) : target)
                                 : Math::MoveTowards(Offset(), target, speed * Time::DeltaTime());
        SetOffset(next);
        Fill();
        const bool done = timed ? elapsed >= seconds : std::abs(target - next) < Arrived;
        if (done) {
            // Fill may have measured cells since the target was read, so the landing uses a fresh
            // one.
            SetOffset(ClampedTopOf(cell));
            Fill();
            co_return;
        }
        co_await WaitFrame();
    }
}

// Forgets the heights too, unlike RefillCells. SetTotalCount keeps the count as their number, so
// it must be called again before cells can show.
void RecyclingScrollView::ClearCells()
{
    StopScrolling();
    ReturnAllCells();
    m_heights.clear();
    SetOffset(0.f);
    PlaceCells();
}

// For shown cells whose height changed after they were built, since Fill measures a cell only when
// building it. Dead handles go first because the loop dereferences each one. No cell is built or
// returned here.
void RecyclingScrollView::UpdateBounds()
{
    std::erase_if(m_cells, [](const Cell& cell) { return !cell.rect; });
    for (const Cell& cell : m_cells) {
        m_heights[static_cast<std::size_t>(cell.index)] = cell.rect->GetRect().height;
    }
    PlaceCells();
}

float RecyclingScrollView::GetVerticalNormalizedPosition() const
{
    return View() != nullptr ? View()->GetVerticalNormalizedPosition() : 1.f;
}

void RecyclingScrollView::SetVerticalNormalizedPosition(float position)
{
    if (View() == nullptr) {
        return;
    }
    View()->SetVerticalNormalizedPosition(Math::Clamp01(position));
    Fill();
}

// In index order, including cells a jump built beyond the viewport.
std::vector<Transform*> RecyclingScrollView::GetCells() const
{
    std::vector<Transform*> cells;
    for (const Cell& cell : m_cells) {
        if (cell.rect) {
            cells.push_back(cell.rect.Get());
        }
    }
    return cells;
}

