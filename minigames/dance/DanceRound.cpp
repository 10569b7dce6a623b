/*
 * Judges each tap of a rhythm dance and turns it into lost hearts or score, sounds, jumps, hand
 * trails and the next dance clip. LoadConfig has to run before Reset, because Reset takes the
 * starting hearts from the configuration. HandleTap maps the circle scale to a state, answers at
 * once and leaves the trail hiding and the clip change to timers. It only reports Failed or Won:
 * the owner calls EndDance, and the flag set there stops later taps and timed clip changes.
 */
#include "minigames/dance/DanceRound.h"

#include "dancer/DescendantSearch.h"
#include "dancer/MainCameraFlag.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/dance/DanceScreen.h"
#include "minigames/dance/MiniGame_Dance_HandTrail.h"
#include "sdk/haptics/Haptics.h"
#include "services/helpers/LoadTool.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>

namespace {
const std::string PerfectSound = "Audio/prefect_hit";
const std::string CoolSound = "Audio/unprefect_hit";

// A missing bone or template is logged and gives an empty handle, which ShowTrails and HideTrails
// skip, so the dance runs on without that trail.
Handle<MiniGame_Dance_HandTrail> AttachHandTrail(GameObject& dancer, const char* bone, const std::string& operation)
{
    Transform* hand = FindDescendant(dancer.GetTransform(), bone);
    if (hand == nullptr) {
        Log::Warning(operation + ": " + dancer.GetName() + " has no bone \"" + bone + "\"");
        return {};
    }
    auto* trail = LoadTool::Instantiate<MiniGame_Dance_HandTrail>(MiniGame_Dance_HandTrail::TEMPLATE_PATH, hand, LoadTool::TransStayOption::Non);
    if (trail == nullptr) {
        Log::Warning(operation + ": no hand trail template \"" + MiniGame_Dance_HandTrail::TEMPLATE_PATH + "\"");
        return {};
    }
    trail->Hide();
    return Handle<MiniGame_Dance_HandTrail>(trail);
}
}  // namespace

bool DanceRound::LoadConfig(const std::string& operation)
{
    auto config = MiniDanceConfigData::LoadMiniDanceConfigData();
    if (!config) {
        Log::Error(operation + ": no dance configuration; the defaults are used");
        return false;
    }
    m_miniDanceConfig = std::move(*config);
    return true;
}

// The previous jump indices, the current clip and the trails are left alone, so a new round goes
// on alternating from the last one.
void DanceRound::Reset(int pointsPerHit)
{
    m_life = m_miniDanceConfig.m_lifeTimes;
    m_addScore = pointsPerHit;
    m_progress = 0;
    m_gameEnd = false;
}

void DanceRound::AttachHandTrails(GameObject& dancer, const std::string& operation)
{
    m_leftHandTrail = AttachHandTrail(dancer, "Bip001 L Hand", operation);
    m_rightHandTrail = AttachHandTrail(dancer, "Bip001 R Hand", operation);
}

DanceRound::Outcome DanceRound::HandleTap(float value, DanceScreen* screen, const Object& timerOwner)
{
    if (m_gameEnd) {
        return Outcome::Ignored;
    }
    const EMiniDanceState state = m_miniDanceConfig.GetDanceStateByRadius(value);
    Log::Error("Click : " + ToString(state));
    if (screen != nullptr) {
        screen->OnDanceStateTrigger(state);
    }
    switch (state) {
    case EMiniDanceState::Miss:
        PlayFace(SadFace);
        Haptics::Play(EHapticType::Medium);
        if (m_rules.shakeCameraOnMiss) {
            if (MainCameraFlag* camera = MainCameraFlag::Instance()) {
                camera->ShakeCamera();
            }
        }
        --m_life;
        if (screen != nullptr) {
            screen->SetHeartCount(m_life);
        }
        HideTrails();
        // The last heart ends the tap here, with no miss sound and no trail timer, since the
        // trails are already hidden. With 1 heart left, life drops to 0 and Failed is returned.
        if (m_life <= 0) {
            return Outcome::Failed;
        }
        // Range leaves out its upper bound, so three names give an index from 0 to 2.
        SoundManagerPlayer::PlayEffect(MissAudioName[static_cast<std::size_t>(Random::Range(0, static_cast<int>(MissAudioName.size())))]);
        break;
    case EMiniDanceState::Cool:
        SoundManagerPlayer::PlayEffect(CoolSound);
        Jump(m_rules.coolJump, m_previousCoolIndex);
        ShowTrails(false);
        break;
    case EMiniDanceState::Perfect:
        Haptics::Play(EHapticType::Heavy);
        SoundManagerPlayer::PlayEffect(PerfectSound);
        Jump(HighJump, m_previousPerfectIndex);
        ShowTrails(true);
        break;
    }
    // The timers hold a bare this, so the round must stay at its address for as long as they can
    // still fire.
    Tween::DelayedCall(timerOwner, TrailSeconds, [this] { HideTrails(); });
    if (state == EMiniDanceState::Miss) {
        return Outcome::Missed;
    }
    // The clip changes as the jump ends. ChangeToNextDance tests the flag at that moment, so an
    // EndDance made meanwhile keeps the clip from changing.
    Tween::DelayedCall(timerOwner, JUMP_ANIM_TIME, [this] { ChangeToNextDance(); });
    return AddProgress(screen) ? Outcome::Won : Outcome::Hit;
}

