/*
 * Maps a level number to a table row through a list of stages, runs that level's funnel and keeps
 * two background tracks alternating. Creation loads the rows, cuts them into stages and only then
 * connects the events, as each step uses the one before. A lookup searches the stored stages, then
 * tries to extend them, and past that computes a repeating stage without storing it. Starting,
 * ending, retrying and skipping a level share one loading check. The music code stands apart: its
 * loop and its direct calls meet in the current clip and two flags.
 */
#include "flow/LevelFunnelMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/LeadBoardManager.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/QuorvEventManager.h"
#include "services/config/GLDCfgMgr.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>

namespace {
constexpr float MusicPollSeconds = 1.f;
constexpr float MusicHoldSeconds = 0.1f;

bool IsAlternatingTrack(const std::string& path)
{
    return path.find("bg_music_01") != std::string::npos || path.find("bg_music_02") != std::string::npos;
}
}  // namespace

void LevelFunnelMgr::OnSingletonCreated()
{
    LoadTable();
    InitStages();
    m_levelFunnelOffset = 0;
    RegisterEvents();
    // A level that no stage can hold answers nullopt. The question can also extend m_stages, since
    // GetLevelFunnels builds on demand.
    QuorvEventManager::OnLevelGameType.Set(*this, [this](int level) -> std::optional<EGameType> {
        if (const auto row = GetLevelFunnels(level)) {
            return row->game_types;
        }
        return std::nullopt;
    });
    PublisherSdk::Instance().PauseMusic().AddListener(*this, [this](bool pause) { HandlePauseMusic(pause); });
    RestartMusicLoop();
}

void LevelFunnelMgr::LoadTable()
{
    m_config = GLDCfgMgr::Instance().GetConfigData<LevelFunnels>(TABLE_NAME);
    if (!m_config) {
        Log::Error("LevelFunnelMgr->OnSingletonCreated: the table " + TABLE_NAME + " is missing; no level can start");
        return;
    }
    // Stage building reads this copy. With the table missing it stays empty, InitStages stores one
    // stage without rows, and lookups by level return none.
    m_runtimeLevelFunnels = m_config->_datas;
}

LevelFunnelStageBuilder LevelFunnelMgr::Builder() const
{
    return LevelFunnelStageBuilder(m_runtimeLevelFunnels, &LevelFunnelMgr::StagePosterType);
}

void LevelFunnelMgr::InitStages()
{
    const LevelFunnelStageBuilder builder = Builder();
    m_stages = builder.InitStages();
    // Faults are only logged and the stages stay in use, so levels the table does cover can still
    // start.
    for (const std::string& fault : builder.CheckTable(m_stages)) {
        Log::Error("LevelFunnelMgr->InitStages: table " + TABLE_NAME + ": " + fault);
    }
}

// Chooses the poster when the builder closes a stage. A poster set for the stage's last level
// wins; otherwise the stage number decides. Stage 2 ending at level 20 asks for level 20 first,
// then for GetPosterTypeSequence(2).
PosterType LevelFunnelMgr::StagePosterType(int endLevel, int stageNumber)
{
    LeadBoardManager* board = LeadBoardManager::Instance();
    if (board == nullptr) {
        return PosterType::None;
    }
    const auto ranking = board->GetRankingDataByLevel(endLevel);
    if (ranking && ranking->poster_type != PosterType::None) {
        return ranking->poster_type;
    }
    return board->GetPosterTypeSequence(stageNumber);
}

void LevelFunnelMgr::RegisterEvents()
{
    GlobalEvent::AddEvent("NextFunnel", EventHandle(*this, &LevelFunnelMgr::HandleNextLevelFunnel, "HandleNextLevelFunnel"), false);
    GlobalEvent::AddEvent("RetryFunnel", EventHandle(*this, &LevelFunnelMgr::HandleRetryLevelFunnel, "HandleRetryLevelFunnel"), false);
    GlobalEvent::AddEvent("BackFunnel", EventHandle(*this, &LevelFunnelMgr::HandleBackLevelFunnel, "HandleBackLevelFunnel"), false);
    GlobalEvent::AddEvent("SkipFunnel", EventHandle(*this, &LevelFunnelMgr::HandleSkipLevelFunnel, "HandleSkipLevelFunnel"), false);
    GlobalEvent::AddEvent("PauseGameMusic", EventHandle(*this, &LevelFunnelMgr::HandlePauseGameMusic, "HandlePauseGameMusic"), false);
}

