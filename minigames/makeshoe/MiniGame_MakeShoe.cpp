/*
 * Runs the shoe level as one long routine: choose a shoe, bend it, cut it, choose and sew the
 * elastic, then the finale and the level's end. The routine and the per-frame Update meet in
 * shared state: a hold step opens the input and waits, Update fills m_currentProg while the finger
 * is down, and a full value lets the routine go on. Menu callbacks swap the models and record the
 * chosen ids, and the confirm callback releases the waiting choice. m_currentStep indexes the clip
 * tables, so the order of the steps must follow eShoeAnim.
 */
#include "minigames/makeshoe/MiniGame_MakeShoe.h"

#include "dancer/BindleMatFlag.h"
#include "dancer/CamShake.h"
#include "dancer/CharacterSuitFactory.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelEndHelper.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "flow/MainGamingUI.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/CurrencyUI.h"
#include "minigames/DressingRoom.h"
#include "minigames/MiniGameLevelEnd.h"
#include "minigames/makeshoe/MiniGame_MakeShoeNeedleFx.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"
#include "sdk/haptics/Haptics.h"
#include "services/ads/QuorvEventManager.h"
#include "services/effects/ParticleSystemUtility.h"
#include "services/haptics/Vibration.h"
#include "services/helpers/LoadTool.h"
#include "services/helpers/ToolUnit.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr float ShadowDistance = 1.3f;
constexpr float StepLeadIn = 0.5f;      // before a hold step takes the finger
constexpr float CameraSettle = 1.f;     // the camera rig's time after a bending step
constexpr float StitchStartTime = 0.5f;
constexpr float VibrationInterval = 0.3f;
constexpr float BurstLifetime = 2.f;
// The question about wearing the shoes comes 4 + 3 = 7 seconds after the finale begins, as these
// two waits run one after the other.
constexpr float StarsTime = 4.f;
constexpr float CoinsTime = 3.f;
constexpr float CameraMoveTime = 0.8f;
constexpr float CameraHoldTime = 2.f;
const Vector3 ShowCameraNear{0.f, 0.3f, 1.14f};
const Vector3 ShowCameraFar{0.f, 1.07f, 2.88f};
const std::string PracticeTopTip = "Prepare Your Practice Shoe";
const std::string ChooseShoeTip = "CUSTOMIZE POINTE SHOES";
const std::string SuccessSound = "Audio/success";
const std::string PressStar = "Particle/PressStar";
const std::string StunExplosion = "Particle/StunExplosion";

// The two flags work differently: beginShown only decides whether the begin screen is hidden, and
// true leaves it as it is, while gamingShown sets the gaming screen either way.
void SetMenuScreens(bool beginShown, bool gamingShown)
{
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu == nullptr) {
        return;
    }
    if (::GameBeginUI* begin = menu->GameBeginUI(); begin != nullptr && !beginShown) {
        begin->GetGameObject().SetActive(false);
    }
    if (::MainGamingUI* gaming = menu->MainGamingUI()) {
        gaming->GetGameObject().SetActive(gamingShown);
    }
}

// Copies the rows by value and drops null ones, so the menu lists built from them need no null
// checks.
std::vector<Items_Data> Rows(const std::vector<const Items_Data*>& rows)
{
    std::vector<Items_Data> copies;
    for (const Items_Data* row : rows) {
        if (row != nullptr) {
            copies.push_back(*row);
        }
    }
    return copies;
}

const Items_Data* ItemRow(int id) { return ItemManager::Instance()->GetItemDataById(id); }

// Steps without a press sound, the sewing among them, give null, and PlayEffect then plays
// nothing.
const char* PressSound(int step)
{
    switch (static_cast<eShoeAnim>(step)) {
    case eShoeAnim::press:
    case eShoeAnim::break2: return "Audio/bending_shoes_2";
    case eShoeAnim::break1: return "Audio/bending_shoes_1";
    case eShoeAnim::cut: return "Audio/cutting_insole_loop";
    default: return nullptr;
    }
}

void SetClipSpeed(Animation* animation, const std::string& clip, float speed)
{
    if (AnimationState* state = animation != nullptr ? animation->GetState(clip) : nullptr) {
        state->SetSpeed(speed);
    }
}

// A missing animation is passed over in silence, as the elastic and the hand are not there in
// every step; only a clip that fails to play is reported.
void PlayClip(Animation* animation, const std::string& clip)
{
    if (animation != nullptr && !animation->Play(clip)) {
        Log::Warning("MiniGame_MakeShoe->PlayAnim: " + animation->GetGameObject().GetName() + " has no clip " + clip);
    }
}
// The pause after a completed hold step, at the step's play speed.
float AdvanceSeconds(int step)
{
    // There is no range check here, so the step must be a valid index into both tables.
    const auto at = static_cast<std::size_t>(step);
    return MiniGame_MakeShoe::endFramesInAdvance[at] / MiniGame_MakeShoe::ANIM_FRAME_RATE / MiniGame_MakeShoe::animPlaySpeeds[at];
}
}  // namespace

