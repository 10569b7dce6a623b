#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "minigames/bigshow/BigShowState.h"
#include "services/config/ConfigAssetEnums.h"

#include <string>

class BigShowFinalUI;
class BigShowLevel;
class Camera;

// The show's end: the performer takes her bow (or dances the closing number) to the crowd's
// cheer, the chapter's story card shows the first time, the level counts three stars, the gift
// box hands out the show's rewards and coins, then the popups and the next level.
class BigShowFinalState : public BigShowState {
public:
    static constexpr float BowSeconds = 2.f;
    static constexpr float ClosingDanceSeconds = 16.f;
    static constexpr float SkipShownAfter = 2.f;
    static constexpr int ShowStars = 3;
    static constexpr float StarsSeconds = 4.f;
    static constexpr float LeaderBoardWait = 0.2f;
    static constexpr float CompleteWait = 0.5f;
    static inline const std::string CompletePoint = "BigshowComplete";

    [[nodiscard]] EBigShowType StateID() const override { return EBigShowType::Final; }
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void FSMUpdate() override;

    void ShowButton();
    Routine PlayFinal();
    Routine ShowStoryLine();
    Routine ShowUnlockPopup(float waitTime);

    [[nodiscard]] bool IsBowOver() const { return m_next; }
    [[nodiscard]] BigShowFinalUI* Screen() const { return m_bigShowFinalUI.Get(); }
    [[nodiscard]] Camera* StageCamera() const { return m_camera.Get(); }

private:
    void PlaceCamera();
    void StartClosingDance();
    void OnSkip();
    void LookAtPerformer();

    Handle<BigShowFinalUI> m_bigShowFinalUI;
    Handle<Camera> m_camera;
    bool m_startLock = false;
    bool m_next = false;
    std::string m_crowdAudio;
};