// Two level loads must never overlap: a second one would load a level scene without unloading the
// first, or advance the stored level while the previous load still runs.
bool LevelFunnelMgr::RefuseWhileLoading(const std::string& operation) const
{
    if (!IsLevelLoading()) {
        return false;
    }
    Log::Warning("LevelFunnelMgr->" + operation + ": a level is still loading; refused");
    return true;
}

void LevelFunnelMgr::StartLevelFunnel(int level)
{
    if (RefuseWhileLoading("StartLevelFunnel")) {
        return;
    }
    m_currentLevelFunnel = GetLevelFunnels(level);
    // The failed lookup has already cleared the row, so PoseLevel, NeedGuide and WinAnimatorName
    // return empty values, while a funnel started earlier stays and can still be retried.
    if (!m_currentLevelFunnel) {
        Log::Error(Format("Config is null !!!! : {0}", level));
        return;
    }
    m_cureentLevelFunnel = std::make_shared<LevelFunnel>(m_currentLevelFunnel->game_types);
    m_cureentLevelFunnel->Begin();
}

void LevelFunnelMgr::EndLevelFunnel()
{
    if (RefuseWhileLoading("EndLevelFunnel")) {
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Log::Error("LevelFunnelMgr->EndLevelFunnel: there is no level manager");
        return;
    }
    if (levels->IsReplay()) {
        levels->ResetReplayLevel();
        IsReplayOnLastLeve = true;
    } else {
        levels->NextLevel();
    }
    // CurLevel is read only now because either branch above may have changed it.
    StartLevelFunnel(levels->CurLevel());
}

void LevelFunnelMgr::ReplayLevel(int level)
{
    if (RefuseWhileLoading("ReplayLevel")) {
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) {
        Log::Error("LevelFunnelMgr->ReplayLevel: there is no level manager");
        return;
    }
    // EndLevelFunnel later asks this manager whether a replay is running, so it is told before the
    // level starts.
    levels->ReplayLevel(level);
    StartLevelFunnel(level);
}

std::optional<LevelFunnels_Data> LevelFunnelMgr::GetLevelFunnels(int level)
{
    const std::optional<LevelFunnelStage> stage = GetLevelStageByLevel(level);
    if (!stage) {
        return std::nullopt;
    }
    // Level 47 in a stage that starts at 41 is row 6. The subscript has no check of its own: it
    // relies on m_end matching the number of rows in the stage.
    return stage->m_stageLevelFunnels[static_cast<std::size_t>(level - stage->m_start)];
}

std::optional<LevelFunnels_Data> LevelFunnelMgr::GetCurrentLevelFunnels()
{
    LevelManager* levels = LevelManager::Instance();
    return levels != nullptr ? GetLevelFunnels(levels->CurLevel()) : std::nullopt;
}

// LoopStage counts whole stages from the end of the last stored one, so that one must be full.
// Once it is, the short-circuit stops the deque from growing; a build that closes nothing is tried
// again at the next such lookup.
bool LevelFunnelMgr::EnsureLoopStagesRepeat(const LevelFunnelStageBuilder& builder)
{
    return LevelFunnelStageBuilder::EndsInFullStage(m_stages) || builder.GenerateNormalLevelStage(m_stages);
}

std::optional<LevelFunnelStage> LevelFunnelMgr::GetLevelStage(int stageIndex)
{
    if (stageIndex < 0) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(stageIndex);
    if (index < m_stages.size()) {
        return m_stages[index];
    }
    const LevelFunnelStageBuilder builder = Builder();
    const bool repeats = EnsureLoopStagesRepeat(builder);
    // The build may have appended the very stage asked for, and LoopStage rejects an index below
    // the stored count, so the stored list is checked again.
    if (repeats && index < m_stages.size()) {
        return m_stages[index];
    }
    std::optional<LevelFunnelStage> stage = repeats ? builder.LoopStage(m_stages, index) : std::nullopt;
    if (!stage) {
        Log::Error(Format("LevelFunnelMgr->GetLevelStage: the table {0} cannot build stage {1}", TABLE_NAME, stageIndex));
    }
    return stage;
}