void MiniGame_MakeShoe::Awake()
{
    m_instance = Handle<MiniGame_MakeShoe>(this);
    // The handle is kept in a member because OnDestroy must remove the same one that Start adds.
    m_onAutoComplete = EventHandle(*this, "OnAutoCompleteLevel", [this](const EventArgs& args) { OnAutoCompleteLevel(args); });
}

void MiniGame_MakeShoe::Start()
{
    Quality::SetShadowDistance(ShadowDistance);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    SetMenuScreens(true, false);
    // Read before InitGround, which picks the floor from this count.
    m_makeShoeTimes = Prefs::GetInt(FinishTimesKey, 0);
    completeParticle1Pos = Vector3(0.f, -0.0005f, 0.0794f);
    completeParticle2Pos = Vector3(0.f, 0.1241f, 0.0175f);
    if (m_girlShow) {
        m_girlShow->SetActive(false);
    }
    if (m_show) {
        m_show->SetActive(false);
    }
    if (m_shoeShowParticle) {
        m_shoeShowParticle->SetActive(false);
    }
    if (m_environment) {
        m_environment->SetActive(true);
    }
    ResetCameraDir();
    InitGround();
    QuorvEventManager::MissionStarted();
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->SetPreviousLevel();
    }
    // This flag is what WaitForConfirm waits on, so the callback has to be in place before the
    // step routine starts.
    if (ui) {
        ui->confirmCallback = [this] { m_hasConfirm = true; };
    }
    GlobalEvent::AddEvent(AutoCompleteEvent, m_onAutoComplete, false);
    StartRoutine(StartMiniGame());
}

void MiniGame_MakeShoe::OnDestroy()
{
    // The event must not reach a destroyed level, and a finger still down may have left the
    // continuous vibration running.
    GlobalEvent::RemoveEvent(AutoCompleteEvent, m_onAutoComplete);
    StopVibration();
}

void MiniGame_MakeShoe::ResetCameraDir()
{
    // Turns the camera towards the rig's target without moving it; if either is absent, the camera
    // keeps its direction.
    Transform* target = camAni ? camAni->GetTransform().Find("cameratarget") : nullptr;
    Transform* camera = mainCam ? &mainCam->GetTransform() : nullptr;
    if (target == nullptr || camera == nullptr) {
        Log::Warning("MiniGame_MakeShoe->ResetCameraDir: no camera rig with a \"cameratarget\"");
        return;
    }
    camera->LookAt(target->GetPosition());
}

void MiniGame_MakeShoe::InitGround()
{
    if (!m_groundMeshRender) {
        return;
    }
    // Levels finished alternate between two floors: counts 0, 1, 2 give entries 0, 1, 0. The
    // absolute value matters because -1 % 2 is -1 in C++, which would become a huge index.
    const std::string& path = matStr[static_cast<std::size_t>(std::abs(m_makeShoeTimes) % 2)];
    if (auto material = Resources::Load<Material>(path)) {
        // Only the first material slot is replaced and the others are kept; a renderer with no
        // materials gets this one as its first.
        std::vector<std::shared_ptr<Material>> materials = m_groundMeshRender->GetSharedMaterials();
        if (materials.empty()) {
            materials.push_back(material);
        } else {
            materials[0] = material;
        }
        m_groundMeshRender->SetSharedMaterials(std::move(materials));
    } else {
        Log::Error("MiniGame_MakeShoe->InitGround: no material " + path);
    }
}

// True until FinalEnd stores 1 under this key, so the practice tip is shown until the level has
// been finished once.
bool MiniGame_MakeShoe::First_MakePracticeText() const { return Prefs::GetInt(PracticeKey, 0) == 0; }

// The table holds the running end frame of each clip, so a clip's length is its end less the end
// before it. If two neighbours end at 40 and 100, the later clip has 60 frames. The first clip
// starts at 0 and needs no subtraction. A step beyond the table throws before it can be read.
int MiniGame_MakeShoe::ClipFrames(eShoeAnim step)
{
    const auto index = static_cast<std::size_t>(step);
    if (index >= endFrames.size()) {
        throw std::invalid_argument("MiniGame_MakeShoe->ClipFrames: step " + std::to_string(index) + " has no clip frames");
    }
    return index == 0 ? endFrames[0] : endFrames[index] - endFrames[index - 1];
}

// The frames come from the argument but the speed comes from m_currentStep, so the result fits
// only when the argument is the current step. As an example, 60 frames at 30 a second and speed 2
// last 60 / 30 / 2 = 1 second.
float MiniGame_MakeShoe::GetAnimTime(eShoeAnim step) const
{
    const float speed = animPlaySpeeds[static_cast<std::size_t>(std::clamp(m_currentStep, 0, 11))];
    return static_cast<float>(ClipFrames(step)) / static_cast<float>(ANIM_FRAME_RATE) / speed;
}

