/*
 * Runs a show from two parallel queues, one of stage types and one of their configuration entries,
 * filled together and popped together. Awake loads the configuration, builds the scene and creates
 * one state object per registered type; Start takes the first entry, and later calls to NextState
 * take the rest. An auto-complete event jumps straight to the finale, and a flag set on entering
 * it closes both paths. A failed load leaves no machine and empty queues.
 */
#include "minigames/bigshow/BigShowLevel.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/Character.h"
#include "dancer/EnvironmentFactory.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Quality.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelFunnelMgr.h"
#include "framework/Event/GlobalEvent.h"
#include "minigames/bigshow/BigShowLightParticle.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowOutfit.h"
#include "minigames/bigshow/BigShowPose.h"
#include "services/ads/AdsHelper.h"
#include "services/helpers/LoadTool.h"

#include <algorithm>
#include <map>

namespace {
constexpr const char* AutoCompleteEvent = "AutoCompleteLevel";

// The table lives inside the function so that it is built on first use. A stage type can therefore
// register during static initialisation, whatever order the source files are initialised in.
std::map<EBigShowType, BigShowLevel::StateFactory>& StateFactories()
{
    static std::map<EBigShowType, BigShowLevel::StateFactory> factories;
    return factories;
}
}  // namespace

BigShowLevel::StateFactory BigShowLevel::RegisterStateType(EBigShowType type, StateFactory factory)
{
    StateFactory& slot = StateFactories()[type];
    StateFactory replaced = std::move(slot);
    slot = std::move(factory);
    return replaced;
}

void BigShowLevel::UnregisterStateType(EBigShowType type) { StateFactories().erase(type); }

bool BigShowLevel::IsStateTypeRegistered(EBigShowType type) { return StateFactories().contains(type); }

void BigShowLevel::Awake()
{
    m_instance = Handle<BigShowLevel>(this);
    m_onAutoComplete = EventHandle(*this, &BigShowLevel::OnAutoCompleteLevel, "OnAutoCompleteLevel");
    m_bigShowPose = Handle<BigShowPose>(GetGameObject().GetComponentInChildren<BigShowPose>(true));
    // Stopping here leaves the show inert but callable: Update does nothing, GetState gives null
    // and NextState only logs.
    if (!LoadConfig()) {
        return;
    }
    BuildEnvironment();
    BuildPerformer();
    for (const BigShowAnimData& entry : m_bigShowConfigData->m_showAnimData) {
        m_bigShowAnimDatas.push_back(entry);
    }
    if (!m_bigShowAnimDatas.empty()) {
        // The first entry is copied, not taken off the queue, so CurrentAnimData has an answer
        // before Start; NextState later pops that same entry.
        m_currentAnimData = m_bigShowAnimDatas.front();
    }
    BuildStateMachine();
    m_InterstitialAdLocation.assign(InterstitialLocations.begin(), InterstitialLocations.end());
    m_goalIndex = 0;
    m_playPreviousBGM = false;
}

// Only the first pose_level counts: with 12 and 15 listed, show 12 is loaded and 15 is ignored.
// The last check guarantees at least one entry, which is why BuildStateMachine can call front on
// the type queue untested.
bool BigShowLevel::LoadConfig()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    if (!row) {
        Log::Error("BigShowLevel->LoadConfig: no level row is in play; the show cannot start");
        return false;
    }
    if (row->pose_level.empty()) {
        Log::Error("BigShowLevel->LoadConfig: level " + std::to_string(row->level) +
                   " lists no pose_level, so it names no show; the show cannot start");
        return false;
    }
    m_bigShowConfigData = BigShowConfigData::LoadBigShowConfigData(row->pose_level.front());
    if (!m_bigShowConfigData) {
        return false;
    }
    if (m_bigShowConfigData->m_showAnimData.empty()) {
        Log::Error("BigShowLevel->LoadConfig: " + Format(CONFIG_PATH, row->pose_level.front()) + " queues no stage");
        return false;
    }
    return true;
}

void BigShowLevel::BuildEnvironment()
{
    if (!m_environmentRoot) {
        Log::Warning("BigShowLevel->BuildEnvironment: the scene has no environment root");
        return;
    }
    GameObject* environment = EnvironmentFactory::GenerateEnvironment(*m_environmentRoot, m_bigShowConfigData->m_environmentId);
    if (environment != nullptr) {
        m_lightParticle = Handle<BigShowLightParticle>(environment->GetComponentInChildren<BigShowLightParticle>(true));
    }
}

void BigShowLevel::BuildPerformer()
{
    const std::string& path = m_bigShowConfigData->m_girlRes;
    GameObject* performer = LoadTool::Instantiate(path, nullptr, LoadTool::TransStayOption::Local);
    if (performer == nullptr) {
        Log::Error("BigShowLevel->BuildPerformer: no performer template \"" + path + "\"");
        return;
    }
    BigShowModel* model = LoadTool::GetOrAddComponent<BigShowModel>(performer);
    model->m_root = m_root;
    model->m_pelvisRoot = m_pelvisRoot;
    model->Init(&GetTransform());
    m_bigShowModel = Handle<BigShowModel>(model);
    EnvironmentFactory::GenerateProjector(*performer, m_bigShowConfigData->m_environmentId);
    InstallHooks();
    Transform& transform = performer->GetTransform();
    transform.SetParent(m_modelRoot.Get(), false);
    transform.SetLocalPosition(Vec3::Zero);
    transform.SetRotation(Quat::Identity);
    transform.SetLocalScale(Vec3::One);
    BigShowOutfit::Dress(*performer);
}

