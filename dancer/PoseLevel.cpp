/*
 * Builds a dance level from its configuration, watches how well the player's pose matches and
 * finishes it. InitLevel spawns the dancer with her base, start and target figures, and LateInit
 * sets up her rig from them a frame later, while a second routine photographs the target pose for
 * the heads-up display. Update then measures the match, but can finish a pose only while
 * m_poseInPlay is set. A row may chain several poses: m_poseIndex picks the current one, and
 * InitNextPose reuses the dancer and figures for it. Later steps read m_levelConfig, so a pose
 * change replaces it first.
 */
#include "dancer/PoseLevel.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/CameraShot.h"
#include "dancer/Character.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/DescendantSearch.h"
#include "dancer/EnvironmentFactory.h"
#include "dancer/IKRootBase.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/PoseLevelScreens.h"
#include "dancer/ThumbnailFraming.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "flow/GameManager.h"
#include "engine/ui/HandleWidgets.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "services/ads/QuorvEventManager.h"
#include "services/config/DressSceneUpgrade.h"
#include "services/config/GLDCfgMgr.h"
#include "services/helpers/LoadTool.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>

namespace {
constexpr float ThumbnailShowDelay = 0.1f;
constexpr float ThumbnailRenderDelay = 0.5f;
constexpr float NextThumbnailShowDelay = 0.2f;
constexpr float NextPoseCameraMove = 0.3f;
constexpr float ChainedPoseShowDelay = 0.2f;
constexpr float IntroFadeDelay = 0.5f;
constexpr float IntroDanceSeconds = 2.f;
constexpr int IntroBlendShapes = 51;  // the intro dancer's face shapes, all cleared
constexpr int StarAnimLevel = 3;
constexpr int HintMaxStars = LevelFunnelStage::MaxStars - 1;  // hints stop once the bar shows every star

// The controller and, when the content has one, the bone binding of an animated figure. An
// animator without an avatar binds bones by name, so a missing avatar changes nothing.
void SetAnimator(GameObject& figure, const std::string& controller, const std::string& avatar)
{
    Animator* animator = figure.GetComponent<Animator>();
    if (animator == nullptr) {
        Log::Warning("PoseLevel->SetAnimator: " + figure.GetName() + " has no animator");
        return;
    }
    if (!controller.empty()) {
        animator->SetController(Resources::Load<AnimatorController>(controller));
    }
    if (!avatar.empty() && Resources::Exists<Avatar>(avatar)) {
        animator->SetAvatar(Resources::Load<Avatar>(avatar));
    }
}

// Deactivated and activated again, so that its animator restarts from its new controller.
void Restart(GameObject& figure)
{
    figure.SetActive(false);
    figure.SetActive(true);
}

// Gives null both for an unnamed template and for one that cannot be made, and logs which it was,
// so callers only have to test the pointer.
GameObject* Spawn(const std::string& path, Transform* parent, const char* what)
{
    if (path.empty()) {
        Log::Warning(std::string("PoseLevel->Spawn: the level names no template for ") + what);
        return nullptr;
    }
    GameObject* made = LoadTool::Instantiate(path, parent, LoadTool::TransStayOption::Local);
    if (made == nullptr) {
        Log::Error(std::string("PoseLevel->Spawn: no template ") + path + " for " + what);
    }
    return made;
}

}  // namespace

int PoseLevel::BestStars(int level) { return LevelFunnelStage::GetBestStars(level); }

void PoseLevel::Awake()
{
    m_instance = Handle<PoseLevel>(this);
    GameManager::OnDressSceneShowHide.Set(*this, [this](bool dressing) { SetCameraActive(!dressing); });
    // The handles are members because OnDestroy must pass the same ones to RemoveEvent; an event
    // added here needs its counterpart there.
    m_onGameStart = EventHandle(*this, &PoseLevel::HandleGameStartEvent, "HandleGameStartEvent");
    m_onGameEnd = EventHandle(*this, &PoseLevel::HandleGameEndEvent, "HandleGameEndEvent");
    m_onSkipGame = EventHandle(*this, &PoseLevel::HandleSkipGameEvent, "HandleSkipGameEvent");
    m_onAutoComplete = EventHandle(*this, &PoseLevel::AutoCompleteLevel, "AutoCompleteLevel");
    GlobalEvent::AddEvent("StartGame", m_onGameStart, false);
    GlobalEvent::AddEvent("EndGame", m_onGameEnd, false);
    GlobalEvent::AddEvent("SkipGame", m_onSkipGame, false);
    GlobalEvent::AddEvent("AutoCompleteLevel", m_onAutoComplete, false);
}

// The index is reset before InitLevel, because LoadCurrentLevelData picks the pose by it and
// LateInit takes the chained path for any index above 0.
void PoseLevel::Start()
{
    HideCatByDecorations();
    m_poseIndex = 0;
    PoseLevelScreens::SetStartScreenActive(false);
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->SetPointRootActive(false);
    }
    HideInPlayScreen();
    InitLevel();
}

