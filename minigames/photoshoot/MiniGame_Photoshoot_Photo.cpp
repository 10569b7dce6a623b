// The photo, the poster, the album, the reward and the level's end. Until the photo and poster
// are built, the step after the shot goes straight on to the level's end.
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "flow/LevelEndHelper.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "services/ads/QuorvEventManager.h"

Routine MiniGame_Photoshoot::TakePoster() { co_return; }

Routine MiniGame_Photoshoot::TakeRewardPhoto() { co_return; }

std::shared_ptr<Texture2D> MiniGame_Photoshoot::CaptureCameras(Camera& /*camera*/) { return {}; }

void MiniGame_Photoshoot::SetCharacterLayer(Transform& /*root*/, const std::string& /*layerName*/) {}

void MiniGame_Photoshoot::InitUsePosto(std::function<void()> onNext, Step /*back*/)
{
    Tween::DelayedCall(*this, MiniPhotoshootUI::FlashToPoster, std::move(onNext));
}

void MiniGame_Photoshoot::SaveTakePoster() {}

Routine MiniGame_Photoshoot::Step_RewardUI() { co_return; }

Routine MiniGame_Photoshoot::Step_End()
{
    co_await WaitFrame();
    QuorvEventManager::MissionCompleted(false);
    OnNextLevel();
}

void MiniGame_Photoshoot::OnNextLevel()
{
    if (SkipGameEndInter) {
        GlobalEvent::DispatchEvent("NextFunnel");
        return;
    }
    LevelEndHelper::FinishLevel(CompletePoint);
}
