// The performer's dance-stage operations.
#include "minigames/bigshow/BigShowModel.h"

#include "dancer/Character.h"
#include "dancer/FigureAnimator.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "services/helpers/GameObjectUtility.h"

namespace {
const char* const FaceChild = "Face";
const char* const FaceClips = "girl_face_001";
const char* const DanceIdle = "girl_jump_idle";
}  // namespace

// The face's own idle clips would fight the dance's expressions, so only the face mesh's clips play.
void BigShowModel::InitDanceState()
{
    Transform& self = GetTransform();
    // Only direct children are looked at, and the search ends at the first one named "Face",
    // whether or not it carries an Animation.
    for (int i = 0; i < self.GetChildCount(); ++i) {
        GameObject& child = self.GetChild(i)->GetGameObject();
        if (child.GetName() == FaceChild) {
            if (Animation* idle = child.GetComponent<Animation>()) {
                idle->SetEnabled(false);
            }
            break;
        }
    }
    GameObject* face = GameObjectUtility::FindInChildren(&GetGameObject(), FaceClips);
    // The handle stays empty when the child or its Animation is missing; that costs the
    // expressions alone, because PlayFaceAnim tests it before playing.
    m_face = Handle<Animation>(face != nullptr ? face->GetComponent<Animation>() : nullptr);
    if (!m_face) {
        Log::Warning("BigShowModel->InitDanceState: no face clips on \"" + std::string(FaceClips) + "\"; the dance shows no expressions");
    }
}

void BigShowModel::DanceAnim_SetAnimator(const std::string& controller, const std::string& avatar)
{
    Animator* animator = RigAnimator();
    if (animator == nullptr) {
        Log::Warning("BigShowModel->DanceAnim_SetAnimator: the performer has no animator");
        return;
    }
    // The controller goes in before the cross-fade, since DanceIdle has to name a state of the
    // controller then in use.
    SetFigureAnimator(animator->GetGameObject(), controller, avatar, "BigShowModel->DanceAnim_SetAnimator");
    animator->SetEnabled(true);
    // A fade of 0 seconds cuts straight to the idle instead of blending from the earlier pose.
    animator->CrossFadeInFixedTime(DanceIdle, 0.f);
}

void BigShowModel::DanceAnim_CrossFade(float duration, const std::string& name)
{
    // The animator is looked up afresh on each call, here and in the two setters below; without
    // one the call does nothing.
    if (Animator* animator = RigAnimator()) {
        // The arguments swap places: this method takes the duration first, the animator the name.
        animator->CrossFadeInFixedTime(name, duration);
    }
}

void BigShowModel::DanceAnim_Setfloat(float value, const std::string& name)
{
    if (Animator* animator = RigAnimator()) {
        animator->SetFloat(name, value);
    }
}

void BigShowModel::DanceAnim_SetSpeed(float speed)
{
    if (Animator* animator = RigAnimator()) {
        animator->SetSpeed(speed);
    }
}

void BigShowModel::PlayFaceAnim(const std::string& name)
{
    if (m_face) {
        m_face->Play(name);
    }
}
