/*
 * Answers the two questions the system asks of a tween: may it go on, and does it belong to a
 * given object.
 */
#include "engine/tween/TweenState.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine::detail {

bool TweenState::OwnersAlive() const
{
    // An empty list passes, which lets unowned tweens run; a null token counts as dead.
    return std::all_of(owners.begin(), owners.end(), [](const auto& token) { return token && token->alive; });
}

bool TweenState::Matches(InstanceId target) const
{
    return std::find(targets.begin(), targets.end(), target) != targets.end();
}

InstanceId TweenTargetId(const Object& object)
{
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return component->GetGameObject().GetInstanceID();
    }
    return object.GetInstanceID();
}

}  // namespace engine::detail