// The model is the first child of the root's first child. The shoe must therefore be put under the
// root before anything else, which is why SelectShoe adds the hand after it. Gives null when
// either level is empty.
Transform* MiniGame_MakeShoe::ShoeModel() const
{
    Transform* shoe = m_shoeRoot && m_shoeRoot->GetChildCount() > 0 ? m_shoeRoot->GetChild(0) : nullptr;
    return shoe != nullptr && shoe->GetChildCount() > 0 ? shoe->GetChild(0) : nullptr;
}

// ---- the step routine ----

Routine MiniGame_MakeShoe::StartMiniGame()
{
    co_await WaitFrames(2);
    // The choice must not start behind the dressing room, so the routine holds here until that
    // screen has gone.
    co_await WaitWhile([] { return IsDressingRoomShowing(); });
    SetMenuScreens(false, true);
    if (ui) {
        ui->SetStepPointUI(0);
    }
    co_await ChooseShoe();

    // Each pick in the menu replaces the model, so its animation can be fetched only now that the
    // choice is final.
    if (Transform* model = ShoeModel()) {
        m_ani = Handle<Animation>(model->GetGameObject().GetComponent<Animation>());
    }
    if (ui) {
        ui->SetStepPointUI(1);
        ui->SetScrollMaskBgActive(false);
    }
    co_await PressShoe();
    co_await PlayTransition(eShoeAnim::transition1);

    // PlayEffect starts a clip only when this flag is false; left true from the press step, it
    // would keep the first break clip from starting.
    isPlaying = false;
    if (ui) {
        ui->SetStepPointUI(2);
    }
    // Two calls give two different steps, since each one moves m_currentStep on: first break1,
    // then break2.
    co_await BreakShoe();
    co_await BreakShoe();
    co_await PlayTransition(eShoeAnim::transition2);

    if (ui) {
        ui->SetStepPointUI(3);
    }
    co_await ChooseCut();
    if (ui) {
        ui->SetScrollMaskBgActive(false);
    }
    co_await CutShoe();
    m_enableInput(false);
    co_await PlayTransition(eShoeAnim::transition3);

    if (ui) {
        ui->SetStepPointUI(4);
    }
    co_await ChooseBandage();
    if (ui) {
        ui->SetScrollMaskBgActive(false);
    }
    co_await PlayTransition(eShoeAnim::transition4);
    co_await PlayStitch();

    SetMenuScreens(false, false);
    if (ui) {
        ui->SetHideStepPoint();
    }
    co_await PlayFinalShow();
    co_await FinalEnd();
}

// The flag is cleared before waiting, so a confirm left over from an earlier choice cannot end
// this one.
Routine MiniGame_MakeShoe::WaitForConfirm()
{
    m_hasConfirm = false;
    co_await WaitUntil([this] { return m_hasConfirm; });
}

Routine MiniGame_MakeShoe::ChooseShoe()
{
    if (ui) {
        ui->ShowTopTip(First_MakePracticeText() ? PracticeTopTip : std::string());
        ui->ShowTip(ChooseShoeTip);
    }
    m_hasConfirm = false;
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // Without a funnel or a row the list of shoes stays empty, and the choice is skipped below.
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    std::vector<Items_Data> shoes;
    for (const int id : row ? row->shoe_ids : std::vector<int>{}) {
        if (const Items_Data* shoe = ItemRow(id)) {
            shoes.push_back(*shoe);
        } else {
            Log::Error("MiniGame_MakeShoe->ChooseShoe: no item " + std::to_string(id));
        }
    }
    if (shoes.empty()) {
        Log::Error("MiniGame_MakeShoe->ChooseShoe: the level offers no shoe; the choice is skipped");
        co_return;
    }
    // The first shoe is put on show until the player picks one; SelectShoe then clears it away.
    LoadTool::Instantiate(shoes.front().mini_game_model_path, m_shoeRoot.Get(), LoadTool::TransStayOption::World);
    // Rewarded-video flags follow the shoes; a shorter list leaves the remaining shoes free.
    std::vector<bool> needRv(shoes.size(), false);
    // The row surely exists here, because the shoes were read from it. Copying the smaller count
    // also ignores surplus flags: 3 shoes and 5 flags copy 3.
    const std::vector<bool>& flags = row->need_rv;
    std::copy_n(flags.begin(), std::min(flags.size(), needRv.size()), needRv.begin());
    if (ui) {
        // Hidden until SelectShoe shows it again, so a confirm from this button comes after
        // selectedShoeId has been set.
        ui->SetConfirmButtonActive(false);
        ui->RefreshMenu(shoes, [this](int id) { SelectShoe(id); }, needRv);
        ui->ShowClickTip(true);
    }
    co_await WaitForConfirm();
    if (ui) {
        ui->ShowClickTip(false);
    }
    PlayerDataMgr::Instance()->SetSelectedItem(selectedShoeId);
    co_await WaitFrame();
}