void PoseLevel::OnDestroy()
{
    for (Handle<GameObject>* figure : {&m_girl.basePose, &m_girl.originPose, &m_girl.targetPose}) {
        if (*figure) {
            Object::Destroy(*figure->Get());
        }
        *figure = {};
    }
    m_levelConfig = {};
    m_levelBaseConfig = {};
    m_winAnimatorData.reset();
    if (m_texture) {
        m_texture->Destroy();
        m_texture.reset();
    }
    GlobalEvent::RemoveEvent("StartGame", m_onGameStart);
    GlobalEvent::RemoveEvent("EndGame", m_onGameEnd);
    GlobalEvent::RemoveEvent("SkipGame", m_onSkipGame);
    GlobalEvent::RemoveEvent("AutoCompleteLevel", m_onAutoComplete);
}

void PoseLevel::SetCameraActive(bool active)
{
    for (const auto& object : m_dressNeedHideObjs) {
        HandleWidgets::SetShown(object, active);
    }
}

// The cat sits in the dressing room's decoration level that shows its own.
void PoseLevel::HideCatByDecorations()
{
    // The cat goes only when the table has a Decorations row for exactly the stored level: with 2
    // stored, a row for level 2 hides it, rows for 1 and 3 do not. Without the table the cat stays
    // as it is.
    const int stored = PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(EDressSceneUpgradeType::Decorations);
    const auto table = GLDCfgMgr::Instance().GetConfigData<DressSceneUpgrade>("DressSceneUpgrade");
    if (!table) {
        return;
    }
    const bool shown = std::any_of(table->_datas.begin(), table->_datas.end(), [stored](const DressSceneUpgrade_Data& row) {
        return row.scene_upgrade_type == EDressSceneUpgradeType::Decorations && row.level == stored;
    });
    if (shown) {
        HandleWidgets::SetShown(m_cat, false);
    }
}

// The index picks a number from the funnel row's pose list and the number names the file: index 1
// of the list 12, 40 loads Level_40. Without a funnel the list is empty, so any index fails the
// range check. Failures return nothing, and callers must then stop before touching m_levelConfig.
std::optional<LevelConfigData> PoseLevel::LoadCurrentLevelData() const
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const std::vector<int> poses = funnel != nullptr ? funnel->PoseLevel() : std::vector<int>{};
    if (m_poseIndex < 0 || m_poseIndex >= static_cast<int>(poses.size())) {
        Log::Error("Fail load game level : pose " + std::to_string(m_poseIndex) + " of a row with " +
                   std::to_string(poses.size()));
        return std::nullopt;
    }
    const std::string fileName = Format("Level_{0}", poses[static_cast<std::size_t>(m_poseIndex)]);
    auto config = LevelConfigData::LoadLevelConfigData(fileName);
    if (!config) {
        Log::Error("Fail load game level : " + fileName);
    }
    return config;
}

void PoseLevel::InitLevel()
{
    Quality::SetShadowDistance(ShadowDistance);
    if (m_levelBaseConfig.m_characterPrefab.empty()) {
        m_levelBaseConfig = LevelBaseConfigData::LoadLevelBaseConfigData().value_or(LevelBaseConfigData{});
    }
    if (!m_winAnimatorData) {
        m_winAnimatorData = WinAnimatorData::LoadWinAnimatorData();
    }
    auto config = LoadCurrentLevelData();
    if (!config) {
        return;
    }
    if (UIManager::CurrentLevel() != 1) {
        if (ProgressUI* progress = PoseLevelScreens::Progress()) {
            progress->SetStarObjActive(true);
        }
    }
    m_levelConfig = std::move(*config);
    if (MainCameraFlag* mainCamera = MainCameraFlag::Instance()) {
        mainCamera->GetTransform().SetPosition(m_levelConfig.m_cameraPos);
    }
    TurnToFacing();
    // Hooks follow the new m_levelConfig, since InstallHooks copies the start offset out of it,
    // and precede the dancer, so that questions from her set-up get this level's answers.
    InstallHooks();
    if (m_environmentRoot) {
        if (GameObject* environment = EnvironmentFactory::GenerateEnvironment(*m_environmentRoot)) {
            environment->GetTransform().SetAsFirstSibling();
        }
    }
    StartRoutine(InitDisplayCharacter(Vector3(1.f)));

    InitCharacter(ChooseWinController(), m_levelConfig.m_poseController, 0, m_levelConfig.m_offset, m_girl);
    if (Character* girl = m_girl.dancer.Get()) {
        ApplyPoseSettings(*girl);
        RewardDress(girl->GetGameObject());
        EnvironmentFactory::GenerateProjector(girl->GetGameObject());
    }
    // Only this couple type gets a second posable dancer, with her figures at m_couplePosition. On
    // other levels m_couple stays empty, and the code that handles rigs passes over it.
    if (m_levelConfig.m_isCoupleLevel && m_levelConfig.m_coupleType == ECoupleType::Two_Character) {
        InitCharacter(m_levelConfig.m_winController, m_levelConfig.m_couplePoseController, m_levelConfig.m_overrideModelId,
                      m_levelConfig.m_couplePosition, m_couple);
        if (Character* second = m_couple.dancer.Get()) {
            ApplyPoseSettings(*second);
        }
    }
    GenerateCoupleLevel(GetTransform());
    StartRoutine(LateInit());
}

