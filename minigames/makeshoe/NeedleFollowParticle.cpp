/*
 * Drives a particle effect and a spline position from the sewing progress. Start fills the three
 * handles, and Update does nothing until the game first reports the stitch step, then follows
 * CurrentProgress on each frame.
 */
#include "minigames/makeshoe/NeedleFollowParticle.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "minigames/makeshoe/MiniGame_MakeShoe.h"
#include "sdk/spline/SplinePath.h"

void NeedleFollowParticle::Start()
{
    if (!particleSystem) {
        if (ParticleSystem* system = GetGameObject().GetComponentInChildren<ParticleSystem>(true)) {
            particleSystem = Handle<ParticleSystem>(*system);
        }
    }
    if (SplinePath* path = GetGameObject().GetComponent<SplinePath>()) {
        splineController = Handle<SplinePath>(*path);
    }
    if (MiniGame_MakeShoe* game = MiniGame_MakeShoe::Instance()) {
        miniGame_MakeShoe = Handle<MiniGame_MakeShoe>(*game);
    }
}

void NeedleFollowParticle::Update()
{
    if (!isPlay) {
        // Once set, isPlay stays set, so a later change of step does not halt the updates.
        isPlay = miniGame_MakeShoe && miniGame_MakeShoe->CurrentStep() == static_cast<int>(eShoeAnim::stitch);
        if (!isPlay) {
            return;
        }
    }
    const float progress = miniGame_MakeShoe ? miniGame_MakeShoe->CurrentProgress() : 0.f;
    if (progress >= BandStart && progress <= BandEnd) {
        if (particleSystem && !particleSystem->IsPlaying()) {
            particleSystem->Play();
        }
        // Progress 0.1 maps to 0.03 on the path and 0.8 maps to 0.94.
        currentPos = PathPosition(progress);
        if (splineController) {
            splineController->SetPosition(currentPos);
        }
    }
    if (progress > StopAbove && particleSystem) {
        particleSystem->Stop();
    }
}