void MiniGame_MakeShoe::SelectShoe(int id)
{
    if (ui) {
        ui->ShowClickTip(false);
        ui->HideTip();
    }
    selectedShoeId = id;
    if (!m_shoeRoot) {
        Log::Error("MiniGame_MakeShoe->SelectShoe: the scene has no shoe root");
        return;
    }
    // The old model goes first, so that the new one becomes the first child, where ShoeModel
    // looks. The hand sits under the same root and goes too, so it is made anew below.
    ToolUnit::RemoveAllChildrenImmediate(m_shoeRoot.Get());
    // This handle pointed into the model just removed; SelectKnife looks the part up again in the
    // new one.
    m_sawRoot = {};
    const Items_Data* row = ItemRow(id);
    if (row == nullptr || LoadTool::Instantiate(row->mini_game_model_path, m_shoeRoot.Get(), LoadTool::TransStayOption::World) == nullptr) {
        Log::Error("MiniGame_MakeShoe->SelectShoe: no shoe model for item " + std::to_string(id));
    }
    SelctShoeHand();
    if (ui) {
        ui->SetConfirmButtonActive(true);
    }
}

void MiniGame_MakeShoe::SelctShoeHand()
{
    GameObject* hand = LoadTool::Instantiate(HandTemplate, m_shoeRoot.Get(), LoadTool::TransStayOption::World);
    if (hand == nullptr) {
        Log::Error("MiniGame_MakeShoe->SelctShoeHand: no template " + HandTemplate);
        return;
    }
    m_shoeHand = Handle<GameObject>(*hand);
    m_shoeHandAnim = Handle<Animation>(hand->GetComponent<Animation>());
    // The hand stays out of sight while shoes are being chosen; PlayAnim shows it with the first
    // clip.
    hand->SetActive(false);
}

// The shared course of every step the player holds a finger for: move to the step, wait the
// lead-in, open the input, wait for full progress, close the input and pause. With bending set it
// also hands the camera over from its animation to the shake for the length of the step.
Routine MiniGame_MakeShoe::HoldStep(float leadIn, float advanceSeconds, bool bending)
{
    // Moved on first, because the tips, the clip, the sound and the speed below are all looked up
    // by this index.
    ++m_currentStep;
    m_currentProg = 0.f;
    if (ui) {
        ui->ShowProgress(false);
        ui->ShowTipByState(m_currentStep);
        if (bending) {
            ui->ShowHoldTip(true);
        }
    }
    if (bending) {
        // The camera's own animation is stopped before its position is recorded, so the shake gets
        // the place where the camera really came to rest.
        if (camAni) {
            camAni->SetEnabled(false);
        }
        if (mainCam) {
            mainCam->currentPos = mainCam->GetTransform().GetPosition();
        }
    }
    co_await WaitSeconds(leadIn);

    enableAddProgress = true;
    // The bending steps have this cleared by their callers, between one step and the next.
    if (!bending) {
        isPlaying = false;
    }
    // This must follow the two flags above: with a finger already down it calls PlayEffect at
    // once, which reads isPlaying to decide whether to start the clip.
    m_enableInput(true);
    if (ui) {
        ui->ShowProgress(true);
        ui->SetProgress(m_currentProg);
    }
    co_await WaitUntil([this] { return IsProgressComplete(); });

    // With the input closed, RefreshProgress returns early, so lifting the finger during the pause
    // below no longer rewinds or stops the clip.
    m_enableInput(false);
    StopVibration();
    if (ui) {
        ui->ShowProgress(false);
    }
    if (bending) {
        CompleteParticle(m_currentStep);
    }
    co_await WaitSeconds(advanceSeconds);
    if (bending) {
        if (camAni) {
            camAni->SetEnabled(true);
        }
        // A release after the step was complete is not handled by RefreshProgress, so the shake
        // has to be ended here.
        SetShaking(false);
        co_await WaitSeconds(CameraSettle);
        m_enableInput(false);
    }
}

Routine MiniGame_MakeShoe::PressShoe()
{
    if (ui) {
        ui->SetConfirmButtonActive(false);
    }
    co_await HoldStep(StepLeadIn, AdvanceSeconds(static_cast<int>(eShoeAnim::press)), true);
}

Routine MiniGame_MakeShoe::BreakShoe()
{
    // The argument is worked out before HoldStep moves the index on, hence the + 1: with
    // m_currentStep at 2, HoldStep plays step 3 and the pause is also that of step 3.
    co_await HoldStep(StepLeadIn, AdvanceSeconds(m_currentStep + 1), true);
    isPlaying = false;
}

Routine MiniGame_MakeShoe::ChooseCut()
{
    const std::vector<Items_Data> knives = Rows(ItemManager::Instance()->GetItemsByItemType(EItemType::Knife, true));
    if (ui) {
        ui->SetScrollMaskBgActive(true);
        ui->ShowTipByState(m_currentStep);
    }
    enableAddProgress = false;
    // With nothing to pick, SelectKnife would not run to show the confirm button, and the wait
    // below might never end.
    if (knives.empty()) {
        Log::Error("MiniGame_MakeShoe->ChooseCut: no cutter to choose; the choice is skipped");
        co_return;
    }
    if (ui) {
        ui->RefreshMenu(knives, [this](int id) { SelectKnife(id); }, {});
        ui->ShowProgress(false);
    }
    co_await WaitForConfirm();
    co_await WaitFrame();
}

