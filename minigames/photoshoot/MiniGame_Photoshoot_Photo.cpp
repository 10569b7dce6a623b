// The photo, the poster, the album, the reward and the level's end.
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include "dancer/CameraShot.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "flow/LevelEndHelper.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/AlbumManager.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/QuorvEventManager.h"
#include "services/config/Items.h"
#include "services/helpers/VantelTool.h"
#include "services/player/PlayerDataMgr.h"
#include "services/sound/SoundManagerPlayer.h"

namespace {

constexpr Rect PhotoRect{0.f, 0.f, 512.f, 512.f};
const std::string ShutterSound = "Audio/camera_shutter";

// Goes through all descendants, so whatever hangs below the root at this moment gets the layer.
// Something attached later keeps its own until this runs again.
void SetLayerRecursively(Transform& transform, int layer)
{
    transform.GetGameObject().SetLayer(layer);
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        SetLayerRecursively(*transform.GetChild(i), layer);
    }
}

// Takes the pointer by reference and empties it, so the member does not go on pointing at a
// destroyed texture. A null photo is left alone.
void DestroyPhoto(std::shared_ptr<Texture2D>& photo)
{
    if (photo) {
        photo->Destroy();
        photo.reset();
    }
}

}  // namespace

Routine MiniGame_Photoshoot::TakePoster()
{
    if (m_girl) {
        // Set before the wait, so the frame that is drawn next already has her on the photo layer.
        SetCharacterLayer(m_girl->GetTransform(), PhotoLayer);
    }
    co_await WaitEndOfFrame();  // the frozen pose is drawn
    // The previous photo is freed before a new one is taken, so retakes do not pile up textures.
    // Without a camera the member then stays null, which SaveTakePoster checks.
    DestroyPhoto(m_tempTexture01);
    if (m_Camera_Character) {
        m_tempTexture01 = CaptureCameras(*m_Camera_Character);
    } else {
        Log::Error("MiniGame_Photoshoot->TakePoster: there is no photo camera");
    }
    // Even without a photo the poster is made anew, so none is left over a destroyed photo.
    if (m_UI) {
        m_UI->OnSetPhoto(m_tempTexture01 ? VantelTool::TextureToSprite(m_tempTexture01) : nullptr, m_posterType);
    }
    co_await WaitFrame();
}

// Takes the same path as TakePoster but keeps its picture in m_tempTexture02, so the poster's
// photo is not touched. When no picture was taken the reward screen is not given one.
Routine MiniGame_Photoshoot::TakeRewardPhoto()
{
    rewardPhoto = true;  // once per level, even when the pose step starts again before it is taken
    if (m_girl) {
        SetCharacterLayer(m_girl->GetTransform(), PhotoLayer);
    }
    co_await WaitEndOfFrame();
    DestroyPhoto(m_tempTexture02);
    if (m_Camera_Character) {
        m_tempTexture02 = CaptureCameras(*m_Camera_Character);
    }
    if (m_UI && m_tempTexture02) {
        m_UI->SetRewardPhotoUI(VantelTool::TextureToSprite(m_tempTexture02));
    }
    co_await WaitFrame();
}

std::shared_ptr<Texture2D> MiniGame_Photoshoot::CaptureCameras(Camera& camera)
{
    return CameraShot::GetScreenShotWithRect(PhotoRect, &camera, ETextureFormat::RGBA32);
}

void MiniGame_Photoshoot::SetCharacterLayer(Transform& root, const std::string& layerName)
{
    const int layer = Layers::NameToLayer(layerName);
    // An unknown name gives a negative index. She then keeps the layers she has instead of getting
    // an invalid one.
    if (layer < 0) {
        Log::Error("MiniGame_Photoshoot->SetCharacterLayer: Layer中不存在 " + layerName);
        return;
    }
    SetLayerRecursively(root, layer);
}

void MiniGame_Photoshoot::InitUsePosto(std::function<void()> onNext, Step back)
{
    // Comes before the check for the screen, so the shutter is heard even without one.
    SoundManagerPlayer::PlayEffect(ShutterSound);
    if (!m_UI) {
        return;
    }
    const Handle<MiniGame_Photoshoot> self(this);
    auto keep = [self, onNext = std::move(onNext)] {
        if (!self) {
            return;
        }
        // The album is written here and nowhere in the retake path, so a photo that is taken again
        // leaves no entry. Saving comes before onNext, while the photo is still the current one.
        self->SaveTakePoster();
        if (onNext) {
            onNext();
        }
    };
    auto retake = [self, back] {
        // The step back waits for the ad's callback, and the photoshoot may be gone by then, so
        // the handle is tested inside it.
        AdsHelper::ShowInterstitialAd(RetakePoint, [self, back] {
            if (self) {
                self->OnLastStepButton(back);
            }
        });
    };
    // The album button has nothing to do here.
    m_UI->OnPosterUiEvent(std::move(keep), std::move(retake), {});
}

void MiniGame_Photoshoot::SaveTakePoster()
{
    if (!m_tempTexture01) {
        Log::Error("MiniGame_Photoshoot->SaveTakePoster: there is no photo to keep");
        return;
    }
    AlbumManager& album = *AlbumManager::GetInstance();
    // The name is the count of records plus one: with 4 records the next photo is named "5".
    const std::string name = std::to_string(album.RecordAlubmData().size() + 1);
    album.SavePhoto(*m_tempTexture01, name, m_posterType);
}

Routine MiniGame_Photoshoot::Step_RewardUI()
{
    // Shared, because the two answer callbacks and the waiting routine all need the same flag. It
    // starts true only when something she wears is still locked; otherwise the step ends at once.
    auto offerOpen = std::make_shared<bool>(HasNewUnlockOnCharacter());
    if (!*offerOpen || !m_UI) {
        co_return;
    }
    m_UI->SetPosterUIActive(false);
    m_UI->SetRewardUIEnable(true);
    const Handle<MiniGame_Photoshoot> self(this);
    auto earned = [self, offerOpen] {
        *offerOpen = false;
        if (!self) {
            return;
        }
        // One video unlocks everything she wears that is still locked. Items already owned are
        // passed over.
        for (const auto& [type, item] : self->m_CharacterDress) {
            if (item != nullptr && !PlayerDataMgr::Instance()->IsUnlocked(item->id)) {
                PlayerDataMgr::Instance()->UnlockItem(item->id, false);
            }
        }
        // Read by OnNextLevel, which then moves on by event instead of through LevelEndHelper.
        self->SkipGameEndInter = true;
    };
    auto refused = [offerOpen] { *offerOpen = false; };
    // A failed video leaves the offer open.
    m_UI->OnRewardUI({}, m_posterType, std::move(earned), {}, std::move(refused));
    // Named: GCC 12 destroys a temporary with owning captures inside a co_await expression twice.
    const auto answered = [offerOpen] { return !*offerOpen; };
    // Holds the level's flow until the offer is earned or refused; both callbacks clear the flag.
    co_await WaitUntil(answered);
}

Routine MiniGame_Photoshoot::Step_End()
{
    co_await WaitFrame();
    // Completion is reported before OnNextLevel, which starts the move out of this level.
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
