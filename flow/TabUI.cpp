/*
 * Collects the tabs below this object, routes their taps through itself and repaints the whole row
 * after each tap.
 */
#include "flow/TabUI.h"

#include "engine/scene/GameObject.h"
#include "flow/TabBtn.h"

void TabUI::Awake()
{
    btns.clear();
    for (TabBtn* button : GetGameObject().GetComponentsInChildren<TabBtn>(true)) {
        button->callback = [this](EItemType itemType) { OnTap(itemType); };
        btns.emplace_back(button);
    }
}

void TabUI::OnTap(EItemType itemType)
{
    // The owner's callback runs before the repaint, so it still sees the previous selection on
    // screen.
    if (auto run = callback) {
        run(itemType);
    }
    for (const Handle<TabBtn>& button : btns) {
        if (button) {
            button->OnSelect(itemType);
        }
    }
}

void TabUI::FreshTabBtn()
{
    for (const Handle<TabBtn>& button : btns) {
        if (button) {
            button->FreshRedPoint();
        }
    }
}
