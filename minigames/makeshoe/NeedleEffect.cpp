/*
 * Pulses the needle's outline to draw attention until the player presses the screen. Update waits
 * for the confirm button to be hidden, then repeats a tween that drives the outline's alpha along
 * a curve; the first press ends it and the outline is cleared. The start condition is taken only
 * once, so the pulse does not come back.
 */
#include "minigames/makeshoe/NeedleEffect.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/makeshoe/MiniGame_MakeShoe.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"

void NeedleEffect::Start()
{
    // A screen assigned beforehand is kept; otherwise the game's own is used.
    if (!miniMakeShoeUI) {
        if (const MiniGame_MakeShoe* game = MiniGame_MakeShoe::Instance()) {
            miniMakeShoeUI = game->ui;
        }
    }
    if (MeshRenderer* renderer = GetGameObject().GetComponent<MeshRenderer>()) {
        idleEffectMaterial = renderer->GetMaterial();
    }
    // A needle material without an outline colour gets the shop's pink one, still invisible.
    if (idleEffectMaterial && !idleEffectMaterial->HasProperty(OutlineColor)) {
        idleEffectMaterial->SetColor(OutlineColor, DefaultOutline);
    }
}

float NeedleEffect::OutlineAlpha() const { return idleEffectMaterial ? idleEffectMaterial->GetColor(OutlineColor).a : 0.f; }

void NeedleEffect::SetOutlineAlpha(float alpha)
{
    if (!idleEffectMaterial) {
        return;
    }
    // Only the alpha is replaced, so the material keeps its outline colour.
    Color color = idleEffectMaterial->GetColor(OutlineColor);
    color.a = alpha;
    idleEffectMaterial->SetColor(OutlineColor, color);
}

void NeedleEffect::StartPulse()
{
    // Locks out a second pulse while one runs; completion unlocks it, and the next idle Update
    // starts another.
    animLock = true;
    m_pulse = Tween::Value(*this, 0.f, 1.f, timer, [this](float t) { SetOutlineAlpha(EffectCurve.Evaluate(t)); })
                  .OnComplete([this] { animLock = false; });
}

void NeedleEffect::Update()
{
    if (!isIdle) {
        SetOutlineAlpha(0.f);
    } else if (!animLock) {
        StartPulse();
    }
    if (Input::GetMouseButtonDown(0) && isIdle) {
        isIdle = false;
        // A pulse left running would write its alpha over the cleared outline.
        m_pulse.Kill();
        // The killed pulse may not reach its OnComplete, so the lock is released by hand.
        animLock = false;
    }
    const Button* confirm = miniMakeShoeUI ? miniMakeShoeUI->btn_confirm.Get() : nullptr;
    // Checked last, so the first pulse starts on the following Update.
    if (!isinit && confirm != nullptr && !confirm->GetGameObject().IsActiveSelf()) {
        isinit = true;
        isIdle = true;
    }
}
