#include "dancer/AnchorCtlUI.h"

#include "dancer/DescendantSearch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"


void AnchorCtlUI::SetEnable(bool enable) { m_shown = enable && OnCheckIgnoreAnchor.CallOr(true, m_anchorType); }

void AnchorCtlUI::SetTargetGo(GameObject& target, std::string_view boneName)
{
    Transform* followed = boneName.empty() ? nullptr : FindDescendant(target.GetTransform(), boneName);
    m_targetGo = Handle<GameObject>(followed != nullptr ? &followed->GetGameObject() : &target);
}
