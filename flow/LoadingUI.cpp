/*
 * Runs a linear tween whose progress is shaped by m_curve; its completion calls the bound callback
 * and then destroys the loading screen's object.
 */
#include "flow/LoadingUI.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void LoadingUI::Start() { SetFill(0.f); }

void LoadingUI::StartLoading()
{
    Tween::Value(*this, 0.f, 1.f, m_loadingTime, [this](float progress) { SetFill(m_curve.Evaluate(progress)); })
        .SetEase(Ease::Linear)
        .SetDelay(m_startDelay)
        .OnComplete([this] { Finish(); });
}

void LoadingUI::Finish()
{
    // The curve need not end at 1, so the full bar is set here.
    SetFill(1.f);
    if (OnLoadingDestory.IsBound()) {
        OnLoadingDestory.Call();
    }
    Object::Destroy(GetGameObject());
}

void LoadingUI::SetFill(float fill)
{
    if (m_progressFg) {
        m_progressFg->SetFillAmount(fill);
    }
}
