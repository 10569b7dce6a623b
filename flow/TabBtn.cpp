/*
 * Reports a tap on the tab and draws it as selected or not. A tap only runs the callback with the
 * tab's type; the look changes when OnSelect is called.
 */
#include "flow/TabBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/HandleWidgets.h"
#include "services/player/PlayerDataMgr.h"

void TabBtn::Awake()
{
    if (Button* button = GetComponent<Button>()) {
        button->OnClick().AddListener(*this, [this] { OnTap(); });
    }
}

void TabBtn::OnTap()
{
    // Runs a copy, so the callback may replace the member meanwhile.
    if (auto run = callback) {
        run(itemType);
    }
}

bool TabBtn::OnSelect(EItemType index)
{
    const bool selected = index == itemType;
    if (icon) {
        icon->SetColor(Color::FromHtml(selected ? SelectedColor : UnselectedColor).value_or(Color{1.f, 1.f, 1.f, 1.f}));
    }
    HandleWidgets::SetShown(bg, selected);
    HandleWidgets::SetShown(unselectBg, !selected);
    return selected;
}

void TabBtn::FreshRedPoint()
{
    HandleWidgets::SetShown(m_redPoint, PlayerDataMgr::Instance()->HasRedPointActiveByItemType(itemType));
}
