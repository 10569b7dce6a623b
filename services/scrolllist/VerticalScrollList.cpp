/*
 * Fixes the linear list to axis 1, top to bottom.
 */
#include "services/scrolllist/VerticalScrollList.h"

namespace UI::LoopScrollList {

// The layout reference may bind to m_ownLayout before that member is built, so the initialisers
// must not read through it.
VerticalScrollList::VerticalScrollList(ScrollView& scrollView, std::shared_ptr<const Prefab> rowTemplate,
                                       VerticalLayoutSettings* settings)
    : LinearScrollList(scrollView, std::move(rowTemplate), 1), layout(settings != nullptr ? *settings : m_ownLayout)
{
}

}  // namespace UI::LoopScrollList