Quaternion PoseLevel::Facing() const { return Quat::Euler(0.f, m_levelConfig.m_targetPoseRot, 0.f); }

void PoseLevel::TurnToFacing()
{
    if (m_root) {
        m_root->SetRotation(Facing());
    }
}

// True means the player may control the anchor, and both OnCheckIgnoreAnchor hooks return this
// answer as it is, in spite of their name. Without m_controlAllNode an empty list refuses every
// anchor.
bool PoseLevel::CheckCanControl(EAnchorUIType type) const
{
    if (m_levelConfig.m_controlAllNode) {
        return true;
    }
    const auto& allowed = m_levelConfig.m_controlAnchorUI;
    return std::find(allowed.begin(), allowed.end(), type) != allowed.end();
}

// Limits only the height; x and z pass through. The two limits may come in either order, because
// std::clamp needs the lower one first and the minimum and maximum see to that: with 1.5 and -0.5,
// a height of 2 becomes 1.5 and a height of 1 stays.
Vector3 PoseLevel::AlignMoveRange(Vector3 position) const
{
    const Vector4& band = m_levelBaseConfig.Rect;
    position.y = std::clamp(position.y, std::min(band.z, band.w), std::max(band.z, band.w));
    return position;
}

// Each hook reads the configuration when it is called, so it answers for the pose in play; each
// is bound to this level and falls silent with it.
void PoseLevel::InstallHooks()
{
    const GameObject& owner = GetGameObject();
    const auto canControl = [this](EAnchorUIType type) { return CheckCanControl(type); };
    const auto align = [this](Vector3 position) { return AlignMoveRange(position); };
    Character::OnCheckIgnoreAnchor.Set(owner, canControl);
    AnchorCtlUI::OnCheckIgnoreAnchor.Set(owner, canControl);
    AnchorCtlUI::OnIsCoupleLevel.Set(owner, [this] { return m_levelConfig.m_isCoupleLevel; });
    // Unlike the hooks around it, this is a value copied once. It keeps the old pose's offset
    // until InstallHooks runs again, so InitNextPose has to call that after replacing
    // m_levelConfig.
    IKTargetPelvisRoot::m_originPoseOffset = m_levelConfig.m_originPoseOffset;
    IKTargetPelvisRoot::OnAlignMoveRange.Set(owner, align);
    IKTargetRoot::OnAlignMoveRange.Set(owner, align);
    IKTargetHeadRoot::OnAlignMoveRange.Set(owner, align);
    IKTargetPelvisRoot::OnLevelWinType.Set(owner, [this] { return m_levelConfig.m_winType; });
    IKTargetHeadRoot::OnGetRotAngle.Set(owner, [this] { return m_levelConfig.m_targetPoseRot; });
    IKTargetHeadRoot::OnGetRotAxis.Set(owner, [this] { return m_levelConfig.m_rotAxis; });
}

// The funnel row may name a win animation to use instead of the level's. A missing funnel, empty
// name, missing data or unknown name all fall back to m_winController.
std::string PoseLevel::ChooseWinController() const
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const std::string name = funnel != nullptr ? funnel->WinAnimatorName() : std::string();
    if (!name.empty() && m_winAnimatorData) {
        if (auto found = m_winAnimatorData->GetAnimatorByName(name)) {
            return *found;
        }
    }
    return m_levelConfig.m_winController;
}

// Element 0 is the base pose; the start pose is one of the others, or element 0 when alone.
std::string PoseLevel::OriginController() const
{
    const auto& controllers = m_levelConfig.m_originPoseController;
    if (controllers.empty()) {
        Log::Warning("PoseLevel->OriginController: the level lists no origin pose");
        return {};
    }
    const int count = static_cast<int>(controllers.size());
    // A single entry is both base and start pose and is taken without a draw, as a range from 1
    // would hold no valid index. Each call draws anew, so the two rigs of a couple level can start
    // differently.
    return controllers[static_cast<std::size_t>(count == 1 ? 0 : Random::Range(1, count))];
}

void PoseLevel::ApplyPoseSettings(Character& dancer) const
{
    dancer.m_winType = m_levelConfig.m_winType;
    dancer.m_remindFootMinDistance = m_levelConfig.m_remindFootMinDistance;
}

