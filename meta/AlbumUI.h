#pragma once
#include "meta/AlubmDataGroup.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class Button;
class Transform;
namespace UI::LoopScrollList {
class LoopScrollView;
}

// The album screen: the saved posters in a recycled vertical list of rows of three. Closing it
// (hiding it) stops the photo loads still running, releases the photos and destroys the rows.
class AlbumUI : public Component {
public:
    static inline const std::string ROW_TEMPLATE = "UI/AlbumUI/Row";

    // The close and background buttons both call `exit`; the list shows the rows from the top.
    void Init(const std::vector<AlubmDataGroup>& rows, std::function<void()> exit);
    void OnDisable() override;

    Handle<Button> m_ExtiBtn;
    Handle<Button> m_bgMaskBtn;
    Handle<UI::LoopScrollList::LoopScrollView> m_scroolView;
    Handle<Transform> m_Parent;  // the list's content: the rows are its children

private:
    void OnExit();
    void Close();

    std::vector<std::shared_ptr<AlubmDataGroup>> m_rows;
    std::function<void()> m_exit;
};
