#pragma once
#include "flow/LevelFunnel.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelFunnelStageBuilder.h"
#include "framework/Core/Singleton/MonoSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "framework/Event/EventHandle.h"
#include "services/config/LevelFunnels.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SoundManagerClip;

// Runs the level sequence: reads the table "LevelFunnels" once, cuts it into stages (built further
// on demand), answers which row is level n, starts the funnel of a level, handles the funnel events
// and plays the background music. Lives on a persistent object of its own from its first use.
class LevelFunnelMgr : public Nuvo::Core::Singleton::MonoDefaultSingleton<LevelFunnelMgr>,
                       public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    static constexpr int REMIND_LEVEL_COUNT_PER_STAGE = LevelFunnelStageBuilder::StageSize;
    static inline const std::string TABLE_NAME = "LevelFunnels";
    static inline const std::string FIRST_TRACK = "Audio/bg_music_01";
    static inline const std::string SECOND_TRACK = "Audio/bg_music_02";

    void OnSingletonCreated() override;

    // Starts the level's funnel; refused while a level is still loading.
    void StartLevelFunnel(int level);
    // Advances to the next level, or ends a replay and returns to the current level.
    void EndLevelFunnel();
    void NextLevelStep() { EndLevelFunnel(); }
    void ReplayLevel(int level);

    [[nodiscard]] std::optional<LevelFunnels_Data> GetLevelFunnels(int level);
    [[nodiscard]] std::optional<LevelFunnels_Data> GetLevelFunnelsByLevel(int level) { return GetLevelFunnels(level); }
    [[nodiscard]] std::optional<LevelFunnels_Data> GetCurrentLevelFunnels();
    // None when the table cannot build that far. The stages up to the first on-demand build are
    // kept; the loop stages beyond repeat and are computed when asked for, so a lookup costs the
    // same at any level.
    [[nodiscard]] std::optional<LevelFunnelStage> GetLevelStage(int stageIndex);
    [[nodiscard]] std::optional<LevelFunnelStage> GetLevelStageByLevel(int level);
    [[nodiscard]] int GetLevelCountByLevelType(EGameType gameType, int level) const;

    // Of the row started last.
    [[nodiscard]] std::vector<int> PoseLevel() const;
    [[nodiscard]] bool NeedGuide() const;
    [[nodiscard]] std::string WinAnimatorName() const;

    [[nodiscard]] int TotalLevelCount() const { return static_cast<int>(m_runtimeLevelFunnels.size()); }
    // The stages kept: those of the table and of the first on-demand build.
    [[nodiscard]] const std::deque<LevelFunnelStage>& Stages() const { return m_stages; }
    [[nodiscard]] int LevelFunnelOffset() const { return m_levelFunnelOffset; }
    [[nodiscard]] int FailCount() const { return m_failCount; }
    void AddFailCount() { ++m_failCount; }
    [[nodiscard]] const std::shared_ptr<LevelFunnel>& CurrentLevelFunnel() const { return m_cureentLevelFunnel; }
    [[nodiscard]] bool IsLevelLoading() const { return m_cureentLevelFunnel && m_cureentLevelFunnel->IsLoading(); }

    // Set when "NextFunnel" ends a replay; the main menu reads and clears it.
    bool IsReplayOnLastLeve = false;

    // Music: a special track loops until the alternating tracks are resumed.
    void PlayBGM(const std::string& audioName);
    void PlayPreviousBGM();
    void StopBGM();
    void PauseBGM(bool pause);
    void PlayBGMusic();
    [[nodiscard]] const std::string& AudioName() const { return m_audioName; }

    void HandleNextLevelFunnel(const EventArgs& args);
    void HandleRetryLevelFunnel(const EventArgs& args);
    void HandleBackLevelFunnel(const EventArgs& args);
    void HandleSkipLevelFunnel(const EventArgs& args);
    void HandlePauseGameMusic(const EventArgs& args);
    void HandlePauseMusic(bool pause);

private:
    void LoadTable();
    void InitStages();
    // Runs the first on-demand build once, after which later stages can be computed; false when
    // the table cannot build one.
    bool EnsureLoopStagesRepeat(const LevelFunnelStageBuilder& builder);
    [[nodiscard]] LevelFunnelStageBuilder Builder() const;
    [[nodiscard]] static PosterType StagePosterType(int endLevel, int stageNumber);
    [[nodiscard]] bool RefuseWhileLoading(const std::string& operation) const;
    // The funnel started last, for a retry or a return; none while a level loads or before any start.
    [[nodiscard]] LevelFunnel* StartedFunnel(const std::string& operation) const;
    void RegisterEvents();
    void RestartMusicLoop();
    void HoldMusicBriefly();
    Routine PlayAudio();

    std::shared_ptr<const LevelFunnels> m_config;
    std::vector<LevelFunnels_Data> m_runtimeLevelFunnels;
    std::deque<LevelFunnelStage> m_stages;
    std::optional<LevelFunnels_Data> m_currentLevelFunnel;
    std::shared_ptr<LevelFunnel> m_cureentLevelFunnel;
    int m_levelFunnelOffset = 0;
    int m_failCount = 0;

    std::shared_ptr<SoundManagerClip> m_curClip;
    bool m_pause = false;
    std::string m_audioName;
    std::string m_previousAudioName;
    bool m_ignore = false;
    RoutineHandle m_musicLoop;
};