// The dancer is placed before PlaceFigures, which reads her position, scale and parent. Her handle
// is stored only once the template proves to have a Character; after a failure the rig has no
// dancer, and InitRig, InitCharacterNext and Update skip it. A missing figure does not stop the
// rest, but InitRig then refuses the rig.
void PoseLevel::InitCharacter(const std::string& dancerController, const std::string& poseController, int hairOverride,
                              const Vector3& offset, PoseRig& rig)
{
    GameObject* made = Spawn(m_levelBaseConfig.m_characterPrefab, &GetTransform(), "the dancer");
    Character* dancer = made != nullptr ? made->GetComponent<Character>() : nullptr;
    if (dancer == nullptr) {
        Log::Error("PoseLevel->InitCharacter: the dancer template has no Character");
        return;
    }
    rig.dancer = Handle<Character>(dancer);
    Transform& transform = dancer->GetTransform();
    transform.SetLocalPosition(Vector3(0.f));
    transform.SetLocalRotation(Facing());
    transform.SetLocalScale(Vector3(1.f));
    CharacterSuitFactory::GenerateCharacter(*made, hairOverride);
    rig.basePose = Handle<GameObject>(Spawn(m_levelBaseConfig.m_poseOriginGirlRes, nullptr, "the base pose"));
    rig.originPose = Handle<GameObject>(Spawn(m_levelBaseConfig.m_poseOriginGirlRes, nullptr, "the origin pose"));
    rig.targetPose = Handle<GameObject>(Spawn(m_levelBaseConfig.m_poseTargetGirlRes, nullptr, "the target pose"));
    if (rig.basePose) {
        rig.basePose->SetName("BasePose");
    }
    if (rig.originPose) {
        rig.originPose->SetName("OriginPose");
    }
    PlaceFigures(poseController, offset, rig);
    SetAnimator(*made, dancerController, m_levelBaseConfig.m_girlAvatar);
}

// Spawns nothing: the figures from InitCharacter get new controllers and places. The offset is
// read from m_levelConfig, so the new pose's configuration must already be in.
void PoseLevel::InitCharacterNext(const std::string& dancerController, const std::string& poseController, PoseRig& rig)
{
    if (!rig.dancer) {
        return;
    }
    PlaceFigures(poseController, m_levelConfig.m_offset, rig);
    SetAnimator(rig.dancer->GetGameObject(), dancerController, m_levelBaseConfig.m_girlAvatar);
}

// The figures stand beside the dancer at the offset, under her parent, in her scale.
void PoseLevel::PlaceFigures(const std::string& poseController, const Vector3& offset, PoseRig& rig)
{
    // Callers must have tested the dancer's handle. All figures share one world position: with the
    // dancer at the origin and an offset of (3, 0, 0) each stands at (3, 0, 0), so start and
    // target bones differ by their poses, not by where the figures stand.
    Transform& dancer = rig.dancer->GetTransform();
    const Vector3 position = dancer.GetPosition() + offset;
    const Vector3 scale = dancer.GetLocalScale();
    const std::string& avatar = m_levelBaseConfig.m_girlAvatar;
    const auto place = [&](const Handle<GameObject>& figure, const Quaternion& rotation, const std::string& controller) {
        if (!figure) {
            return;
        }
        Transform& transform = figure->GetTransform();
        transform.SetParent(dancer.GetParent(), true);
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        transform.SetLocalScale(scale);
        SetAnimator(*figure, controller, avatar);
        Restart(*figure);
    };
    const auto& origins = m_levelConfig.m_originPoseController;
    // The base figure stays unturned whatever the level's angle, while the start and target
    // figures take it. An empty list gives an empty path, and SetAnimator then keeps the figure's
    // own controller.
    place(rig.basePose, Quat::Identity, origins.empty() ? std::string() : origins.front());
    place(rig.originPose, Facing(), OriginController());
    place(rig.targetPose, Facing(), poseController);
}

// A row that rewards a dress puts its first item on the dancer for the level.
void PoseLevel::RewardDress(GameObject& object) const
{
    // Call this after GenerateCharacter, so the reward goes over the suit. The thumbnail girl gets
    // it too and so matches the dancer. Only the first listed item is looked at, and a type other
    // than Model, Cloth or Shoe_Equip changes nothing.
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    if (!row || !row->dress_reward) {
        return;
    }
    if (row->unlockItemsId.empty()) {
        Log::Warning("PoseLevel->RewardDress: level " + std::to_string(row->level) + " rewards a dress but lists no item");
        return;
    }
    const Items_Data* item = ItemManager::Instance()->GetItemDataById(row->unlockItemsId.front());
    if (item == nullptr) {
        return;
    }
    if (item->item_type == EItemType::Model || item->item_type == EItemType::Cloth || item->item_type == EItemType::Shoe_Equip) {
        CharacterSuitFactory::GenerateByItemType(object, item->item_type, item->id);
    }
}