// Each hook is bound to this level and falls silent with it.
void BigShowLevel::InstallHooks()
{
    const GameObject& owner = GetGameObject();
    const auto ignore = [this](EAnchorUIType type) { return CheckIgnoreAnchor(type); };
    const auto align = [this](Vector3 position) { return AlignMoveRange(position); };
    Character::OnCheckIgnoreAnchor.Set(owner, ignore);
    AnchorCtlUI::OnCheckIgnoreAnchor.Set(owner, ignore);
    AnchorCtlUI::OnIsCoupleLevel.Set(owner, [this] { return IsCoupleLevel(); });
    IKTargetPelvisRoot::m_originPoseOffset = Vec3::Zero;
    IKTargetPelvisRoot::OnAlignMoveRange.Set(owner, align);
    IKTargetRoot::OnAlignMoveRange.Set(owner, align);
    IKTargetHeadRoot::OnAlignMoveRange.Set(owner, align);
    // The model is looked up at each call, so the hook follows the rig's current win type and
    // still has an answer when there is no model.
    IKTargetPelvisRoot::OnLevelWinType.Set(owner, [this] {
        const BigShowModel* model = m_bigShowModel.Get();
        return model != nullptr ? model->WinType() : LevelWinType::Align_Position;
    });
    IKTargetHeadRoot::OnGetRotAngle.Set(owner, [] { return 0.f; });
    IKTargetHeadRoot::OnGetRotAxis.Set(owner, [] { return Vec3::Up; });
}

void BigShowLevel::BuildStateMachine()
{
    m_stateMachine = std::make_unique<StateMachine>(*this);
    for (const BigShowAnimData& entry : m_bigShowAnimDatas) {
        const EBigShowType type = entry.m_bigShowType;
        // The type is queued before the checks below, so repeated and unregistered types keep
        // their place and both queues stay equally long. Three entries, two of them sharing a
        // type, give three queued types but two state objects.
        m_bigShowTypes.push_back(type);
        if (GetState(type) != nullptr) {
            continue;
        }
        const auto factory = StateFactories().find(type);
        if (factory == StateFactories().end()) {
            Log::Error("BigShowLevel->BuildStateMachine: no stage is registered for " + ToString(type) +
                       "; its entries will be skipped");
            continue;
        }
        m_stateMachine->RegisterState(factory->second());
    }
    const EBigShowType first = m_bigShowTypes.front();
    if (std::shared_ptr<BigShowState> state = GetState(first)) {
        m_stateMachine->SetCurrentState(state);
        m_finalEntered = first == EBigShowType::Final;
    }
}

