/*
 * Shows the room at the stored level of each track and changes its look when a track is upgraded.
 * Awake finds the model's parts by name and places the dancer. Start binds the upgrade panel to
 * the table lookup and applies the current rows, and OnEnable dresses the dancer and starts the
 * reward popups. An upgrade runs through HandleSceneUpgrade, which stores the new level, hands the
 * next row to FreshSceneUpgrade for materials or decorations, then redraws the panel. Parts are
 * held through handles and tested before use, so a missing one costs its own feature and leaves
 * the rest working.
 */
#include "meta/DressSceneController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "dancer/CharacterSuitFactory.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelEndHelper.h"
#include "meta/DressSceneUpgradeUI.h"
#include "meta/SceneUpgradeItem.h"
#include "meta/UpgradeItem.h"
#include "services/config/GLDCfgMgr.h"
#include "services/helpers/GameObjectUtility.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>
#include <cmath>

namespace {
// Start applies the tracks in this order, and NeedShowUpgrade tests them in it, stopping at the
// first that can be upgraded.
constexpr EDressSceneUpgradeType Tracks[] = {EDressSceneUpgradeType::Floor, EDressSceneUpgradeType::Wall,
                                             EDressSceneUpgradeType::Decorations};
const Vector3 CameraPosition{0.f, 1.3f, 5.2f};
const Vector3 CameraEuler{10.f, 180.f, 0.f};
constexpr float CameraFieldOfView = 45.f;
// Drawn after any camera of the scene in play, so the room covers it while it shows.
constexpr float CameraDepth = 10.f;
const Color RoomBackground{0.96f, 0.9f, 0.93f, 1.f};
}  // namespace

std::shared_ptr<const DressSceneUpgrade> DressSceneController::Table()
{
    // May be null when the table could not be loaded, so callers test it before reading rows.
    return GLDCfgMgr::Instance().GetConfigData<DressSceneUpgrade>(TABLE_NAME);
}

// One pass looks for an exact match and remembers the track's first and last rows for the
// fallback. First and last go by table order, not by level number. The row is returned as a copy,
// so it stays valid after the shared table pointer is released.
std::optional<DressSceneUpgrade_Data> DressSceneController::GetDressSceneUpgradeData(EDressSceneUpgradeType type, int level)
{
    const auto table = Table();
    if (!table) {
        return std::nullopt;
    }
    const DressSceneUpgrade_Data* first = nullptr;
    const DressSceneUpgrade_Data* last = nullptr;
    for (const DressSceneUpgrade_Data& row : table->_datas) {
        if (row.scene_upgrade_type != type) {
            continue;
        }
        if (row.level == level) {
            return row;
        }
        first = first != nullptr ? first : &row;
        last = &row;
    }
    // With rows for levels 1 to 3, level 0 gives row 1 and level 4 gives row 3. A gap inside the
    // range also falls to the last row: with only levels 1 and 3, asking for 2 gives row 3.
    const DressSceneUpgrade_Data* fallback = level <= 0 ? first : last;
    return fallback != nullptr ? std::optional<DressSceneUpgrade_Data>(*fallback) : std::nullopt;
}

std::optional<DressSceneUpgrade_Data> DressSceneController::GetCurrentLevelUpgradeData(EDressSceneUpgradeType type)
{
    return GetDressSceneUpgradeData(type, PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(type));
}

std::optional<DressSceneUpgrade_Data> DressSceneController::GetNextLevelUpgradeData(EDressSceneUpgradeType type)
{
    // At the top level this is not empty: the lookup falls back to the track's last row, so
    // IsMaxLevel is what tells whether a next level really exists.
    return GetDressSceneUpgradeData(type, PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(type) + 1);
}

bool DressSceneController::IsMaxLevel(EDressSceneUpgradeType type)
{
    const auto table = Table();
    // Starting from 0 means that a missing table, or a track without rows, makes a stored level of
    // 0 or more count as the maximum, so no upgrade is offered without data.
    int highest = 0;
    if (table) {
        for (const DressSceneUpgrade_Data& row : table->_datas) {
            if (row.scene_upgrade_type == type) {
                highest = std::max(highest, row.level);
            }
        }
    }
    return PlayerDataMgr::Instance()->GetDressSceneUpgradeLevel(type) >= highest;
}

bool DressSceneController::NeedShowUpgrade()
{
    if (!Table()) {
        return false;  // logged by the table loader
    }
    return std::any_of(std::begin(Tracks), std::end(Tracks), [](EDressSceneUpgradeType type) { return SceneUpgradeItem::CanUpgradeByType(type); });
}

