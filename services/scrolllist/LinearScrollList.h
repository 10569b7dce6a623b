#pragma once
#include "services/scrolllist/BaseScrollList.h"

namespace UI::LoopScrollList {

// The shared engine of the one-line lists: rows one after another along one axis (0 across, 1
// down) with a padding at each end and a gap between them; each row keeps the size its model says
// and the list measures again when a rendered row turns out larger or smaller.
class LinearScrollList : public BaseScrollList {
public:
    void ScrollToItem(int index, bool isPlayAni) override;

protected:
    LinearScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate, int axis);

    [[nodiscard]] virtual float PaddingStart() const = 0;
    [[nodiscard]] virtual float PaddingEnd() const = 0;
    [[nodiscard]] virtual float Gap() const = 0;

    void ResizeContent(UpdateData& updateData) override;
    void Refresh(UpdateData& updateData, int& startIndex) override;
    bool AdjustmentItemSize(ScrollListItem& item) override;

private:
    [[nodiscard]] float ModelLength(const ScrollListItemModel& model) const;
    void SetModelLength(ScrollListItemModel& model, float length) const;
    // The scroll offset along the axis, growing as the list moves on.
    [[nodiscard]] float Offset() const;
    void SetOffset(float offset);

    int m_axis;
};

}  // namespace UI::LoopScrollList
