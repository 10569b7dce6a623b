/*
 * Drives one pose cell: a tap is passed on to the pose's own click event, and the pose's callback
 * event in turn marks the cell as chosen. The hand hint is shared by all cells through one stored
 * preference.
 */
#include "minigames/photoshoot/PhotoshootPoseItem.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"

void PhotoshootPoseItem::Init(const std::shared_ptr<MiniGame_Photoshoot::PoseInfo>& info)
{
    m_info = info;
    if (m_info) {
        // Dropped first so that binding the same pose again doesn't mark the cell twice per event.
        m_info->OnClickCallBackEvent.RemoveListeners(*this);
        m_info->OnClickCallBackEvent.AddListener(*this, [this](bool on) { ShowSelectImage(on); });
    }
    SetSelectActiveEnable(false);
    WireButton(m_ClickButton, *this, &PhotoshootPoseItem::OnClick);
    ShowHandTip();
}

void PhotoshootPoseItem::OnClick()
{
    HideHandTip();
    if (m_info && m_info->OnClickEvent) {
        m_info->OnClickEvent();
    }
}

void PhotoshootPoseItem::SetSelectActiveEnable(bool on)
{
    HandleWidgets::SetShown(m_select_image, on);
    if (m_content_image) {
        m_content_image->SetColor(on ? m_selectColor : m_noSelectColor);
        m_content_image->GetTransform().SetLocalScale(Vector3(on ? SelectedScale : 1.f));
    }
}

void PhotoshootPoseItem::ShowSelectImage(bool on)
{
    // Off is ignored here; a mark is taken away through SetSelectActiveEnable(false), as the row's
    // RefreshChildItem does.
    if (on) {
        SetSelectActiveEnable(true);
    }
}

void PhotoshootPoseItem::ShowHandTip()
{
    HandleWidgets::SetShown(m_noTips, Prefs::GetInt(HandTipKey, 0) != 1);
}

void PhotoshootPoseItem::HideHandTip()
{
    // A cell without a hand stops here, so tapping it doesn't store the hint as seen.
    if (!m_noTips) {
        return;
    }
    m_noTips->SetActive(false);
    Prefs::SetInt(HandTipKey, 1);
}