void DressSceneController::Awake()
{
    // A missing table is logged but does not stop the set-up: the room still gets its parts,
    // dancer and camera, and the row lookups return nothing.
    if (!Table()) {
        Log::Error("DressSceneController->Awake: no table " + TABLE_NAME);
    }
    // Must come before MakeDancer, which parents the dancer to the character position found here.
    FindParts();
    MakeDancer();
    if (Camera* camera = GetGameObject().GetComponentInChildren<Camera>(true)) {
        m_camera = Handle<Camera>(camera);
        // The resting pose is kept because FlyToCat moves the camera away and needs these values
        // to bring it back.
        m_originPosition = camera->GetTransform().GetLocalPosition();
        m_originRotation = camera->GetTransform().GetLocalEulerAngles();
    }
}

void DressSceneController::FindParts()
{
    const GameObject* root = &GetGameObject();
    m_floor = Handle<MeshRenderer>(GameObjectUtility::FindComponentInChildren<MeshRenderer>(root, FLOOR_NAME));
    m_wall = Handle<MeshRenderer>(GameObjectUtility::FindComponentInChildren<MeshRenderer>(root, WALL_NAME));
    if (GameObject* position = GameObjectUtility::FindInChildren(root, CHARACTER_POSITION)) {
        m_characterRoot = Handle<Transform>(position->GetTransform());
    }
    m_floorFx = Handle<ParticleSystem>(GameObjectUtility::FindComponentInChildren<ParticleSystem>(root, FLOOR_FX_NAME));
    if (GameObject* wallFx = GameObjectUtility::FindInChildren(root, WALL_FX_NAME)) {
        m_wallFx = Handle<GameObject>(wallFx);
    }
    // Takes only the direct children of the decorations node. Their object names are the keys that
    // a table row's active_objs_name is matched against, so renaming one in the model also means
    // changing the table.
    m_decorations.clear();
    if (GameObject* decorations = GameObjectUtility::FindInChildren(root, DECORATION_NAME)) {
        Transform& parent = decorations->GetTransform();
        for (int i = 0; i < parent.GetChildCount(); ++i) {
            m_decorations.emplace_back(parent.GetChild(i)->GetGameObject());
        }
    }
    if (!m_floor || !m_wall || !m_characterRoot) {
        Log::Error("DressSceneController->Awake: the room lacks its floor, wall or character position");
    }
}

void DressSceneController::MakeDancer()
{
    // Without a character position the prefab is not even looked up, and both failures end in the
    // same log line below. The room then works without a dancer.
    const auto prefab = m_characterRoot ? PrefabRegistry::Find(DancerPath) : nullptr;
    GameObject* dancer = prefab ? Object::Instantiate(*prefab, m_characterRoot.Get(), false) : nullptr;
    if (dancer == nullptr) {
        Log::Error(std::string("DressSceneController->InitCharacter: no dancer from ") + DancerPath);
        return;
    }
    Transform& placed = dancer->GetTransform();
    // Clearing the local offset, scale and turn makes the dancer stand exactly as the character
    // position does.
    placed.SetLocalPosition(Vector3(0.f));
    placed.SetLocalScale(Vector3(1.f));
    placed.SetLocalRotation(Quat::Identity);  // dressed by Dress() when the room shows
    m_playerAnimator = Handle<Animator>(dancer->GetComponent<Animator>());
}

GameObject* DressSceneController::Dancer() const
{
    // The dancer is reached through her Animator, so a model without one counts as no dancer here
    // and Dress() leaves it alone.
    return m_playerAnimator ? &m_playerAnimator->GetGameObject() : nullptr;
}

GameObject* DressSceneController::Decoration(std::string_view name) const
{
    for (const Handle<GameObject>& decoration : m_decorations) {
        if (decoration && decoration->GetName() == name) {
            return decoration.Get();
        }
    }
    return nullptr;
}

DressSceneUpgradeUI* DressSceneController::Panel()
{
    // Looked up afresh on each call and null while the menu or its panel does not exist, so
    // callers test the result.
    GameMainUIManager* menu = GameMainUIManager::Instance();
    GameObject* panel = menu != nullptr ? menu->DressSceneUpgradeUI() : nullptr;
    return panel != nullptr ? panel->GetComponent<DressSceneUpgradeUI>() : nullptr;
}

void DressSceneController::Start()
{
    if (DressSceneUpgradeUI* panel = Panel()) {
        // The rows of the panel show what the next level offers, not the current one, hence the
        // next-level lookup. It is static, so the panel holds no pointer to this room.
        panel->OnGetConfigData = &DressSceneController::GetNextLevelUpgradeData;
    }
    for (EDressSceneUpgradeType type : Tracks) {
        if (const auto row = GetCurrentLevelUpgradeData(type)) {
            FreshSceneUpgrade(type, *row, true);
        }
    }
    // The rows above were applied with effects on, which switched on the floor and wall particles.
    // Both are switched off again here, so that they show only after a real upgrade.
    if (m_floorFx) {
        m_floorFx->GetGameObject().SetActive(false);
    }
    if (m_wallFx) {
        m_wallFx->SetActive(false);
    }
    FreshUI();
}

