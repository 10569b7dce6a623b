// The photoshoot's poses: the level's pose mission, the pose list, a pose tap and the judging of
// the photo.
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "meta/CurrencyUI.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"

void MiniGame_Photoshoot::RandomPoseMissionConfig()
{
    const auto& missions = m_MissonList.m_MissonList;
    if (missions.empty()) {
        // No mission: an empty tip, no windows, and every photo is Ok.
        Log::Warning("MiniGame_Photoshoot->RandomPoseMissionConfig: there are no pose missions");
        m_Misson.reset();
        return;
    }
    // Passing the size as upper bound relies on that bound being exclusive: with 3 missions the
    // index is 0, 1 or 2.
    m_Misson = missions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(missions.size())))];
}

void MiniGame_Photoshoot::InitSelectPoseData(std::function<void()> onNext, Step back)
{
    // Built once and reused until ClearDecorateDataGroup empties it. All clips share a single row
    // in the order of PoseClips, the same order in which the canvas lays out the row's cells.
    if (poseDataGroups.empty()) {
        auto row = std::make_shared<PhotoshootPoseDataGroup>();
        for (const std::string& clip : PoseClips) {
            auto info = std::make_shared<PoseInfo>();
            info->m_Pose_Ani = clip;
            // The entry is held weakly because it owns this closure itself.
            info->OnClickEvent = [game = Handle<MiniGame_Photoshoot>(this), entry = std::weak_ptr<PoseInfo>(info)] {
                const auto tapped = entry.lock();
                if (!game || !tapped) {
                    return;
                }
                game->OnPoseTapped(*tapped);
                // Comes after OnPoseTapped, so whoever listens to the entry hears of the tap when
                // the pose has already been started.
                tapped->OnClickCallBackEvent.Invoke(true);
            };
            row->PoseInfos.push_back(std::move(info));
        }
        poseDataGroups.push_back(std::move(row));
    }
    if (m_UI) {
        m_UI->OnSelectPoseUI(poseDataGroups, std::move(onNext), BackTo(back));
    }
}

void MiniGame_Photoshoot::OnPoseTapped(const PoseInfo& info)
{
    m_camera_lock = true;
    if (m_dresscamera_ani) {
        m_dresscamera_ani->SetEnabled(false);
    }
    m_OpenRoate = false;
    if (m_UI && m_UI->mPose) {
        m_UI->mPose->RefreshUI();
    }
    if (m_dress_character_anim) {
        m_dress_character_anim->SetAnimation(EItemType::Photo_Pose, true, info.m_Pose_Ani);
    }
    if (m_UI) {
        m_UI->SetMissionTip(m_Misson ? m_Misson->m_MissoinText : std::string(),
                            m_Misson ? m_Misson->MissionColor() : Color(1.f, 1.f, 1.f, 1.f));
    }
    // The windows follow the clip: SetAnimation starts the pose at speed 1 from its beginning, and
    // the windows are then watched against the frames of that clip.
    if (m_dress_character_anim) {
        m_dress_character_anim->SetMissionAniamtion(EItemType::Photo_Pose, getPoseMission(info.m_Pose_Ani));
    }
}

// Windows are matched by clip name and stay in the order of the mission's list. With windows for
// clips X, Y and X, a tap on X gives the first and third. A clip without windows gives an empty
// list, and the pose then plays at speed 1 throughout.
std::vector<Photoshoot_PoseAnimaItem> MiniGame_Photoshoot::getPoseMission(const std::string& clip) const
{
    std::vector<Photoshoot_PoseAnimaItem> windows;
    if (!m_Misson) {
        return windows;
    }
    for (const Photoshoot_PoseAnimaItem& window : m_Misson->m_ConfigList) {
        if (window.m_name == clip) {
            windows.push_back(window);
        }
    }
    return windows;
}

void MiniGame_Photoshoot::PhotoshootMiniGame(std::function<void()> onComplete)
{
    DressUIActive(false);
    DressPoseUIActive(false);
    PhotoshootPoseUI::PoseState grade = PhotoshootPoseUI::PoseState::Ok;
    if (m_dress_character_anim) {
        // The grade is read before the pause. It depends on the animator's speed at this moment,
        // and the pause freezes her and stops the windows.
        grade = m_dress_character_anim->m_PoseState();
        m_dress_character_anim->SetAniPause(true);
    }
    if (m_UI && m_UI->mPose) {
        m_UI->mPose->OnPoseStateTrigger(grade);
    }
    const bool perfect = grade == PhotoshootPoseUI::PoseState::Perfect;
    Tween::DelayedCall(*this, JudgeDelay, [this, perfect, onComplete = std::move(onComplete)] { ShowGradeOutcome(perfect, onComplete); });
}

// A Perfect photo pays its coins first and goes on a second after they land; an Ok one goes on.
void MiniGame_Photoshoot::ShowGradeOutcome(bool perfect, std::function<void()> onComplete)
{
    CurrencyUI* coins = CurrencyUI::Instance();
    // Each way out of this method has to lead to onComplete, or the photoshoot would stay on the
    // judged photo. So a missing coin display costs the payment but not the progress.
    if (!perfect || coins == nullptr) {
        if (perfect) {
            Log::Warning("MiniGame_Photoshoot->ShowGradeOutcome: no coin display to pay " + std::to_string(PerfectCoins));
        }
        onComplete();
        return;
    }
    coins->Show();
    // Two waits follow each other, the coins' landing and then AfterCoinsDelay. The handle is
    // tested between them because the game may have gone while the coins were flying.
    coins->AddCurrency(PerfectCoins, [game = Handle<MiniGame_Photoshoot>(this), onComplete = std::move(onComplete)] {
        if (!game) {
            return;
        }
        Tween::DelayedCall(*game, AfterCoinsDelay, [onComplete] {
            onComplete();
            // Looked up again rather than captured, since the display may not have outlived the
            // delay.
            if (CurrencyUI* display = CurrencyUI::Instance()) {
                display->Hide();
            }
        });
    });
}

// Empties the pose rows only; the dress lists stay. The next InitSelectPoseData finds the list
// empty and builds new entries.
void MiniGame_Photoshoot::ClearDecorateDataGroup()
{
    for (auto& row : poseDataGroups) {
        row.reset();
    }
    poseDataGroups.clear();
}
