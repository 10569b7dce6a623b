#include "dancer/AnchorCtlUIManager.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "engine/scene/GameObject.h"

void AnchorCtlUIManager::Awake() { m_instance = Handle<AnchorCtlUIManager>(this); }

AnchorCtlUI& AnchorCtlUIManager::MakeAnchor(IKRootBase& target, EAnchorUIType type)
{
    GameObject& object = GameObject::Create(target.GetGameObject().GetName(), &GetTransform());
    AnchorCtlUI& anchor = object.AddComponent<AnchorCtlUI>();
    anchor.m_anchorType = type;
    const Handle<IKRootBase> owner(&target);
    anchor.OnStartDragAction = [owner] {
        if (owner) {
            owner->OnBeginDrag();
        }
    };
    anchor.OnDragingAction = [owner](Vector2 delta) {
        if (owner) {
            owner->OnDraging(delta);
        }
    };
    anchor.OnEndDragAction = [owner] {
        if (owner) {
            owner->OnEndDrag();
        }
    };
    target.SetAnchorCtlUI(&anchor);
    anchor.SetEnable(false);
    m_anchorList.emplace_back(&anchor);
    return anchor;
}

AnchorCtlUI& AnchorCtlUIManager::CreateBodyAnchor(IKTargetRoot& target, Transform& bone, EAnchorUIType type, const std::string& boneName)
{
    AnchorCtlUI& anchor = MakeAnchor(target, type);
    anchor.SetTargetGo(bone.GetGameObject(), boneName);
    return anchor;
}

AnchorCtlUI& AnchorCtlUIManager::CreateHeadAnchor(IKTargetHeadRoot& target, Transform& bone, const std::string& boneName)
{
    AnchorCtlUI& anchor = MakeAnchor(target, EAnchorUIType::Head);
    anchor.SetTargetGo(bone.GetGameObject(), boneName);
    return anchor;
}

AnchorCtlUI& AnchorCtlUIManager::CreatePelvisAnchor(IKTargetPelvisRoot& target, Transform& pelvisBone)
{
    AnchorCtlUI& anchor = MakeAnchor(target, EAnchorUIType::Pelvis);
    Transform* followed = pelvisBone.GetChildCount() > 0 ? pelvisBone.GetChild(0) : &pelvisBone;
    anchor.SetTargetGo(followed->GetGameObject(), "");
    anchor.GetTransform().SetAsFirstSibling();
    return anchor;
}

void AnchorCtlUIManager::ShowAllAnchor()
{
    for (const Handle<AnchorCtlUI>& anchor : m_anchorList) {
        if (anchor) {
            anchor->SetEnable(true);
        }
    }
}

void AnchorCtlUIManager::SetEnd()
{
    for (const Handle<AnchorCtlUI>& anchor : m_anchorList) {
        if (anchor) {
            anchor->GetGameObject().SetActive(false);
        }
    }
}
