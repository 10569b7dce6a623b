#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <functional>

class CanvasGroup;

// The show and hide animation of a popup: its "UIRoot" child scales in or out while both it and
// "UnAnimRoot" fade, whatever the time scale; input is blocked until the animation is over.
class PopupAnim : public Component {
public:
    void Awake() override;

    void ShowUis(std::function<void()> OnOver = nullptr);
    void HideUI(std::function<void()> OnOver = nullptr);

    Handle<CanvasGroup> ScaleCanvas;
    Handle<CanvasGroup> UnScaleCanvas;
    bool useAlphaEffect = true;
    float alphaAniTime = 0.2f;
    Ease alphaShowType = Ease::InQuad;
    Ease alphaHideType = Ease::OutQuad;
    bool useScaleEffect = true;
    float scaleAniTime = 0.35f;
    Ease scaleShowType = Ease::OutBack;
    Ease scaleHideType = Ease::InBack;
    Vector3 toScale{1.f};

private:
    void Play(bool show, std::function<void()> onOver);
    void SetBlocking(bool blocking);
};