std::optional<LevelFunnelStage> LevelFunnelMgr::GetLevelStageByLevel(int level)
{
    if (m_stages.empty() || level < 1) {
        return std::nullopt;
    }
    const auto held = [this, level]() -> std::optional<LevelFunnelStage> {
        // An empty last stage has m_end below m_start and therefore never matches.
        const auto it = std::find_if(m_stages.begin(), m_stages.end(),
                                     [level](const LevelFunnelStage& stage) { return stage.HoldsLevel(level); });
        return it == m_stages.end() ? std::nullopt : std::optional<LevelFunnelStage>(*it);
    };
    if (level <= m_stages.back().m_end) {
        return held();
    }
    const LevelFunnelStageBuilder builder = Builder();
    const bool repeats = EnsureLoopStagesRepeat(builder);
    if (repeats && level <= m_stages.back().m_end) {
        return held();
    }
    // LoopStageIndexOf needs a level past the last stored one, which the checks above ensure
    // whenever repeats is true.
    std::optional<LevelFunnelStage> stage =
        repeats ? builder.LoopStage(m_stages, LevelFunnelStageBuilder::LoopStageIndexOf(m_stages, level)) : std::nullopt;
    if (!stage) {
        Log::Error(Format("LevelFunnelMgr->GetLevelStageByLevel: no stage can be built for level {0}", level));
    }
    return stage;
}

// Counts the rows of one type before the level. Level 8 scans the first 7 rows, level 1 scans
// none. The clamp keeps the end iterator inside the table, so a level beyond it counts the table
// once and not its repeats.
int LevelFunnelMgr::GetLevelCountByLevelType(EGameType gameType, int level) const
{
    const int rows = std::clamp(level - 1, 0, TotalLevelCount());
    return static_cast<int>(std::count_if(m_runtimeLevelFunnels.begin(), m_runtimeLevelFunnels.begin() + rows,
                                          [gameType](const LevelFunnels_Data& row) { return row.game_types == gameType; }));
}

std::vector<int> LevelFunnelMgr::PoseLevel() const
{
    return m_currentLevelFunnel ? m_currentLevelFunnel->pose_level : std::vector<int>{};
}

bool LevelFunnelMgr::NeedGuide() const { return m_currentLevelFunnel && m_currentLevelFunnel->need_guide; }

std::string LevelFunnelMgr::WinAnimatorName() const
{
    return m_currentLevelFunnel ? m_currentLevelFunnel->pose_single_win_animator : std::string();
}

void LevelFunnelMgr::HandleNextLevelFunnel(const EventArgs& /*args*/)
{
    // EndLevelFunnel checks this too but returns nothing, so without the test here a refused event
    // would still reset the fail count.
    if (RefuseWhileLoading("HandleNextLevelFunnel")) {
        return;
    }
    EndLevelFunnel();
    m_failCount = 0;
}

// The object stays owned by m_cureentLevelFunnel and the next StartLevelFunnel replaces it, so
// callers use the pointer at once and do not keep it.
LevelFunnel* LevelFunnelMgr::StartedFunnel(const std::string& operation) const
{
    if (RefuseWhileLoading(operation)) {
        return nullptr;
    }
    if (!m_cureentLevelFunnel) {
        Log::Warning("LevelFunnelMgr->" + operation + ": no level has been started");
    }
    return m_cureentLevelFunnel.get();
}

void LevelFunnelMgr::HandleRetryLevelFunnel(const EventArgs& /*args*/)
{
    if (LevelFunnel* funnel = StartedFunnel("HandleRetryLevelFunnel")) {
        funnel->Retry();
    }
}

void LevelFunnelMgr::HandleBackLevelFunnel(const EventArgs& /*args*/)
{
    if (LevelFunnel* funnel = StartedFunnel("HandleBackLevelFunnel")) {
        // Begins the same funnel object again without a table lookup, so the stored row stays as
        // it is.
        funnel->Begin();
    }
}

void LevelFunnelMgr::HandleSkipLevelFunnel(const EventArgs& /*args*/)
{
    // Tested before the callback, so a refused skip does not report a completed mission.
    if (RefuseWhileLoading("HandleSkipLevelFunnel")) {
        return;
    }
    if (QuorvEventManager::OnMissionComplete) {
        QuorvEventManager::OnMissionComplete(true);
    }
    EndLevelFunnel();
}

