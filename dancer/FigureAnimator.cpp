/*
 * Replaces an Animator's controller first and then its avatar, each independently of the other.
 */
#include "dancer/FigureAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

void SetFigureAnimator(GameObject& figure, const std::string& controller, const std::string& avatar, const std::string& operation)
{
    Animator* animator = figure.GetComponent<Animator>();
    if (animator == nullptr) {
        Log::Warning(operation + ": " + figure.GetName() + " has no animator");
        return;
    }
    if (!controller.empty()) {
        animator->SetController(Resources::Load<AnimatorController>(controller));
    }
    // Unlike the controller, the avatar is looked up before loading, so a path without an asset
    // never reaches SetAvatar.
    if (!avatar.empty() && Resources::Exists<Avatar>(avatar)) {
        animator->SetAvatar(Resources::Load<Avatar>(avatar));
    }
}
