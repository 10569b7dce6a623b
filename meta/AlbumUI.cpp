/*
 * Runs the album screen from opening to closing. Init wires the buttons, drops what an earlier
 * opening left and hands the rows to the scroll list; disabling the screen releases everything
 * again through Close.
 */
#include "meta/AlbumUI.h"

#include "engine/ui/ButtonWiring.h"
#include "services/helpers/TransformExtensions.h"
#include "services/scrolllist/LoopScrollView.h"

void AlbumUI::Init(const std::vector<AlubmDataGroup>& rows, std::function<void()> exit)
{
    m_exit = std::move(exit);
    WireButton(m_ExtiBtn, *this, &AlbumUI::OnExit);
    WireButton(m_bgMaskBtn, *this, &AlbumUI::OnExit);
    Close();
    for (const AlubmDataGroup& row : rows) {
        // Copies the row but shares its entries with the caller's rows, so unloading a texture in
        // Close affects both.
        m_rows.push_back(std::make_shared<AlubmDataGroup>(row));
    }
    if (!m_scroolView) {
        return;
    }
    m_scroolView->Clear();
    m_scroolView->Init();
    m_scroolView->InitItems(m_rows);
}

void AlbumUI::OnExit()
{
    // Without an exit callback the buttons do nothing; the screen does not hide itself.
    if (m_exit) {
        m_exit();
    }
}

void AlbumUI::OnDisable() { Close(); }

void AlbumUI::Close()
{
    // Has to run before m_rows is cleared, since the entries are reached through the rows.
    for (const auto& row : m_rows) {
        for (const auto& slot : row->Alubm) {
            if (slot) {
                slot->UnloadTexture();
            }
        }
    }
    m_rows.clear();
    // A fresh, empty list engine: the old one lets go of its rows before they are destroyed.
    if (m_scroolView) {
        m_scroolView->Init();
    }
    TransformExtensions::RemoveAllChildren(m_Parent.Get());
}
