#pragma once
#include "services/scrolllist/LayoutSettings.h"
#include "services/scrolllist/LinearScrollList.h"

namespace UI::LoopScrollList {

// Rows from the left to the right; the content is as tall as the viewport.
class HorizontalScrollList final : public LinearScrollList {
public:
    // Without settings the list keeps default ones of its own.
    HorizontalScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate,
                         HorizontalLayoutSettings* settings = nullptr);

    void ScrollToPosition(float x, bool isPlayAni) { BaseScrollList::ScrollToPosition(Vector2(x, 0.f), isPlayAni); }
    using BaseScrollList::ScrollToPosition;

    HorizontalLayoutSettings& layout;

protected:
    [[nodiscard]] float PaddingStart() const override { return layout.paddingLeft; }
    [[nodiscard]] float PaddingEnd() const override { return layout.paddingRight; }
    [[nodiscard]] float Gap() const override { return layout.gap; }

private:
    HorizontalLayoutSettings m_ownLayout;
};

}  // namespace UI::LoopScrollList