// With two dancers the partner is already there as the m_couple rig, so only other couple levels
// spawn one here. The finale figures are dressed and given controllers now but stay inactive, with
// handles kept for later.
void PoseLevel::GenerateCoupleLevel(Transform& parent)
{
    const LevelConfigData& config = m_levelConfig;
    if (!config.m_isCoupleLevel) {
        return;
    }
    const bool twoDancers = config.m_coupleType == ECoupleType::Two_Character;
    const auto placeAt = [&parent](GameObject& figure, const Vector3& position) {
        Transform& transform = figure.GetTransform();
        transform.SetParent(&parent, false);
        transform.SetPosition(position);
        transform.SetRotation(Quat::Euler(0.f, 0.f, 0.f));
        transform.SetLocalScale(Vector3(1.f));
    };
    const Quaternion rotation = Quat::Euler(config.m_coupleRotation);
    if (!twoDancers) {
        if (GameObject* partner = Spawn(config.m_couplePoseRes, &parent, "the partner")) {
            placeAt(*partner, config.m_couplePosition);
            partner->GetTransform().SetRotation(rotation);
            SetAnimator(*partner, config.m_couplePoseController, config.m_coupleAvatar);
            CharacterSuitFactory::GenerateBoyCharacter(*partner);
            Restart(*partner);
            m_coupleAnimator = Handle<Animator>(partner->GetComponent<Animator>());
        }
    }
    if (GameObject* girl = Spawn(config.m_finialShowGirlPoseRes, &parent, "the finale dancer")) {
        placeAt(*girl, config.m_finialShowPosition);
        girl->GetTransform().SetRotation(rotation);
        m_finalGirlPelvis = Handle<Transform>(FindDescendant(girl->GetTransform(), "Bip001 Pelvis"));
        CharacterSuitFactory::GenerateCharacter(*girl);
        SetAnimator(*girl, config.m_couplePoseWinGirlController, {});
        girl->SetActive(false);
        m_finalGirlShow = Handle<GameObject>(girl);
    }
    if (GameObject* boy = Spawn(config.m_finialShowBoyPoseRes, &parent, "the finale partner")) {
        placeAt(*boy, config.m_finialShowPosition);
        boy->GetTransform().SetRotation(rotation);
        if (twoDancers) {
            CharacterSuitFactory::GenerateCharacter(*boy, config.m_overrideModelId);
        } else {
            CharacterSuitFactory::GenerateBoyCharacter(*boy);
        }
        SetAnimator(*boy, config.m_couplePoseWinBoyController, {});
        boy->SetActive(false);
        m_finalBoyShow = Handle<GameObject>(boy);
    }
}

// m_camera is the mount the figures hang on; the camera itself sits on its parent. Switching that
// parent hides or shows the camera and its figures together.
void PoseLevel::ShowThumbnailCamera(bool show)
{
    if (m_camera && m_camera->GetParent() != nullptr) {
        m_camera->GetParent()->GetGameObject().SetActive(show);
    }
}

// Every pose shows whole, raised arms and legs too: the figures' mount moves so their bounds fill
// the camera's view, still seen from the side the level chose.
void PoseLevel::FrameThumbnail(const Camera& camera)
{
    if (!m_camera) {
        return;
    }
    if (const auto bounds = ThumbnailFraming::BoundsOf(m_camera->GetGameObject())) {
        ThumbnailFraming::Frame(camera, 1.f, *m_camera, *bounds);
    } else {
        Log::Warning("PoseLevel->FrameThumbnail: nothing to show in the thumbnail");
    }
}

// The thumbnail camera draws the target figure once into a texture for the heads-up display.
Routine PoseLevel::RenderThumbnail()
{
    Transform* mount = m_camera ? m_camera->GetParent() : nullptr;
    Camera* camera = mount != nullptr ? mount->GetGameObject().GetComponent<Camera>() : nullptr;
    if (camera == nullptr) {
        Log::Warning("PoseLevel->RenderThumbnail: no thumbnail camera on the parent of the mount");
    } else {
        // Framing moves the mount, so it comes before the shot and after the caller's wait, once
        // the figures have taken their poses. Without a camera m_texture keeps what it held.
        FrameThumbnail(*camera);
        m_texture = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, ThumbnailSize, ThumbnailSize), camera,
                                                      ETextureFormat::RGBA32);
    }
    ShowThumbnailCamera(false);
    co_await WaitFrame();
}