void MiniGame_MakeShoe::SelectKnife(int id)
{
    if (ui) {
        ui->HideTip();
    }
    // The holder is looked up once per shoe model and reused while the player tries different
    // cutters.
    if (!m_sawRoot) {
        Transform* model = ShoeModel();
        Transform* saw = model != nullptr ? model->Find("P_saw") : nullptr;
        if (saw == nullptr) {
            Log::Error("MiniGame_MakeShoe->SelectKnife: the shoe model has no \"P_saw\"");
            return;
        }
        m_sawRoot = Handle<Transform>(*saw);
    }
    ToolUnit::RemoveAllChildrenImmediate(m_sawRoot.Get());
    const Items_Data* row = ItemRow(id);
    // A cutter that cannot be loaded is logged, but the confirm button still appears, so the level
    // can go on without it.
    if (row == nullptr || LoadTool::Instantiate(row->mini_game_model_path, m_sawRoot.Get(), LoadTool::TransStayOption::Non) == nullptr) {
        Log::Error("MiniGame_MakeShoe->SelectKnife: no cutter model for item " + std::to_string(id));
    }
    if (ui) {
        ui->SetConfirmButtonActive(true);
    }
}

Routine MiniGame_MakeShoe::CutShoe()
{
    if (ui) {
        ui->SetConfirmButtonActive(false);
    }
    co_await HoldStep(StepLeadIn, AdvanceSeconds(static_cast<int>(eShoeAnim::cut)), false);
}

Routine MiniGame_MakeShoe::ChooseBandage()
{
    if (ui) {
        ui->ShowTipByState(m_currentStep);
        ui->SetScrollMaskBgActive(true);
    }
    enableAddProgress = false;
    // The elastics on offer depend on the shoe: they are the child items of the one chosen
    // earlier.
    const std::vector<Items_Data> elastics = Rows(ItemManager::Instance()->GetChildItems(selectedShoeId, true));
    if (elastics.empty()) {
        Log::Error("MiniGame_MakeShoe->ChooseBandage: shoe " + std::to_string(selectedShoeId) +
                   " has no elastic to choose; the choice is skipped");
        co_return;
    }
    if (ui) {
        ui->RefreshMenu(elastics, [this](int id) { SelectElastic(id); }, {});
        ui->ShowProgress(false);
    }
    co_await WaitForConfirm();
    // SelectElastic changes this id on each pick, but only the confirmed one is stored with the
    // player.
    PlayerDataMgr::Instance()->SetSelectedItem(selectedBandageId);
    co_await WaitFrame();
}

void MiniGame_MakeShoe::SelectElastic(int id)
{
    selectedBandageId = id;
    if (ui) {
        ui->HideTip();
    }
    if (!m_stitchRoot) {
        Log::Error("MiniGame_MakeShoe->SelectElastic: the scene has no elastic root");
        return;
    }
    ToolUnit::RemoveAllChildrenImmediate(m_stitchRoot.Get());
    // The old clips went with the old elastic. If the new one has none, the handle stays empty and
    // the methods that use it pass it over.
    tieAnim = {};
    const Items_Data* row = ItemRow(id);
    GameObject* elastic = row != nullptr ? LoadTool::Instantiate(row->mini_game_model_path, m_stitchRoot.Get(), LoadTool::TransStayOption::Non) : nullptr;
    if (elastic == nullptr) {
        Log::Error("MiniGame_MakeShoe->SelectElastic: no elastic model for item " + std::to_string(id));
    } else {
        if (Animation* clips = elastic->GetComponentInChildren<Animation>(true)) {
            tieAnim = Handle<Animation>(*clips);
            // The elastic shows its transition4 clip as soon as it is picked, while the shoe and
            // the camera play theirs only after the confirm. PlayAnim leaves the elastic out of
            // that clip so it is not played a second time.
            PlayClip(clips, ToString(eShoeAnim::transition4));
        }
        // The row cannot be null in this branch, as an elastic is created only from an existing
        // row.
        if (BindleMatFlag* flag = elastic->GetComponentInChildren<BindleMatFlag>(true)) {
            flag->RefreshMat(row->material_path);
        }
    }
    // Gathered afresh on each pick, after the new elastic is in place, since the systems of the
    // old one are gone. UpdateFx scales what is listed here.
    m_particles.clear();
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(false)) {
        m_particles.emplace_back(*system);
    }
    if (ui) {
        ui->SetConfirmButtonActive(true);
    }
}

