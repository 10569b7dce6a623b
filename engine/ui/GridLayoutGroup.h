#pragma once
#include "engine/math/MathTypes.h"
#include "engine/ui/LayoutGroup.h"

// Places the children in cells of one size, row by row (or column by column) from a corner.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class ECorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // The direction in which a line of children fills up before the next line starts.
    enum class EStartAxis { Horizontal, Vertical };
    enum class EConstraint { Flexible, FixedColumnCount, FixedRowCount };

    [[nodiscard]] Vector2 GetCellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    [[nodiscard]] Vector2 GetSpacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    void SetStartCorner(ECorner corner) { m_startCorner = corner; }
    void SetStartAxis(EStartAxis axis) { m_startAxis = axis; }
    void SetConstraint(EConstraint constraint, int count = 2);

    void SetLayout() override;
    // The cells the children fill (a flexible grid as one row across, as tall as that makes it).
    [[nodiscard]] float GetMinSize(int axis) const override { return GetPreferredSize(axis); }
    [[nodiscard]] float GetPreferredSize(int axis) const override;

private:
    // Columns in x and rows in y, each at least 1.
    [[nodiscard]] Vector2Int CellCounts(Vector2 size, int children) const;

    Vector2 m_cellSize{100.f, 100.f};
    Vector2 m_spacing{0.f, 0.f};
    ECorner m_startCorner = ECorner::UpperLeft;
    EStartAxis m_startAxis = EStartAxis::Horizontal;
    EConstraint m_constraint = EConstraint::Flexible;
    // Read only under the two fixed constraints; SetConstraint keeps it at 1 or more because
    // CellCounts divides by it.
    int m_constraintCount = 2;
};
