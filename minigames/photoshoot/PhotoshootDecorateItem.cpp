/*
 * Shows one dress entry in a cell and applies a tap to it. The entry is shared with the list, so
 * the unlocked state set by a tap outlives the cell's binding to it.
 */
#include "minigames/photoshoot/PhotoshootDecorateItem.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "services/config/Items.h"

void PhotoshootDecorateItem::Init(const std::shared_ptr<MiniGame_Photoshoot::DressInfo>& info)
{
    m_DressInfo = info;
    // A null entry clears the mark, so a cell bound again does not keep the previous entry's
    // selection.
    SetSelectActiveEnable(info != nullptr && info->LastSelect);
    if (m_Content && info != nullptr && info->m_ItemData != nullptr) {
        m_Content->SetSprite(Resources::Load<Sprite>(info->m_ItemData->ui_path));
    }
    WireButton(m_ClickButton, *this, &PhotoshootDecorateItem::OnRewardAdsSuccess);
}

void PhotoshootDecorateItem::SetSelectActiveEnable(bool on) { HandleWidgets::SetShown(m_select_image, on); }

void PhotoshootDecorateItem::OnRewardAdsSuccess()
{
    if (!m_DressInfo) {
        return;
    }
    m_DressInfo->RVlock = false;
    if (m_DressInfo->OnClickEvent) {
        m_DressInfo->OnClickEvent();  // refreshes the panel, which clears every mark
    }
    // Must follow the click event, whose refresh would otherwise wipe this mark.
    SetSelectActiveEnable(true);
}