Routine MiniGame_MakeShoe::PlayStitch()
{
    if (ui) {
        ui->SetConfirmButtonActive(false);
        ui->ShowProgress(false);
    }
    m_currentProg = 0.f;
    co_await WaitSeconds(StepLeadIn);
    // The opening stitch plays by itself for half a second before the input opens; m_currentStep
    // is not moved on for it.
    PlayAnim(eShoeAnim::stitch_start);
    co_await WaitSeconds(StitchStartTime);
    // The sewing takes the finger as soon as its first stitch is in.
    co_await HoldStep(0.f, AdvanceSeconds(static_cast<int>(eShoeAnim::stitch)), false);
    // The sewing is complete at this point, so the needle's effects are switched off before the
    // finale.
    if (tieAnim) {
        for (MiniGame_MakeShoeNeedleFx* fx : tieAnim->GetGameObject().GetComponentsInChildren<MiniGame_MakeShoeNeedleFx>(true)) {
            fx->Disable();
        }
    }
}

Routine MiniGame_MakeShoe::PlayTransition(eShoeAnim anim)
{
    // The index must land on the clip being played, because GetAnimTime takes the speed from it.
    // The wait then matches the clip's length, with no input needed.
    ++m_currentStep;
    PlayAnim(anim);
    co_await WaitSeconds(GetAnimTime(anim));
}

void MiniGame_MakeShoe::PlayAnim(eShoeAnim anim)
{
    if (m_shoeHand) {
        m_shoeHand->SetActive(true);
    }
    const std::string clip = ToString(anim);
    // A clip the shoe is already playing is left to run. This lets PlayEffect call here on a
    // renewed press without starting the step over.
    if (m_ani && m_ani->IsPlaying(clip)) {
        return;
    }
    PlayClip(m_shoeHandAnim.Get(), clip);
    PlayClip(m_ani.Get(), clip);
    PlayClip(camAni.Get(), clip);
    // SelectElastic has already played transition4 on the elastic.
    if (tieAnim && anim != eShoeAnim::transition4) {
        PlayClip(tieAnim.Get(), clip);
    }
}

// ---- the hold input ----

void MiniGame_MakeShoe::Update()
{
    RefreshProgress();
    UpdateFx();
}

void MiniGame_MakeShoe::m_enableInput(bool enabled)
{
    const bool was = m_enableInputParam;
    m_previousInputParam = was;
    m_enableInputParam = enabled;
    // The button-down event comes only on the frame of the press. A finger that was already
    // resting on the screen when the input opens would go unnoticed, so its press is started here.
    if (!was && enabled && Input::GetMouseButton(0) && !hasWin) {
        PlayEffect();
    }
}

// These steps play backwards when the finger is lifted, while the ones in IsCutOrSewStep stop
// where they are.
bool MiniGame_MakeShoe::IsBendingStep() const
{
    const auto step = static_cast<eShoeAnim>(m_currentStep);
    return step == eShoeAnim::press || step == eShoeAnim::break1 || step == eShoeAnim::break2;
}

bool MiniGame_MakeShoe::IsCutOrSewStep() const
{
    const auto step = static_cast<eShoeAnim>(m_currentStep);
    return step == eShoeAnim::cut || step == eShoeAnim::stitch;
}

// Progress is clamped to 1, so a finished step reaches the full value and cannot overshoot it.
bool MiniGame_MakeShoe::IsProgressComplete() const { return Math::Approximately(m_currentProg, 1.f); }

void MiniGame_MakeShoe::SetShaking(bool shaking)
{
    if (mainCam) {
        mainCam->canMove = shaking;
    }
}

void MiniGame_MakeShoe::StopVibration()
{
    if (Vibration* vibration = Vibration::Instance()) {
        vibration->StopVibrateContinuous();
    }
}

void MiniGame_MakeShoe::RefreshProgress()
{
    m_isPressing = Input::GetMouseButton(0);
    // Three conditions must hold before touches count: the finale has not begun, the input is open
    // and the step accepts progress.
    if (hasWin || !m_enableInputParam || !enableAddProgress) {
        return;
    }
    // The frame of the press only starts the effects; progress begins to grow on the next frame
    // the finger is held.
    if (Input::GetMouseButtonDown(0)) {
        PlayEffect();
    } else if (Input::GetMouseButtonUp(0)) {
        StopVibration();
        if (ui) {
            ui->HideTip();
        }
        SetShaking(false);
        pressed = false;
        isPlaying = false;
        // A bend let go partway springs back by playing its clip in reverse; a cut or a seam
        // freezes, to go on from the same place.
        if (IsBendingStep() && m_currentProg > 0.f && m_currentProg < 1.f) {
            SetPlaySpeed(-1.f);
        } else if (IsCutOrSewStep()) {
            SetPlaySpeed(0.f);
        }
        m_timeTick = 0.f;
    } else if (m_isPressing && pressed) {
        // A full hold takes exactly the clip's playing time, which keeps the bar and the animation
        // together. If the clip lasts 2 seconds, a frame of 0.02 seconds adds 0.01.
        m_currentProg = std::clamp(m_currentProg + Time::DeltaTime() / GetAnimTime(static_cast<eShoeAnim>(m_currentStep)), 0.f, 1.f);
        if (ui) {
            ui->SetProgress(m_currentProg);
        }
    }
    // Runs on every frame without a finger: a bend that has no progress and a cut or seam are held
    // still.
    if (!m_isPressing) {
        if (IsBendingStep() && m_currentProg <= 0.f) {
            SetPlaySpeed(0.f);
            isPlaying = false;
        } else if (IsCutOrSewStep()) {
            SetPlaySpeed(0.f);
        }
    }
    // The count restarts at each release and grows only on frames that pass the check at the top.
    m_timeTick += Time::DeltaTime();
    if (m_timeTick > TIME_TICK && ui) {
        ui->ShowTip(std::string());
    }
}

