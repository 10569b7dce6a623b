/*
 * Plays a popup's show and hide animations through one method, Play, which starts the scale and
 * fade tweens together and ends with one delayed call. Awake must have found the two child groups
 * first, because a missing group is passed over. The controls are off from the start of Play until
 * the delayed call, which then runs the caller's callback.
 */
#include "flow/PopupAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace {
Handle<CanvasGroup> ChildGroup(Transform& parent, const char* name)
{
    Transform* child = parent.Find(name);
    return Handle<CanvasGroup>(child != nullptr ? child->GetGameObject().GetComponent<CanvasGroup>() : nullptr);
}
}  // namespace

void PopupAnim::Awake()
{
    ScaleCanvas = ChildGroup(GetTransform(), "UIRoot");
    UnScaleCanvas = ChildGroup(GetTransform(), "UnAnimRoot");
}

void PopupAnim::ShowUis(std::function<void()> OnOver) { Play(true, std::move(OnOver)); }

void PopupAnim::HideUI(std::function<void()> OnOver) { Play(false, std::move(OnOver)); }

void PopupAnim::Play(bool show, std::function<void()> onOver)
{
    SetBlocking(true);
    float longest = 0.f;
    if (useScaleEffect && ScaleCanvas) {
        Transform& scaled = ScaleCanvas->GetTransform();
        // Showing starts from zero, while hiding starts from whatever scale the popup has now.
        if (show) {
            scaled.SetLocalScale(Vector3(0.f));
        }
        Tween::Scale(scaled, show ? toScale : Vector3(0.f), scaleAniTime)
            .SetEase(show ? scaleShowType : scaleHideType)
            .SetIgnoreTimeScale();
        longest = std::max(longest, scaleAniTime);
    }
    if (useAlphaEffect) {
        for (const Handle<CanvasGroup>& group : {ScaleCanvas, UnScaleCanvas}) {
            if (!group) {
                continue;
            }
            if (show) {
                group->SetAlpha(0.f);
            }
            Tween::Fade(*group, show ? 1.f : 0.f, alphaAniTime).SetEase(show ? alphaShowType : alphaHideType).SetIgnoreTimeScale();
        }
        longest = std::max(longest, alphaAniTime);
    }
    // Waits for the longer effect: with the default times of 0.35 and 0.2 that is 0.35 seconds,
    // and with both effects off it is 0.
    Tween::DelayedCall(*this, longest, [this, onOver] {
        SetBlocking(false);
        // The local copy keeps the callable alive even if running it destroys this popup.
        if (auto over = onOver) {
            over();
        }
    }).SetIgnoreTimeScale();
}

// While it moves, the popup still catches pointers but its controls do not act on them.
void PopupAnim::SetBlocking(bool blocking)
{
    for (const Handle<CanvasGroup>& group : {ScaleCanvas, UnScaleCanvas}) {
        if (group) {
            group->SetInteractable(!blocking);
        }
    }
}