// previousIndex is the caller's own field, updated in place, so Cool and Perfect jumps alternate
// separately. The blend value is set before the cross-fade, so the jump starts on the chosen
// variant.
void DanceRound::Jump(const std::string& state, int& previousIndex)
{
    previousIndex = RandomIndex(previousIndex);
    if (m_performer.setFloat) {
        m_performer.setFloat(BlendParameter, static_cast<float>(previousIndex));
    }
    if (m_performer.crossFade) {
        m_performer.crossFade(state, JumpCrossFade);
    }
}

int DanceRound::RandomIndex(int previousIndex)
{
    if (previousIndex == 0 || previousIndex == 1) {
        return 1 - previousIndex;
    }
    return Random::Range(0, 2);
}

std::string DanceRound::GetNextPlayAnimName(const std::string& currentName)
{
    // Scratch list, refilled on each call. With A, B and C in the pool and B playing, it holds A
    // and C.
    m_list.clear();
    std::copy_if(m_miniDanceConfig.m_animatorPool.begin(), m_miniDanceConfig.m_animatorPool.end(), std::back_inserter(m_list),
                 [&currentName](const std::string& name) { return name != currentName; });
    if (m_list.empty()) {
        Log::Error("DanceRound->GetNextPlayAnimName: no dance clip other than \"" + currentName + "\"");
        return currentName;
    }
    return m_list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_list.size())))];
}

void DanceRound::PlayFace(const std::string& clip) const
{
    if (m_performer.playFace) {
        m_performer.playFace(clip);
    }
}

void DanceRound::ShowTrails(bool withFx) const
{
    for (const Handle<MiniGame_Dance_HandTrail>& trail : {m_leftHandTrail, m_rightHandTrail}) {
        if (!trail) {
            continue;
        }
        if (withFx) {
            trail->ShowTrailWithFx();
        } else {
            trail->ShowTrailOnly();
        }
    }
}

void DanceRound::HideTrails() const
{
    for (const Handle<MiniGame_Dance_HandTrail>& trail : {m_leftHandTrail, m_rightHandTrail}) {
        if (trail) {
            trail->Hide();
        }
    }
}

bool DanceRound::AddProgress(DanceScreen* screen)
{
    const int maxProgress = m_miniDanceConfig.m_maxProgress;
    // std::clamp needs its low bound not above the high one, hence the inner max. With 90 points,
    // 20 a hit and a maximum of 100, the sum 110 is cut to 100, the bar gets 1 and the hit wins.
    m_progress = std::clamp(m_progress + m_addScore, 0, std::max(maxProgress, 0));
    if (screen != nullptr) {
        screen->SetTargetProgress(maxProgress > 0 ? static_cast<float>(m_progress) / static_cast<float>(maxProgress) : 1.f);
    }
    return m_progress >= maxProgress && !m_gameEnd;
}

void DanceRound::ChangeToNextDance()
{
    if (!m_gameEnd) {
        CrossFadeToNextDance();
    }
}

void DanceRound::CrossFadeToNextDance()
{
    const std::vector<std::string>& pool = m_miniDanceConfig.m_animatorPool;
    // Must be read before m_currentAnimName is replaced: it describes the clip being left, and
    // picks 0.05 s between pool clips or 0.3 s from anything else.
    const bool fromPool = std::find(pool.begin(), pool.end(), m_currentAnimName) != pool.end();
    const std::string next = GetNextPlayAnimName(m_currentAnimName);
    if (m_performer.crossFade) {
        m_performer.crossFade(next, fromPool ? PoolCrossFade : EnterPoolCrossFade);
    }
    m_currentAnimName = next;
}