Routine PoseLevel::InitDisplayCharacter(Vector3 scale)
{
    if (!m_camera) {
        co_return;
    }
    GameObject* poseGirl = Spawn(m_levelBaseConfig.m_poseOriginGirlRes, m_camera.Get(), "the thumbnail");
    if (poseGirl != nullptr) {
        poseGirl->SetName("PoseGirl");
        Transform& transform = poseGirl->GetTransform();
        transform.SetLocalPosition(m_levelConfig.m_girlOffset ? m_levelConfig.m_displayOffset : Vector3(0.f));
        transform.SetLocalRotation(Facing());
        transform.SetLocalScale(scale);
        CharacterSuitFactory::GenerateCharacter(*poseGirl);
        RewardDress(*poseGirl);
        SetAnimator(*poseGirl, m_levelConfig.m_poseController, m_levelBaseConfig.m_girlAvatar);
        // She is hidden at first and shown after the delay. The delayed call keeps a handle, not
        // the raw pointer, because she may be destroyed before it runs.
        poseGirl->SetActive(false);
        m_poseAnimator = Handle<Animator>(poseGirl->GetComponent<Animator>());
        const Handle<GameObject> shown(poseGirl);
        Tween::DelayedCall(*this, ThumbnailShowDelay, [shown] { HandleWidgets::SetShown(shown, true); });
    }
    if (m_levelConfig.m_isCoupleLevel) {
        const LevelConfigData& config = m_levelConfig;
        if (GameObject* partner = Spawn(config.m_coupleDisplayPoseRes, m_camera.Get(), "the thumbnail partner")) {
            partner->GetTransform().SetLocalPosition(config.m_coupleDisplayPosition);
            partner->GetTransform().SetLocalRotation(Quat::Euler(config.m_coupleDisplayRotation));
            partner->GetTransform().SetLocalScale(Vector3(1.f));
            if (config.m_coupleType == ECoupleType::Two_Character) {
                CharacterSuitFactory::GenerateCharacter(*partner, config.m_overrideModelId);
            } else {
                CharacterSuitFactory::GenerateBoyCharacter(*partner);
            }
            SetAnimator(*partner, config.m_couplePoseController, config.m_coupleAvatar);
            Restart(*partner);
            m_coupleDisplay = Handle<GameObject>(partner);
        }
    }
    co_await WaitSeconds(ThumbnailRenderDelay);
    co_await RenderThumbnail();
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->SetTexture(m_texture);
    }
}

// Reuses the first pose's thumbnail girl, found through her animator, and hides her after the new
// controller is set so that she starts from it when shown. The mount must be switched on again
// because RenderThumbnail turned it off.
Routine PoseLevel::InitDisplayCharacterNext()
{
    const Handle<GameObject> poseGirl(m_poseAnimator ? &m_poseAnimator->GetGameObject() : nullptr);
    if (poseGirl) {
        poseGirl->SetActive(true);
        SetAnimator(*poseGirl, m_levelConfig.m_poseController, m_levelBaseConfig.m_girlAvatar);
        poseGirl->SetActive(false);
        if (m_levelConfig.m_girlOffset) {
            poseGirl->GetTransform().SetLocalPosition(m_levelConfig.m_displayOffset);
        }
    }
    ShowThumbnailCamera(true);
    co_await WaitSeconds(ThumbnailShowDelay);
    HandleWidgets::SetShown(poseGirl, true);
    co_await WaitSeconds(NextThumbnailShowDelay);
    co_await RenderThumbnail();
    co_await WaitFrame();
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->SetTexture(m_texture);
    }
}

// Does nothing unless the dancer, all three figures and both root nodes exist, so callers can pass
// m_couple on any level. The rotation is read from the target figure after PlaceFigures turned it.
// With next set, a dancer already set up is moved to the new pose instead of being set up twice.
void PoseLevel::InitRig(PoseRig& rig, bool next)
{
    Character* dancer = rig.dancer.Get();
    if (dancer == nullptr || !rig.basePose || !rig.originPose || !rig.targetPose || !m_root || !m_pelvisRoot) {
        return;
    }
    const Quaternion targetRotation = rig.targetPose->GetTransform().GetRotation();
    if (next) {
        dancer->InitNext(*rig.originPose, *rig.targetPose, *rig.basePose, *m_root, *m_pelvisRoot, targetRotation);
    } else {
        dancer->Init(*rig.originPose, *rig.targetPose, *rig.basePose, *m_root, *m_pelvisRoot, targetRotation);
    }
}

void PoseLevel::ShowStartScreen()
{
    PoseLevelScreens::SetStartScreenActive(true);
    if (UIManager::CurrentLevel() == StarAnimLevel) {
        if (ProgressUI* progress = PoseLevelScreens::Progress()) {
            progress->PlayStarAnim();
        }
    }
}

// The first wait puts a frame between restarting the figures' animators and giving the figures to
// the rig. Then a chained pose resumes, a level other than 1 shows its start screen, and level 1
// plays an intro of about 2.5 s, from 0.5 and 2, before its own. Handles are tested again after
// the waits because objects may be gone by then.
Routine PoseLevel::LateInit()
{
    co_await WaitFrame();
    if (AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance()) {
        anchors->SetGuideActive(false);
    }
    if (m_poseIndex > 0) {
        ResumeChainedPose();
        co_return;
    }
    InitRig(m_girl, false);
    if (UIManager::CurrentLevel() != 1) {
        InitRig(m_couple, false);
        ShowStartScreen();
        co_return;
    }

    // The audition intro: the intro dancer dances, then the posable dancer takes her place.
    HandleWidgets::SetShown(m_girlAnim, false);
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->SetCtaText(FIRST_LEVEL_TITLE);
        progress->PlayStarAnim();
    }
    co_await WaitSeconds(IntroFadeDelay);
    if (GameManager* game = GameManager::Instance()) {
        game->ResetUI();
    }
    if (m_girlAnim) {
        CharacterSuitFactory::GenerateCharacter(*m_girlAnim);
        m_girlAnim->SetActive(true);
        if (Animation* legacy = m_girlAnim->GetComponentInChildren<Animation>()) {
            // Disabled before the shapes are cleared, because a running clip could write its own
            // weights over the zeros.
            legacy->SetEnabled(false);
            if (auto* face = legacy->GetGameObject().GetComponent<SkinnedMeshRenderer>()) {
                for (int shape = 0; shape < IntroBlendShapes; ++shape) {
                    face->SetBlendShapeWeight(shape, 0.f);
                }
            }
        }
    }
    if (m_girl.dancer) {
        m_girl.dancer->GetGameObject().SetActive(false);
    }
    co_await WaitSeconds(IntroDanceSeconds);
    HandleWidgets::SetShown(m_girlAnim, false);
    if (m_girl.dancer) {
        m_girl.dancer->GetGameObject().SetActive(true);
        m_girl.dancer->ResetAnim();
    }
    InitRig(m_couple, false);
    PoseLevelScreens::SetStartScreenActive(true);
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->SetPointIndex(1);
    }
}

