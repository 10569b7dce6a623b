#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/RectTransform.h"
#include "services/scrolllist/LoopScrollListItem.h"

#include <memory>
#include <vector>

// A row of one of the photoshoot's lists: its cells, each bound to one entry of the row's data, and
// the row's own rectangle as its size.
template <class TCell>
class PhotoshootListRow : public UI::LoopScrollList::LoopScrollListItem {
public:
    [[nodiscard]] float GetWidth() const override { return m_rct ? m_rct->GetRect().width : 0.f; }
    [[nodiscard]] float GetHeight() const override { return m_rct ? m_rct->GetRect().height : 0.f; }
    // Unmarks every cell.
    void RefreshChildItem() override
    {
        for (const auto& cell : m_Items) {
            if (cell) {
                cell->SetSelectActiveEnable(false);
            }
        }
    }

    std::vector<Handle<TCell>> m_Items;
    Handle<RectTransform> m_rct;

protected:
    // Cell i shows entry i, or hides when the entry is none; cells beyond the entries stay as they are.
    template <class TEntry>
    void BindCells(const std::vector<std::shared_ptr<TEntry>>& entries)
    {
        for (std::size_t i = 0; i < entries.size() && i < m_Items.size(); ++i) {
            HandleWidgets::SetShown(m_Items[i], entries[i] != nullptr);
            if (entries[i] && m_Items[i]) {
                m_Items[i]->Init(entries[i]);
            }
        }
    }
};
