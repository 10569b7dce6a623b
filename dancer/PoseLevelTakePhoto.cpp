/*
 * Walks through the level numbers and, for each one that has a config, poses its figures under the
 * mount, takes a square picture, saves it as a PNG and empties the mount again. A single routine
 * started by Start does all of this, passing the current level to BuildFigures through
 * m_levelConfig. The waits between the steps matter: the girl is shown only after a delay, so the
 * shot must come later than that and before the mount is cleared.
 */
#include "dancer/PoseLevelTakePhoto.h"

#include "dancer/CameraShot.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/FigureAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/math/Quat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "services/helpers/LoadTool.h"
#include "services/helpers/TransformExtensions.h"

#include <string>

namespace {
constexpr float ShowDelay = 0.1f;
// Must stay longer than ShowDelay: the girl appears 0.1 s after she is built and the shot follows
// at 0.15 s. With a shorter wait she would be missing from the picture.
constexpr float SettleSeconds = 0.15f;
constexpr float SavedSeconds = 0.1f;
constexpr float ClearedSeconds = 0.05f;

const std::string Operation = "PoseLevelTakePhoto->BuildFigures";

std::filesystem::path PhotoFolder() { return Paths::PersistentData() / "Resources" / "poselevel_img"; }

// The stored choices, then the forced hair and outfit (0: none forced).
void Dress(GameObject& figure, int hairId, int clothId)
{
    CharacterSuitFactory::GenerateCharacter(figure);
    if (hairId != 0) {
        CharacterSuitFactory::GenerateByItemType(figure, EItemType::Model, hairId);
    }
    if (clothId != 0) {
        CharacterSuitFactory::GenerateByItemType(figure, EItemType::Cloth, clothId);
    }
}
}  // namespace

void PoseLevelTakePhoto::Start()
{
    m_index = 1;
    // A base config that already names a girl is kept. A failed load falls back to a default
    // config instead of stopping the run.
    if (m_levelBaseConfig.m_poseOriginGirlRes.empty()) {
        m_levelBaseConfig = LevelBaseConfigData::LoadLevelBaseConfigData().value_or(LevelBaseConfigData{});
    }
    StartRoutine(CaptureAll());
}

Routine PoseLevelTakePhoto::CaptureAll()
{
    // With the default m_maxLevelCount of 0 the body is skipped and the tool is done at once.
    while (m_index < m_maxLevelCount) {
        co_await WaitFrame();
        const std::optional<LevelConfigData> level = LevelConfigData::LoadLevelConfigData("Level_" + std::to_string(m_index));
        co_await WaitFrames(2);
        // A number without a config gives no picture, but the clearing and the increment below
        // still run, so the loop moves past gaps.
        if (level) {
            m_levelConfig = *level;
            BuildFigures();
            co_await WaitSeconds(SettleSeconds);
            const auto photo = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, PhotoSize, PhotoSize), nullptr, ETextureFormat::RGBA32);
            CameraShot::SaveTextureToAnyPath(PhotoFolder(), "Level_" + std::to_string(m_index) + ".png", photo.get());
            co_await WaitSeconds(SavedSeconds);
        }
        // Without this the next level's figures would be added beside the current ones and both
        // would be in the next picture.
        TransformExtensions::RemoveAllChildren(m_camera.Get());
        co_await WaitSeconds(ClearedSeconds);
        ++m_index;
    }
    Log::Error("Grab End!!!");
    // Set last, so IsDone() turns true only after the final level has been handled and cleared.
    m_done = true;
}

void PoseLevelTakePhoto::BuildFigures()
{
    Transform* mount = m_camera.Get();
    const LevelConfigData& level = m_levelConfig;
    if (GameObject* girl = LoadTool::Instantiate(m_levelBaseConfig.m_poseOriginGirlRes, mount, LoadTool::TransStayOption::Local)) {
        girl->SetName("PoseGirl");
        // The display offset counts only when the level's m_girlOffset flag is set; otherwise she
        // stands exactly on the mount.
        girl->GetTransform().SetLocalPosition(level.m_girlOffset ? level.m_displayOffset : Vector3(0.f));
        girl->GetTransform().SetLocalRotation(Quat::Euler(0.f, level.m_targetPoseRot, 0.f));
        girl->GetTransform().SetLocalScale(Vector3(1.f));
        Dress(*girl, m_modelId, m_dressId);
        SetFigureAnimator(*girl, level.m_poseController, m_levelBaseConfig.m_girlAvatar, Operation);
        girl->SetActive(false);
        // The delayed call holds a handle rather than the raw pointer, so it can tell whether the
        // figure still exists when it fires.
        const Handle<GameObject> shown(girl);
        Tween::DelayedCall(*this, ShowDelay, [shown] {
            if (shown) {
                shown->SetActive(true);
            }
        });
    }
    // Everything below concerns the partner, whom only couple levels have.
    if (!level.m_isCoupleLevel) {
        return;
    }
    if (GameObject* partner = LoadTool::Instantiate(level.m_coupleDisplayPoseRes, mount, LoadTool::TransStayOption::Local)) {
        partner->GetTransform().SetLocalPosition(level.m_coupleDisplayPosition);
        partner->GetTransform().SetLocalRotation(Quat::Euler(level.m_coupleDisplayRotation));
        partner->GetTransform().SetLocalScale(Vector3(1.f));
        if (level.m_coupleType == ECoupleType::Two_Character) {
            // The partner's fixed items follow the girl's overrides one by one: with a forced hair
            // and m_dressId 0, the partner gets CoupleHairId but keeps the stored outfit.
            Dress(*partner, m_modelId != 0 ? CoupleHairId : 0, m_dressId != 0 ? CoupleClothId : 0);
        } else {
            CharacterSuitFactory::GenerateBoyCharacter(*partner);
        }
        SetFigureAnimator(*partner, level.m_couplePoseController, level.m_coupleAvatar, Operation);
        // Unlike the girl, the partner is switched on again at once, without the delayed call.
        partner->SetActive(false);
        partner->SetActive(true);   // the animator starts again on its new controller
    }
}