void MiniGame_MakeShoe::PlayEffect()
{
    if (const char* sound = PressSound(m_currentStep)) {
        SoundManagerPlayer::PlayEffect(sound);
    }
    if (Vibration* vibration = Vibration::Instance()) {
        vibration->VibrateContinuous(EHapticType::Rigid, VibrationInterval);
    }
    if (ui) {
        ui->ShowHoldTip(false);
    }
    // RefreshProgress adds progress only with this set, so a finger that is down without having
    // gone through here does not count.
    pressed = true;
    // After a release this is false, so PlayAnim is called again, but its own check spares a clip
    // that is still playing.
    if (!isPlaying) {
        PlayAnim(static_cast<eShoeAnim>(m_currentStep));
        isPlaying = true;
    }
    if (IsBendingStep()) {
        SetShaking(true);
    }
    // Must come after PlayAnim, and also turns a rewinding or frozen clip forward again from where
    // it is.
    SetPlaySpeed(1.f);
    if (ui) {
        ui->HideTip();
    }
}

// The factor is a direction on top of the step's own speed: 1 plays forward, 0 holds still and -1
// runs back. A table speed of 1.5 with factor -1 gives -1.5. The shoe, hand, camera and elastic
// get the same speed, so they stay in step.
void MiniGame_MakeShoe::SetPlaySpeed(float factor)
{
    const auto step = static_cast<std::size_t>(std::clamp(m_currentStep, 0, 11));
    const std::string clip = ToString(static_cast<eShoeAnim>(step));
    const float speed = animPlaySpeeds[step] * factor;
    if (m_shoeHandAnim && m_shoeHandAnim->HasClip(clip)) {
        SetClipSpeed(m_shoeHandAnim.Get(), clip, speed);
    }
    SetClipSpeed(m_ani.Get(), clip, speed);
    SetClipSpeed(camAni.Get(), clip, speed);
    SetClipSpeed(tieAnim.Get(), clip, speed);
}

void MiniGame_MakeShoe::CompleteParticle(int step)
{
    Haptics::Play(EHapticType::Success);
    const auto anim = static_cast<eShoeAnim>(step);
    // Both breaks share one burst and place, and the press has its own; other steps get the haptic
    // alone.
    const bool breaking = anim == eShoeAnim::break1 || anim == eShoeAnim::break2;
    if (!breaking && anim != eShoeAnim::press) {
        return;
    }
    GameObject* burst = LoadTool::Instantiate(breaking ? StunExplosion : PressStar, nullptr, LoadTool::TransStayOption::World);
    if (burst == nullptr) {
        return;
    }
    // The burst has no parent, so the position is in world space and the burst does not follow the
    // shoe.
    burst->GetTransform().SetPosition(breaking ? completeParticle2Pos : completeParticle1Pos);
    Object::Destroy(*burst, BurstLifetime);
}

// The setting form every frame: the multiplying one would grow the sparkles frame after frame.
void MiniGame_MakeShoe::UpdateFx()
{
    for (const Handle<ParticleSystem>& system : m_particles) {
        // A system that is gone, or has no grandparent, is skipped. Only x of the scale is read,
        // so the scale is taken to be the same on all axes.
        Transform* parent = system ? system->GetTransform().GetParent() : nullptr;
        Transform* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
        if (grandparent != nullptr) {
            ParticleSystemUtility::ScaleParticleSystem(system.Get(), grandparent->GetLocalScale().x);
        }
    }
}

// ---- the finale ----

