/*
 * Binds the layout to the caller's settings, which must then outlive the list, or to the list's
 * own when none are given.
 */
#include "services/scrolllist/HorizontalScrollList.h"

namespace UI::LoopScrollList {

HorizontalScrollList::HorizontalScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate,
                                           HorizontalLayoutSettings* settings)
    : LinearScrollList(scrollView, std::move(rowTemplate), 0), layout(settings != nullptr ? *settings : m_ownLayout)
{
}

}  // namespace UI::LoopScrollList