void DressSceneController::OnEnable()
{
    // Done on every showing, because the stored outfit may have changed while the room was hidden.
    Dress();
    StartRoutine(ShowDressRewards());
}

void DressSceneController::OnDisable() { Resources::UnloadUnusedAssets(); }

void DressSceneController::Dress()
{
    if (GameObject* dancer = Dancer()) {
        CharacterSuitFactory::GenerateCharacter(*dancer);
    }
}

// Each waiting reward stays stored until its popup has been answered: a hidden room or a killed
// game shows it again next time. "Use" wears it, so it becomes the player's.
Routine DressSceneController::ShowDressRewards()
{
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // The count is read once, so one showing of the room opens at most this many popups.
    const int count = player.DressRewardCount();
    for (int i = 0; i < count; ++i) {
        // Read again on each pass, since the pop at the end of the previous one shortened the
        // list. The id is copied out before the wait, so nothing refers into the list while the
        // popup is open.
        const auto& waiting = player.GetUnlockData().m_dressRewardIds;
        if (waiting.empty()) {
            co_return;
        }
        const int id = waiting.back();
        DressSceneUpgradeUI* panel = Panel();
        // The popup goes under the panel's own parent, beside the panel. Without a panel the
        // parent passed on is null.
        Transform* parent = panel != nullptr ? panel->GetTransform().GetParent() : nullptr;
        co_await LevelEndHelper::ShowRewardPopupById(id, RewardPopupDelay, parent);
        const Items_Data* row = ItemManager::Instance()->GetItemDataById(id);
        // Being selected after the popup closes is the sign that the reward was put on. An id
        // without an item row is not unlocked but is still popped, so it cannot come up forever.
        if (row != nullptr && player.GetSelectedItemId(row->item_type) == id) {
            player.UnlockItem(id, false);
        }
        int popped = 0;
        player.PopDressRewardItemId(popped);
    }
}

void DressSceneController::Update() { TickIdle(); }

// Two played loops of the idle (the second counted just after the first ends) bring the look
// around; the look returns to the idle by itself.
void DressSceneController::TickIdle()
{
    if (!m_playerAnimator) {
        return;
    }
    const AnimatorStateInfo state = m_playerAnimator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(IDLE_STATE)) {
        // For example, at 0.96 the loop is counted and m_added blocks a second count at 0.98. At
        // 1.01 the part after the point is below LoopEnd, which clears the flag, and the next
        // frame, at 1.03, counts again because normalizedTime keeps growing past 1. That makes
        // m_index 2 and starts the look.
        if (!m_added && state.normalizedTime >= LoopEnd) {
            ++m_index;
            m_added = true;
        }
        if (state.normalizedTime - std::floor(state.normalizedTime) < LoopEnd) {
            m_added = false;
        }
    }
    if (m_index > 1) {
        m_playerAnimator->Play(IDLE_LOOK_STATE, 0, 0.f);
        m_index = 0;
    }
}

void DressSceneController::HandleSceneUpgrade(EDressSceneUpgradeType type)
{
    // Fetched before the level is raised; afterwards the same call would give the row one level
    // further on. The IsMaxLevel test is needed as well, because at the top level this lookup
    // still returns the last row.
    const auto next = GetNextLevelUpgradeData(type);
    if (IsMaxLevel(type) || !next) {
        return;
    }
    PlayerDataMgr::Instance()->DressSceneLevelUp(type);
    FreshSceneUpgrade(type, *next, true);
    FreshUI();
}

void DressSceneController::FreshUI()
{
    if (DressSceneUpgradeUI* panel = Panel()) {
        panel->Fresh();
    }
}

void DressSceneController::FreshSceneUpgrade(EDressSceneUpgradeType type, const DressSceneUpgrade_Data& row, bool effects)
{
    switch (type) {
    case EDressSceneUpgradeType::Floor:
        if (m_floor) {
            ChangeMaterial(*m_floor, row.upgrade_mat_name);
        }
        if (effects && m_floorFx) {
            // Switching the object off and on restarts an effect that is still running from an
            // earlier upgrade.
            m_floorFx->GetGameObject().SetActive(false);
            m_floorFx->GetGameObject().SetActive(true);
            m_floorFx->Play();
        }
        break;
    case EDressSceneUpgradeType::Wall:
        if (m_wall) {
            ChangeMaterial(*m_wall, row.upgrade_mat_name);
        }
        if (effects && m_wallFx) {
            m_wallFx->SetActive(false);
            m_wallFx->SetActive(true);
        }
        break;
    case EDressSceneUpgradeType::Decorations:
        ShowDecorations(row, effects);
        break;
    }
}

