#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <deque>
#include <vector>

class IRecyclingDataSource;
class IRecyclingItemSource;
class RectTransform;
class ScrollView;
class Transform;

// A vertical list of many cells of their own heights on a ScrollView (on the same object): only the
// cells that meet the viewport exist; the owner makes them (item source), fills them (data source)
// and takes back the ones that leave. Cell 0 is at the top. The content is as tall as all cells
// together (heights not measured yet are taken as the average of those measured), so the view's
// own drag, inertia and clamping work as for any content; cells are placed again whenever the
// content moves or a measured height changes.
class RecyclingScrollView final : public Component {
public:
    void SetItemSource(IRecyclingItemSource& source);
    void SetDataSource(IRecyclingDataSource& source);
    [[nodiscard]] int GetTotalCount() const { return static_cast<int>(m_heights.size()); }
    // Cells beyond the new count are returned at once.
    void SetTotalCount(int count);

    // Returns every cell, then shows the list with `startCell`'s top `contentOffset` units above
    // the viewport's top (clamped to the content), building the cells that cover the view now.
    void RefillCells(int startCell = 0, float contentOffset = 0.f);
    // Glides until the cell's top meets the viewport's top (or the content's end), in `seconds`
    // with an ease in and out, or at `speed` units per second; a drag or a new scroll stops it.
    void ScrollToCellWithinTime(int cell, float seconds);
    void ScrollToCell(int cell, float speed);
    // Puts the cell's top at the viewport's top at once, with the cells that cover `fillExtent`
    // units from there already built (so their positions can be read in the same frame).
    void JumpToCell(int cell, float fillExtent);
    // Returns every cell and empties the list.
    void ClearCells();
    // Measures the shown cells again and lays the content out anew.
    void UpdateBounds();
    void StopScrolling();
    [[nodiscard]] bool IsScrolling() const;

    [[nodiscard]] RectTransform* GetContent() const;
    [[nodiscard]] RectTransform* GetViewport() const;
    [[nodiscard]] float GetVerticalNormalizedPosition() const;
    // Clamped to 0 (bottom) .. 1 (top).
    void SetVerticalNormalizedPosition(float position);
    // The cells now shown, from the top.
    [[nodiscard]] std::vector<Transform*> GetCells() const;

    void Awake() override;
    void OnDestroy() override;

private:
    struct Cell {
        int index = 0;
        Handle<RectTransform> rect;
    };

    [[nodiscard]] ScrollView* View() const { return m_view.Get(); }
    [[nodiscard]] float ViewportHeight() const;
    [[nodiscard]] float EstimatedHeight() const;
    [[nodiscard]] float HeightOf(int index) const;
    [[nodiscard]] float TopOf(int index) const;
    [[nodiscard]] float TotalHeight() const;
    [[nodiscard]] float Offset() const;
    [[nodiscard]] float ClampedTopOf(int cell) const;
    void SetOffset(float offset);
    // Builds the cells that meet [offset, offset + view height + extra] and returns the others.
    void Fill(float extra = 0.f);
    [[nodiscard]] bool BuildCell(int index);
    void ReturnCell(const Cell& cell);
    void ReturnAllCells();
    void PlaceCells();
    Routine Glide(int cell, float seconds, float speed);

    Handle<ScrollView> m_view;
    IRecyclingItemSource* m_itemSource = nullptr;
    Handle<Object> m_itemSourceOwner;
    IRecyclingDataSource* m_dataSource = nullptr;
    Handle<Object> m_dataSourceOwner;
    std::vector<float> m_heights;  // per cell; below zero until measured
    std::deque<Cell> m_cells;      // shown, by index
    RoutineHandle m_scroll;
    bool m_filling = false;
};