void LevelFunnelMgr::HandlePauseGameMusic(const EventArgs& args)
{
    // The type must match exactly: an int 1 is refused like an empty event, and m_pause keeps its
    // value.
    if (args.empty() || args[0].type() != typeid(bool)) {
        Log::Warning("LevelFunnelMgr->HandlePauseGameMusic: the event carries no bool");
        return;
    }
    // Stored before the clip test, so a pause that arrives without a clip still keeps PlayAudio
    // from starting one.
    m_pause = EventArg<bool>(args, 0);
    if (!m_curClip) {
        return;
    }
    if (m_pause) {
        m_curClip->MuteClip();
        m_curClip->SetPauseWithoutFlag(true);
        return;
    }
    SoundManagerPlayer* sound = SoundManagerPlayer::Instance();
    // While IsBgmMute is true, m_pause is cleared but the clip stays muted and paused.
    if (sound != nullptr && !sound->IsBgmMute()) {
        m_curClip->UnmuteClip();
        m_curClip->SetPauseWithoutFlag(false);
    }
}

void LevelFunnelMgr::HandlePauseMusic(bool pause) { HandlePauseGameMusic(EventArgs{pause}); }

void LevelFunnelMgr::RestartMusicLoop()
{
    // Without this stop, two loops would run and start tracks independently.
    StopRoutine(m_musicLoop);
    m_musicLoop = StartRoutine(PlayAudio());
}

// Starts the next track once the current one has ended. Each pass reads the clip and flags afresh,
// so a pause or hold counts at the next wake-up. After starting a track it sleeps for the track's
// length; if a pause delayed the end, it goes on polling once a second until the clip stops.
Routine LevelFunnelMgr::PlayAudio()
{
    while (true) {
        SoundManagerPlayer* sound = SoundManagerPlayer::Instance();
        const bool trackEnded = !m_curClip || !m_curClip->IsPlaying();
        if (sound == nullptr || !trackEnded || m_pause || m_ignore) {
            co_await WaitSeconds(MusicPollSeconds);
            continue;
        }
        // After "Audio/bg_music_01" comes the second track, then the first again; any other
        // non-empty name also leads to the second.
        const bool playFirst = m_audioName.empty() || m_audioName.find("bg_music_02") != std::string::npos;
        m_audioName = playFirst ? FIRST_TRACK : SECOND_TRACK;
        m_curClip = sound->PlaySound(m_audioName, SoundType::BGM, false);
        const float length = m_curClip->GetAudioLength();
        // A track without a clip has no length; polling keeps the loop from restarting every frame.
        co_await WaitSeconds(length > 0.f ? length : MusicPollSeconds);
    }
}

// The loop must not start a track of its own right after one was started by hand.
void LevelFunnelMgr::HoldMusicBriefly()
{
    m_ignore = true;
    Tween::DelayedCall(*this, MusicHoldSeconds, [this] { m_ignore = false; });
}

void LevelFunnelMgr::PlayBGM(const std::string& audioName)
{
    StopRoutine(m_musicLoop);
    // Must run before m_audioName is overwritten. Only an alternating track is remembered, so two
    // special tracks in a row still leave PlayPreviousBGM the last alternating one.
    if (IsAlternatingTrack(m_audioName)) {
        m_previousAudioName = m_audioName;
    }
    m_audioName = audioName;
    HoldMusicBriefly();
    SoundManagerPlayer* sound = SoundManagerPlayer::Instance();
    if (sound == nullptr) {
        return;
    }
    sound->StopAllSoundsOnLayer(SoundType::BGM);
    m_curClip = sound->PlaySound(audioName, SoundType::BGM, true);
}

void LevelFunnelMgr::PlayPreviousBGM()
{
    // Set before the loop restarts, so a first pass within the hold waits a full poll second,
    // longer than the hold of 0.1 seconds.
    HoldMusicBriefly();
    m_audioName = m_previousAudioName;
    if (SoundManagerPlayer* sound = SoundManagerPlayer::Instance()) {
        sound->StopAllSoundsOnLayer(SoundType::BGM);
        // Not looped, unlike in PlayBGM: the track has to end for PlayAudio to move on to the
        // other one.
        m_curClip = sound->PlaySound(m_audioName, SoundType::BGM, false);
    }
    RestartMusicLoop();
}

void LevelFunnelMgr::StopBGM()
{
    // The loop stops first, as it could take the paused clip for a finished one and start the next
    // track.
    StopRoutine(m_musicLoop);
    if (m_curClip) {
        m_curClip->SetPauseWithoutFlag(true);
    }
}

void LevelFunnelMgr::PauseBGM(bool pause)
{
    // Changes the clip alone; m_pause, which holds the loop back, is set only by
    // HandlePauseGameMusic.
    if (m_curClip) {
        m_curClip->SetPauseWithoutFlag(pause);
    }
}

void LevelFunnelMgr::PlayBGMusic() { RestartMusicLoop(); }
