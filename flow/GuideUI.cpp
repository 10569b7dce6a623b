/*
 * Runs the tutorial layer by reparenting: an object is lifted by making it a child of this layer,
 * and its old parent and local placement are kept in a list until it is put back. MoveToGuideUI
 * and BackToOriginUI work as a pair through that list, keyed by the game object's instance id. The
 * mask, hand and storyline card are optional, and calls for an absent one do not fail.
 */
#include "flow/GuideUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "meta/StorylineUI.h"

#include <algorithm>
#include <utility>

void GuideUI::Awake()
{
    m_guideMoveCacheList.clear();
    HideHandTips();
    SetMaskActive(false);
}

void GuideUI::ShowHandTips(const Vector3& position)
{
    if (!m_handTips) {
        return;
    }
    m_handTips->GetTransform().SetPosition(position);
    m_handTips->SetActive(true);
    // Last among its siblings, the hand is drawn over those that were there before it.
    m_handTips->GetTransform().SetAsLastSibling();
}

void GuideUI::HideHandTips()
{
    if (m_handTips) {
        m_handTips->SetActive(false);
    }
}

void GuideUI::SetMaskActive(bool active)
{
    if (m_mask) {
        m_mask->GetGameObject().SetActive(active);
    }
}

void GuideUI::SetMaskColor(const Color& color)
{
    if (m_mask) {
        m_mask->SetColor(color);
    }
}

void GuideUI::MoveToGuideUI(Transform& trans)
{
    const InstanceId id = trans.GetGameObject().GetInstanceID();
    const bool known = std::any_of(m_guideMoveCacheList.begin(), m_guideMoveCacheList.end(),
                                   [id](const GuideMoveCache& cache) { return cache.m_instanceID == id; });
    // Lifting an object twice keeps the first record; a second one would name this layer as the
    // old parent, and the object could no longer be put back.
    if (!known) {
        m_guideMoveCacheList.push_back(GuideMoveCache{id, Handle<Transform>(trans.GetParent()), trans.GetLocalPosition(),
                                                      trans.GetLocalRotation(), trans.GetLocalScale()});
    }
    trans.SetParent(&GetTransform(), true);
}

void GuideUI::BackToOriginUI(Transform& trans)
{
    const InstanceId id = trans.GetGameObject().GetInstanceID();
    const auto found = std::find_if(m_guideMoveCacheList.begin(), m_guideMoveCacheList.end(),
                                    [id](const GuideMoveCache& cache) { return cache.m_instanceID == id; });
    if (found == m_guideMoveCacheList.end()) {
        return;
    }
    // The record is copied because erasing it invalidates the iterator. It is removed even when
    // the parent is gone, so a repeated call does nothing.
    const GuideMoveCache cache = *found;
    m_guideMoveCacheList.erase(found);
    if (!cache.m_originParent) {
        Log::Warning("GuideUI->BackToOriginUI: the old parent of " + trans.GetGameObject().GetName() +
                     " is gone; it stays on the tutorial layer");
        return;
    }
    // The parent is set first because the saved position, rotation and scale are local to it.
    trans.SetParent(cache.m_originParent.Get(), false);
    trans.SetLocalPosition(cache.m_originPosition);
    trans.SetLocalRotation(cache.m_originRotation);
    trans.SetLocalScale(cache.m_originScale);
}

void GuideUI::ShowStoryUI(StoryLineType showType, std::function<void()> closeUIEvent)
{
    if (!m_storyUIs) {
        Log::Error("GuideUI->ShowStoryUI: there is no storyline card for " + ToString(showType));
        if (closeUIEvent) {
            closeUIEvent();
        }
        return;
    }
    m_storyUIs->ShowStoryline(showType, std::move(closeUIEvent));
}