// A chained pose re-targets the dancer's nodes, targets and handles for the new pose and restarts
// the bar, on every level: a second set-up would leave the first pose's handles and targets alive
// beside the new ones. Level 1 goes straight back into play; other levels pass the start screen
// again, so each pose starts its own play.
void PoseLevel::ResumeChainedPose()
{
    InitRig(m_girl, true);
    InitRig(m_couple, true);
    HandleWidgets::SetShown(m_girlAnim, false);
    if (m_girl.dancer) {
        m_girl.dancer->GetGameObject().SetActive(true);
        m_girl.dancer->ResetAnim();
    }
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->Reset();
    }
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->ShowPhotoRoot();
    }
    if (UIManager::CurrentLevel() != 1) {
        // Lifts the drag lock that FinishBySelf sent for the last pose. Play itself starts with
        // the StartGame event, whose handler sets m_poseInPlay.
        GlobalEvent::DispatchEvent("DisableDrag", {false});
        ShowStartScreen();
        return;
    }
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->SetCtaText(FIRST_LEVEL_CHAIN_TITLE);
    }
    // Level 1 shows no start screen between poses, so this call stands in for the StartGame
    // handler and sets m_poseInPlay itself. The finish button stays hidden until CheckFinish
    // offers it for the new pose.
    Tween::DelayedCall(*this, ChainedPoseShowDelay, [this] {
        if (GameUI* hud = PoseLevelScreens::Hud()) {
            hud->ResetClickedButton();
            hud->Show();
            hud->SetTapToFinishButtonActive(false);
        }
        PoseLevelScreens::SetProgressActive(true);
        GlobalEvent::DispatchEvent("DisableDrag", {false});
        m_poseInPlay = true;
    });
}

// Expects m_poseIndex to be advanced already: it chooses the file, and LateInit resumes instead of
// setting up anew only when it is above 0. If loading fails, the old pose stays as it was. The
// camera glides for 0.3 s where InitLevel places it at once.
void PoseLevel::InitNextPose()
{
    auto config = LoadCurrentLevelData();
    if (!config) {
        return;
    }
    m_levelConfig = std::move(*config);
    if (MainCameraFlag* mainCamera = MainCameraFlag::Instance()) {
        Tween::Move(mainCamera->GetTransform(), m_levelConfig.m_cameraPos, NextPoseCameraMove).SetEase(Ease::InOutSine);
    }
    TurnToFacing();
    InstallHooks();
    if (Character* girl = m_girl.dancer.Get()) {
        girl->RestInit();
        InitCharacterNext(ChooseWinController(), m_levelConfig.m_poseController, m_girl);
        ApplyPoseSettings(*girl);
    }
    StartRoutine(InitDisplayCharacterNext());
    StartRoutine(LateInit());
}

// The anchors and the display are up before m_poseInPlay lets Update call CheckFinish. The hint
// timer starts here too, so a player who does nothing can still get a first hint.
void PoseLevel::HandleGameStartEvent(const EventArgs& /*args*/)
{
    if (AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance()) {
        anchors->ShowAllAnchor();
        anchors->SetStartProgress();
    }
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->Show();
    }
    QuorvEventManager::MissionStarted();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetPreviousLevel();
    }
    if (ProgressUI* progress = PoseLevelScreens::Progress()) {
        progress->SetPointRootActive(UIManager::CurrentLevel() == 1);
    }
    m_poseInPlay = true;
    StartGuide();
}

// Progress is reported before CheckFinish, so stars that a listener lights on the bar count in the
// same frame. It is also reported before play starts, since m_poseInPlay holds back the finish
// alone.
void PoseLevel::Update()
{
    CameraLock();
    if (m_gameEnd || !m_girl.dancer) {
        return;
    }
    const float progress = MatchProgress();
    if (OnProgressUpdate) {
        OnProgressUpdate(progress);
    }
    CheckInput();
    if (m_poseInPlay) {
        CheckFinish(progress);
    }
}