Routine MiniGame_MakeShoe::PlayFinalShow()
{
    // From here on touches are ignored and the auto-complete shortcut is turned away.
    hasWin = true;
    if (ui) {
        ui->HideTip();  // the sewing's tip has nothing more to ask
    }
    PlayAnim(eShoeAnim::complete);
    if (m_shoeShowParticle) {
        LoadTool::SetParent(m_shoeShowParticle.Get(), m_shoeRoot.Get(), LoadTool::TransStayOption::World);
        m_shoeShowParticle->SetActive(true);
    }
    // The level has no way to score less: reaching the finale stores the full number of stars.
    LevelEndHelper::StoreBestStars(LevelManager::CurLevelOr(0), LevelFunnelStage::MaxStars);
    co_await WaitSeconds(StarsTime);

    MiniGameLevelEnd::PayLevelCoins();
    co_await WaitSeconds(CoinsTime);
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        coins->Hide();
    }
    co_await ShowUseShoeButton();

    // The dancer is shown only if the player chose to wear the shoes. Otherwise the routine ends
    // here and StartMiniGame goes on to FinalEnd.
    if (!ui || ui->WearType() != EMakeShoeWearType::UseIt) {
        co_await WaitFrame();
        co_return;
    }
    if (m_ani) {
        m_ani->GetGameObject().SetActive(false);
    }
    // The elastic hangs under its own root, so hiding the shoe does not hide it.
    if (tieAnim) {
        tieAnim->GetGameObject().SetActive(false);
    }
    co_await WaitFrame();

    for (const Handle<ParticleSystem>& system : winnerParticle) {
        if (system) {
            system->Play();
        }
    }
    if (m_environment) {
        m_environment->SetActive(false);
    }
    if (m_show) {
        m_show->SetActive(true);
    }
    if (m_girlShow) {
        // The dancer is dressed while still hidden since Start, then given a frame before being
        // shown, so she does not appear half built.
        CharacterSuitFactory::GenerateCharacter(*m_girlShow);
    }
    co_await WaitFrame();

    // Inactive objects are included in the search, because the dancer has not been shown yet.
    Animator* animator = m_girlShow ? m_girlShow->GetComponentInChildren<Animator>(true) : nullptr;
    if (m_girlShow) {
        m_girlShow->SetActive(true);
    }
    if (animator != nullptr) {
        // She holds her pose through the close shot and starts to move when the camera draws back.
        animator->SetSpeed(0.f);
    }
    SoundManagerPlayer::PlayEffect(SuccessSound);
    if (m_finialShowCamera) {
        Tween::LocalMove(*m_finialShowCamera, ShowCameraNear, CameraMoveTime).SetEase(Ease::InOutSine);
    }
    // The camera moves for 0.8 of these 2 seconds, which leaves 1.2 seconds of still picture
    // before it draws back.
    co_await WaitSeconds(CameraHoldTime);
    if (m_finialShowCamera) {
        Tween::LocalMove(*m_finialShowCamera, ShowCameraFar, CameraMoveTime).SetEase(Ease::InSine);
    }
    if (Animator* still = m_girlShow ? m_girlShow->GetComponentInChildren<Animator>(true) : nullptr) {
        still->SetSpeed(1.f);
    }
    co_await WaitSeconds(CameraHoldTime);
    co_await WaitFrame();
}

Routine MiniGame_MakeShoe::ShowUseShoeButton()
{
    if (!ui) {
        Log::Error("MiniGame_MakeShoe->ShowUseShoeButton: no screen to ask on");
        co_return;
    }
    ui->SetFinalButtonActive(true);
    // The wait also ends if the screen disappears, as no answer could come after that.
    co_await WaitUntil([this] { return !ui || ui->WearType() != EMakeShoeWearType::None; });
    const Items_Data* elastic = ItemRow(selectedBandageId);
    const int shoesId = elastic != nullptr ? elastic->unlock_shoe_equip_id : 0;
    // An elastic that is unknown or names no shoes gives 0, and nothing is unlocked.
    if (shoesId == 0) {
        Log::Error("MiniGame_MakeShoe->ShowUseShoeButton: elastic " + std::to_string(selectedBandageId) + " makes no pointe shoes");
    } else if (ui && ui->WearType() == EMakeShoeWearType::ThrowIt) {
        PlayerDataMgr::Instance()->CacheUnlockItem(shoesId);
    } else {
        // Reached for UseIt, and also when the screen is gone: the shoes are unlocked and put on
        // as the current choice.
        PlayerDataMgr::Instance()->UnlockItem(shoesId, true);
        PlayerDataMgr::Instance()->SetSelectedItem(shoesId);
    }
    if (ui) {
        ui->SetFinalButtonActive(false);
    }
}

Routine MiniGame_MakeShoe::FinalEnd()
{
    // Set before the first wait, so a shortcut that arrives while the popups are up cannot start a
    // second ending.
    m_finalEndBegun = true;
    hasWin = true;
    co_await MiniGameLevelEnd::ShowPopups(ui ? ui->GetTransform().GetParent() : nullptr);
    // Counted only after the popups have closed. The new count also changes the floor: going from
    // 0 to 1 makes InitGround take the other material next time.
    Prefs::SetInt(FinishTimesKey, Prefs::GetInt(FinishTimesKey, 0) + 1);
    Prefs::SetInt(PracticeKey, 1);
    co_await MiniGameLevelEnd::Complete(InterstitialPoint);
}

// The debug shortcut ends the level at once, but only one ending ever runs: once the final show or
// the end has begun, it is left to finish.
void MiniGame_MakeShoe::OnAutoCompleteLevel(const EventArgs& /*args*/)
{
    if (hasWin || m_finalEndBegun) {
        Log::Info("MiniGame_MakeShoe->OnAutoCompleteLevel: the level is already ending; ignored");
        return;
    }
    hasWin = true;
    // Must come before the new routine is started, or it would be stopped along with the rest.
    StopAllRoutines();
    // The stopped hold step can no longer close the input or end the vibration itself, so both are
    // done here.
    m_enableInput(false);
    StopVibration();
    StartRoutine(FinalEnd());
}
