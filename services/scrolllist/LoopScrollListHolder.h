/*
 * Puts off making a list engine until a scroll view is at hand, then keeps that one engine.
 * GetList makes it on demand, List only looks, and ReleaseList gives ownership away.
 */
#pragma once
#include "services/scrolllist/GridScrollList.h"
#include "services/scrolllist/HorizontalScrollList.h"
#include "services/scrolllist/VerticalScrollList.h"

#include <memory>

class ScrollView;
struct Prefab;

namespace UI::LoopScrollList {

// One layout's row template and settings, and the list engine made from them on first request.
template <class TList, class TSettings>
class LoopScrollListHolder {
public:
    LoopScrollListHolder(std::shared_ptr<const Prefab> itemPrefab, TSettings& settings)
        : m_itemPrefab(std::move(itemPrefab)), m_settings(settings)
    {
    }

    TList& GetList(ScrollView& scrollView)
    {
        // The scroll view counts only when the engine is made; a later call with another view
        // still returns the first engine.
        if (!m_list) {
            m_list = std::make_unique<TList>(scrollView, m_itemPrefab, &m_settings);
        }
        return *m_list;
    }
    [[nodiscard]] TList* List() const { return m_list.get(); }
    // The move leaves m_list null, so the next GetList would make a new engine.
    [[nodiscard]] std::unique_ptr<TList> ReleaseList() { return std::move(m_list); }

private:
    std::shared_ptr<const Prefab> m_itemPrefab;
    // Held by reference, so the settings must outlive this holder.
    TSettings& m_settings;
    std::unique_ptr<TList> m_list;
};

using HorizontalLoopScrollList = LoopScrollListHolder<HorizontalScrollList, HorizontalLayoutSettings>;
using VerticalLoopScrollList = LoopScrollListHolder<VerticalScrollList, VerticalLayoutSettings>;
using GridLoopScrollList = LoopScrollListHolder<GridScrollList, GridLayoutSettings>;

}  // namespace UI::LoopScrollList