void DressSceneController::ShowDecorations(const DressSceneUpgrade_Data& row, bool effects)
{
    // A row lists the whole set for its level: a decoration it does not name is hidden, even if an
    // earlier level showed it.
    for (const Handle<GameObject>& decoration : m_decorations) {
        if (!decoration) {
            continue;
        }
        const std::string& name = decoration->GetName();
        const bool shown = std::find(row.active_objs_name.begin(), row.active_objs_name.end(), name) != row.active_objs_name.end();
        // Must be read before SetActive, which would make every shown decoration look old. If A is
        // already visible and the row names A and B, only B plays its effects.
        const bool appears = shown && !decoration->IsActiveSelf();
        decoration->SetActive(shown);
        if (!appears || !effects) {
            continue;
        }
        if (UpgradeItem* build = decoration->GetComponent<UpgradeItem>()) {
            build->PlayEffects();
        }
        if (name == CAT_NAME) {
            FlyToCat();
        }
    }
}

void DressSceneController::ChangeMaterial(MeshRenderer& renderer, const std::string& path)
{
    // With an empty path or a failed load the renderer keeps the material it has.
    const auto loaded = path.empty() ? nullptr : Resources::Load<Material>(path);
    if (!loaded) {
        Log::Error("DressSceneController->ChangeMaterial: no material " + path);
        return;
    }
    // The renderer's earlier copy goes with its last reference.
    renderer.SetSharedMaterial(loaded->Instantiate());
    // The renderer now uses its own copy, so the loaded original is no longer needed.
    Resources::UnloadAsset(loaded);
}

void DressSceneController::FlyToCat()
{
    if (!m_camera) {
        return;
    }
    Transform& camera = m_camera->GetTransform();
    Tween::Kill(m_camera->GetGameObject());
    Tween::LocalMove(camera, CatCameraPosition, CameraFlightSeconds).SetEase(Ease::InOutSine).SetOwner(*this);
    Tween::LocalRotate(camera, CatCameraEuler, CameraFlightSeconds).SetEase(Ease::InOutSine).SetOwner(*this);
    const Handle<Camera> flown(m_camera);
    // Timed from the start of the flight: 0.6 s to arrive, 1.0 s at the cat, then 0.6 s back, 2.2
    // s in all. The handle is tested in the callback because the camera may be gone by then.
    Tween::DelayedCall(*this, CatViewSeconds, [this, flown] {
        if (!flown) {
            return;
        }
        Transform& back = flown->GetTransform();
        Tween::LocalMove(back, m_originPosition, CameraFlightSeconds).SetEase(Ease::InOutSine).SetOwner(*this);
        Tween::LocalRotate(back, m_originRotation, CameraFlightSeconds).SetEase(Ease::InOutSine).SetOwner(*this);
    });
}

GameObject& BuildDressSceneRoot(BuildContext& context)
{
    GameObject& root = context.Create("DressSceneRoot");
    if (GameObject* room = context.Instantiate(DressSceneController::RoomModelPath, &root.GetTransform())) {
        if (GameObject* decorations = GameObjectUtility::FindInChildren(room, DressSceneController::DECORATION_NAME)) {
            for (int i = 0; i < decorations->GetTransform().GetChildCount(); ++i) {
                // ShowDecorations plays a decoration's appearance through this component; one
                // without it would just pop into view.
                decorations->GetTransform().GetChild(i)->GetGameObject().AddComponent<UpgradeItem>();
            }
        }
    } else {
        Log::Error(std::string("DressSceneController->BuildDressSceneRoot: no room model ") + DressSceneController::RoomModelPath);
    }
    GameObject& cameraObject = context.Create("RoomCamera", &root.GetTransform());
    cameraObject.GetTransform().SetLocalPosition(CameraPosition);
    cameraObject.GetTransform().SetLocalRotation(Quat::Euler(CameraEuler.x, CameraEuler.y, CameraEuler.z));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(CameraFieldOfView);
    camera.SetBackgroundColor(RoomBackground);
    camera.SetDepth(CameraDepth);
    GameObject& light = context.Create("RoomLight", &root.GetTransform());
    light.GetTransform().SetForward(Vector3(0.3f, -0.65f, -0.7f));
    light.AddComponent<Light>().SetIntensity(0.9f);
    // Added last, when the model and the camera that Awake searches for are already children of
    // the root.
    root.AddComponent<DressSceneController>();
    return root;
}
