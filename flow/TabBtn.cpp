#include "flow/TabBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/player/PlayerDataMgr.h"

namespace {
void SetShown(const Handle<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}
}  // namespace

void TabBtn::Awake()
{
    if (Button* button = GetComponent<Button>()) {
        button->OnClick().AddListener(*this, [this] { OnTap(); });
    }
}

void TabBtn::OnTap()
{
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
    SetShown(bg, selected);
    SetShown(unselectBg, !selected);
    return selected;
}

void TabBtn::FreshRedPoint()
{
    SetShown(m_redPoint, PlayerDataMgr::Instance()->HasRedPointActiveByItemType(itemType));
}