std::shared_ptr<BigShowState> BigShowLevel::GetState(EBigShowType type) const
{
    if (!m_stateMachine) {
        return nullptr;
    }
    // The lookup throws for a type without a state; turning that into null lets callers probe for
    // a stage with a plain test.
    try {
        return m_stateMachine->GetState(type);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void BigShowLevel::Start()
{
    Quality::SetShadowDistance(ShadowDistance);
    NextState();
    GlobalEvent::AddEvent(AutoCompleteEvent, m_onAutoComplete, false);
}

void BigShowLevel::Update()
{
    if (m_stateMachine) {
        m_stateMachine->FSMUpdate();
    }
}

void BigShowLevel::OnDestroy()
{
    GlobalEvent::RemoveEvent(AutoCompleteEvent, m_onAutoComplete);
    // Exactly one branch applies: once the finale has given the music back, restoring it here
    // would do so twice.
    if (m_playPreviousBGM) {
        GameMainUIManager* menu = GameMainUIManager::Instance();
        if (::GameBeginUI* begin = menu != nullptr ? menu->GameBeginUI() : nullptr) {
            begin->m_autoShowDress = true;
        }
    } else if (LevelFunnelMgr* funnel = LevelFunnelMgr::Instance()) {
        funnel->PlayPreviousBGM();
    }
}

// Both queues are popped before the state is entered, so a starting stage finds its own entry in
// CurrentAnimData and the following one in NextAnimData. With entries A, B and C and no state for
// A, one call drops A, enters B and leaves C queued.
void BigShowLevel::NextState()
{
    if (m_finalEntered) {
        Log::Info("BigShowLevel->NextState: the finale has begun; a stage that ends late changes nothing");
        return;
    }
    while (!m_bigShowTypes.empty() && !m_bigShowAnimDatas.empty()) {
        const EBigShowType type = m_bigShowTypes.front();
        m_bigShowTypes.pop_front();
        m_currentAnimData = std::move(m_bigShowAnimDatas.front());
        m_bigShowAnimDatas.pop_front();
        if (GetState(type) != nullptr) {
            EnterState(type);
            return;
        }
        Log::Error("BigShowLevel->NextState: no stage is registered for " + ToString(type) + "; the show skips it");
    }
    Log::Error("BigShowLevel->NextState: the stage queue is empty; the show's last stage must be its finale");
}

void BigShowLevel::EnterState(EBigShowType type)
{
    // Callers test GetState first, which also proves that the machine exists. The flag below
    // follows the state the machine reports after the change, not the argument.
    m_stateMachine->ChangeState(type);
    if (m_stateMachine->GetCurrentState() == EBigShowType::Final) {
        m_finalEntered = true;
    }
}

// The jump leaves both queues as they are. Entries still waiting are not played, because NextState
// returns at once after the finale has begun.
void BigShowLevel::OnAutoCompleteLevel(const EventArgs& /*args*/)
{
    if (m_finalEntered) {
        return;
    }
    if (GetState(EBigShowType::Final) == nullptr) {
        Log::Error("BigShowLevel->OnAutoCompleteLevel: the show has no finale to jump to");
        return;
    }
    EnterState(EBigShowType::Final);
}

// Only scene objects are switched here; the machine is not touched. Roots sharing a type are shown
// together, while GetRootByShowType returns just the first of them.
void BigShowLevel::ChangeState(EBigShowType type)
{
    for (const BigShowRoot& root : m_roots) {
        if (root.m_root) {
            root.m_root->SetActive(root.m_showType == type);
        }
    }
}

GameObject* BigShowLevel::GetRootByShowType(EBigShowType type) const
{
    const auto found = std::find_if(m_roots.begin(), m_roots.end(), [type](const BigShowRoot& root) { return root.m_showType == type; });
    return found != m_roots.end() ? found->m_root.Get() : nullptr;
}

Transform* BigShowLevel::GetGoal() const
{
    if (m_goals.empty()) {
        Log::Error("BigShowLevel->GetGoal: the scene has no floor marks");
        return nullptr;
    }
    // The index starts at 0 and IncreaseGoalIndex stops it at the last mark, so it stays in range
    // as long as the list does not shrink.
    return m_goals[static_cast<std::size_t>(m_goalIndex)].Get();
}

void BigShowLevel::IncreaseGoalIndex()
{
    if (m_goals.empty()) {
        Log::Error("BigShowLevel->IncreaseGoalIndex: the scene has no floor marks");
        m_goalIndex = 0;
        return;
    }
    // With three marks the index goes 0, 1, 2 and then stays at 2.
    m_goalIndex = std::clamp(m_goalIndex + 1, 0, static_cast<int>(m_goals.size()) - 1);
}

const BigShowAnimData* BigShowLevel::CurrentAnimData() const { return m_currentAnimData ? &*m_currentAnimData : nullptr; }

// The pointer leads into the queue and is valid only until NextState pops that entry; copy
// whatever is needed for longer.
const BigShowAnimData* BigShowLevel::NextAnimData() const
{
    return m_bigShowAnimDatas.empty() ? nullptr : &m_bigShowAnimDatas.front();
}

// Each call uses up one name, whether or not an ad is wanted, so names stay tied to the call
// count: if the first call skips the ad, the second still uses BigshowSecondComplete. From the
// fourth call on, the callback runs directly.
void BigShowLevel::ShowInterstitialAd(std::function<void()> callback, bool needInterstitial)
{
    if (m_InterstitialAdLocation.empty()) {
        if (callback) {
            callback();
        }
        return;
    }
    const std::string location = std::move(m_InterstitialAdLocation.front());
    m_InterstitialAdLocation.pop_front();
    if (needInterstitial) {
        AdsHelper::ShowInterstitialAd(location, callback);
    } else if (callback) {
        callback();
    }
}

void BigShowLevel::AssignCamera(Transform& camera) { m_recordCamera = Handle<Transform>(&camera); }

void BigShowLevel::NextFunnel()
{
    if (m_nextFunnelSent) {
        Log::Warning("BigShowLevel->NextFunnel: the show has already moved the level sequence on");
        return;
    }
    // The flag is set before the dispatch, so a listener that calls NextFunnel again during the
    // event is turned away too.
    m_nextFunnelSent = true;
    GlobalEvent::DispatchEvent("NextFunnel");
}

bool BigShowLevel::CheckIgnoreAnchor(EAnchorUIType /*type*/) const { return true; }

bool BigShowLevel::IsCoupleLevel() const { return false; }

Vector3 BigShowLevel::AlignMoveRange(Vector3 position) const
{
    // The two limits may come in either order, but std::clamp needs the lower one first, hence the
    // min and max. With z at 1.5 and w at 0.5, a height of 2 becomes 1.5 and 0.2 becomes 0.5.
    position.y = std::clamp(position.y, std::min(m_rect.z, m_rect.w), std::max(m_rect.z, m_rect.w));
    return position;
}

const BigShowConfigData* BigShowLevel::BigShowConfig() const { return m_bigShowConfigData ? &*m_bigShowConfigData : nullptr; }
