#include "dancer/AnchorCtlUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
Transform* FindDepthFirst(Transform& from, std::string_view name)
{
    for (Transform* child : from.Children()) {
        if (child->GetGameObject().GetName() == name) {
            return child;
        }
        if (Transform* found = FindDepthFirst(*child, name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

void AnchorCtlUI::SetEnable(bool enable) { m_shown = enable && OnCheckIgnoreAnchor.CallOr(true, m_anchorType); }

void AnchorCtlUI::SetTargetGo(GameObject& target, std::string_view boneName)
{
    Transform* followed = boneName.empty() ? nullptr : FindDepthFirst(target.GetTransform(), boneName);
    m_targetGo = Handle<GameObject>(followed != nullptr ? &followed->GetGameObject() : &target);
}
