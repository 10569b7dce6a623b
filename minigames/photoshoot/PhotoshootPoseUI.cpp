/*
 * Fills the pose list, clears its marks and plays the grade of a photo. InitPose has to run before
 * the list shows rows for RefreshUI to unmark.
 */
#include "minigames/photoshoot/PhotoshootPoseUI.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "minigames/photoshoot/PhotoshootPoseGroup.h"
#include "services/scrolllist/LoopScrollView.h"

void PhotoshootPoseUI::InitPose(const MiniGame_Photoshoot::PoseList& list, std::function<void()> onNext, std::function<void()> onLast)
{
    // The buttons are wired before the list is looked at, so they work even without a scroll view.
    RewireButton(m_NextBtn, *this, std::move(onNext));
    RewireButton(m_LastBtn, *this, std::move(onLast));
    m_Group.clear();
    if (_scrollView) {
        _scrollView->Clear();
        _scrollView->Init();
        m_Group = list;
        _scrollView->InitItems(m_Group);
        _scrollView->FreshAll();
    }
}

void PhotoshootPoseUI::RefreshUI()
{
    m_RefresGroup.clear();
    if (!_scrollView) {
        return;
    }
    // Looks the rows up afresh at each call, inactive ones included, because the scroll view owns
    // them and may have changed them.
    for (PhotoshootPoseGroup* row : _scrollView->GetGameObject().GetComponentsInChildren<PhotoshootPoseGroup>(true)) {
        m_RefresGroup.emplace_back(row);
        row->RefreshChildItem();
    }
}

void PhotoshootPoseUI::OnPoseStateTrigger(PoseState state)
{
    if (state == PoseState::None) {
        return;
    }
    // Ok picks sprite 0 and Perfect sprite 1.
    ShowImgs(m_imgstate[state == PoseState::Ok ? 0 : 1]);
}

void PhotoshootPoseUI::ShowImgs(const std::shared_ptr<Sprite>& sprite)
{
    if (!m_imgText) {
        return;
    }
    m_imgText->SetSprite(sprite);
    m_imgText->SetNativeSize();
    // Switching the object off and on and playing the clip from time 0 makes the grade animate
    // again even when the same one is shown twice running.
    m_imgText->GetGameObject().SetActive(false);
    m_imgText->GetGameObject().SetActive(true);
    if (m_imgTextAnimator) {
        m_imgTextAnimator->Play(GradeClip, 0, 0.f);
    }
}

void PhotoshootPoseUI::SetCharacrerRot(bool shown)
{
    HandleWidgets::SetShown(m_rotImage, shown);
}