// Needs m_girl.dancer, which Update has tested. Both dancers weigh the same: 0.8 and 0.4 give 0.6.
// Higher is better here, the opposite of IKRootBase, whose progress falls to 0 at the goal.
float PoseLevel::MatchProgress()
{
    const float first = m_girl.dancer->CalculateProgress();
    if (Character* second = m_couple.dancer.Get()) {
        return (first + second->CalculateProgress()) / 2.f;
    }
    return first;
}

// Stars on the bar decide, not the raw progress. Level 1 asks for both: all stars and FullMatch to
// finish, a star and FirstLevelFinishOffer for the button. Elsewhere, if MaxStars were 3, one or
// two stars would offer the button and three would finish the pose at once. Without the bar or the
// display nothing is decided.
void PoseLevel::CheckFinish(float progress)
{
    ProgressUI* bar = PoseLevelScreens::Progress();
    GameUI* hud = PoseLevelScreens::Hud();
    if (bar == nullptr || hud == nullptr) {
        return;
    }
    const int stars = bar->StarCount();
    // A finish at no star loses the level: the button is offered only while a star is lit.
    if (stars <= 0) {
        hud->SetTapToFinishButtonActive(false);
        return;
    }
    if (UIManager::CurrentLevel() == 1) {
        if (progress >= FullMatch && stars >= LevelFunnelStage::MaxStars) {
            FinishBySelf();
        } else if (progress >= FirstLevelFinishOffer && stars >= 1) {
            hud->OnShowFinishButton();
        }
        return;
    }
    if (stars >= LevelFunnelStage::MaxStars) {
        FinishBySelf();
    } else if (stars >= 1) {
        hud->OnShowFinishButton();
    }
}

// Once per pose: the finish tap is sent for the player and the handles stop taking drags.
void PoseLevel::FinishBySelf()
{
    // Cleared before the tap is sent, so the next Update sends no second one and a change the tap
    // makes to the flag is not overwritten. A chained pose lifts the drag lock again.
    m_poseInPlay = false;
    if (GameUI* hud = PoseLevelScreens::Hud()) {
        hud->OnClickTapToFinish();
    }
    GlobalEvent::DispatchEvent("DisableDrag", {true});
}

// The name is the key by which CheckInput cancels the pending hint, so both places must spell it
// alike.
void PoseLevel::StartGuide() { Invoke("CheckGuideTips", NONE_CONTROL_TIME, &PoseLevel::CheckGuideTips); }

void PoseLevel::CheckInput()
{
    GameUI* hud = PoseLevelScreens::Hud();
    if (hud == nullptr || !hud->GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    // A press hides the hints and cancels the pending one, and a release starts the wait afresh,
    // so a hint does not come up in the middle of a drag.
    if (Input::GetMouseButtonDown(0)) {
        if (AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance()) {
            for (const Handle<AnchorCtlUI>& anchor : anchors->GetAnchors()) {
                if (anchor) {
                    anchor->ShowHandTips(false);
                }
            }
        }
        CancelInvoke("CheckGuideTips");
    }
    if (Input::GetMouseButtonUp(0)) {
        StartGuide();
    }
}

// The hint points at the counted target that is furthest from its goal.
void PoseLevel::CheckGuideTips()
{
    Log::Error("CheckGuideTips");
    // Target progress runs from 1 at the start pose to 0 at the goal, so with the left foot at 0.4
    // and the head at 0.7 the head is chosen. On a tie the earlier target stays, because the
    // comparison is strict: feet, hands, head, then the second dancer's.
    IKRootBase* furthest = nullptr;
    for (const PoseRig* rig : {&m_girl, &m_couple}) {
        const Character* dancer = rig->dancer.Get();
        if (dancer == nullptr) {
            continue;
        }
        std::vector<IKRootBase*> targets{dancer->GetLeftFootFlag(), dancer->GetRightFootFlag(), dancer->GetLeftHandFlag(),
                                         dancer->GetRightHandFlag(), dancer->GetHeadFlag()};
        if (m_levelConfig.m_winType == LevelWinType::Anchor_Position) {
            targets.push_back(dancer->GetPelvisFlag());
        }
        for (IKRootBase* target : targets) {
            if (target == nullptr || target->m_isIgnore || target->Progress() <= 0.f) {
                continue;
            }
            if (furthest == nullptr || target->Progress() > furthest->Progress()) {
                furthest = target;
            }
        }
    }
    ProgressUI* bar = PoseLevelScreens::Progress();
    AnchorCtlUIManager* anchors = AnchorCtlUIManager::Instance();
    const bool guideHandShown = anchors != nullptr && anchors->GuideHand() != nullptr && anchors->GuideHand()->IsActiveInHierarchy();
    // No hint comes when every counted target is matched, when the chosen one has no handle, when
    // the bar shows all stars, or while the guide hand is up, since two hands would then point at
    // once.
    if (furthest == nullptr || furthest->CtlUI() == nullptr || bar == nullptr || bar->StarCount() > HintMaxStars || guideHandShown) {
        return;
    }
    furthest->CtlUI()->ShowHandTips(true);
}
