/*
 * Fills one row of the album list: it reports the row's size from its rectangle and spreads the
 * row's entries over its slots by index.
 */
#include "meta/AlbumBarGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "meta/AlbumBarItem.h"
#include "meta/AlubmDataGroup.h"

float AlbumBarGroup::GetWidth() const { return m_rect ? m_rect->GetSizeDelta().x : 0.f; }

float AlbumBarGroup::GetHeight() const { return m_rect ? m_rect->GetSizeDelta().y : 0.f; }

void AlbumBarGroup::Refresh(const UI::LoopScrollList::ScrollData& data)
{
    // Data of another type leaves the row as it was.
    const auto row = data.As<AlubmDataGroup>();
    if (!row) {
        return;
    }
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        AlbumBarItem* slot = m_images[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // With two entries in the row, the slot at index 2 is hidden; a null entry hides its slot
        // too.
        const bool shown = i < row->Alubm.size() && row->Alubm[i] != nullptr;
        // Rows are recycled, so a slot hidden for earlier data must also be switched on again.
        slot->GetGameObject().SetActive(shown);
        if (shown) {
            slot->Refresh(row->Alubm[i]);
        }
    }
}
