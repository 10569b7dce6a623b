#pragma once
#include "services/scrolllist/ScrollData.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class RectTransform;

namespace UI::LoopScrollList {

// Added by the list to every row object: which row it shows and with what data. Width and height
// read the row's rectangle (0 without one); setting one resizes the rectangle along that axis only
// when the value differs.
class ScrollListItem final : public Component {
public:
    [[nodiscard]] RectTransform* GetRectTransform() const;
    [[nodiscard]] float GetWidth() const;
    void SetWidth(float width);
    [[nodiscard]] float GetHeight() const;
    void SetHeight(float height);

    int index = -1;
    ScrollData data;
};

}  // namespace UI::LoopScrollList
