#pragma once
#include "services/scrolllist/LayoutSettings.h"
#include "services/scrolllist/LinearScrollList.h"

namespace UI::LoopScrollList {

// Rows from the top down; the content is as wide as the viewport.
class VerticalScrollList final : public LinearScrollList {
public:
    // Without settings the list keeps default ones of its own.
    VerticalScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate,
                       VerticalLayoutSettings* settings = nullptr);

    void ScrollToPosition(float y, bool isPlayAni) { BaseScrollList::ScrollToPosition(Vector2(0.f, y), isPlayAni); }
    using BaseScrollList::ScrollToPosition;

    VerticalLayoutSettings& layout;

protected:
    [[nodiscard]] float PaddingStart() const override { return layout.paddingTop; }
    [[nodiscard]] float PaddingEnd() const override { return layout.paddingBottom; }
    [[nodiscard]] float Gap() const override { return layout.gap; }

private:
    VerticalLayoutSettings m_ownLayout;
};

}  // namespace UI::LoopScrollList
