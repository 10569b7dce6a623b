/*
 * Runs the pirouette's screen through widget handles that are filled in before Start. Start puts
 * the widgets into their opening state and connects the replay button; after that the public
 * methods show, hide or update one widget group each. Two level settings act as gates: one decides
 * whether the hint may appear, the other whether the marker over the mark does. While the marker
 * is showing, LateUpdate projects the followed object's position onto the canvas every frame.
 * OnReplay reloads the scene behind a fade.
 */
#include "minigames/rotate/MiniRotateUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/SceneLoader.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "minigames/rotate/MiniGame_Rotate.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/joystick/Joystick.h"

#include <algorithm>

namespace {
// Shows the first `count` objects of the list and hides the others.
void ShowFirst(const std::vector<Handle<GameObject>>& objects, int count)
{
    // The index is cast to int so that a negative count hides everything; compared as unsigned, -1
    // would become huge and show the whole list. A count beyond the size shows all objects.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        HandleWidgets::SetShown(objects[i], static_cast<int>(i) < count);
    }
}
}  // namespace

void MiniRotateUI::Start()
{
    if (Transform* back = GetTransform().Find("BackButton")) {
        m_backButton = Handle<GameObject>(back->GetGameObject());
        back->GetGameObject().SetActive(false);
    }
    // Rests the stick's handle on the ring before the joystick is first shown.
    if (joystick && joystickPos) {
        if (RectTransform* handle = joystick->GetHandle()) {
            handle->SetPosition(joystickPos->GetPosition());
        }
    }
    ShowJoyStick(true);
    if (prog) {
        prog->SetColor(FullColor);
    }
    HandleWidgets::SetShown(m_imgText, false);
    HandleWidgets::SetShown(loseUI, false);
    WireButton(btnReplay, *this, &MiniRotateUI::OnReplay);
}

void MiniRotateUI::LateUpdate()
{
    // The marker needs both an active object and a target, so nothing is computed on levels where
    // ShowGoalTip left it hidden.
    if (!goal || !goal->GetGameObject().IsActiveSelf() || !targetGaol || !mainCam) {
        return;
    }
    // The cast also yields null for a marker without a parent, so one test covers both cases.
    auto* parent = dynamic_cast<RectTransform*>(goal->GetParent());
    if (parent == nullptr) {
        return;
    }
    const Vector2 local = World2UIPos(*mainCam, uiCam.Get(), *parent, targetGaol->GetPosition());
    // The raise is added after projection, in canvas units, so it stays the same however far the
    // camera is: a mark at (50, -200) puts the marker at (50, -80).
    goal->SetLocalPosition(Vector3(local.x, local.y + GoalMarkerRaise, 0.f));
}

Vector2 MiniRotateUI::World2UIPos(const Camera& worldCamera, const Camera* uiCamera, const RectTransform& parent,
                                  const Vector3& worldPoint)
{
    const Vector3 screen = worldCamera.WorldToScreenPoint(worldPoint);
    // Starts at zero so the caller gets a defined value even if the conversion writes nothing.
    Vector2 local{0.f};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, Vector2(screen.x, screen.y), uiCamera, local);
    return local;
}

bool MiniRotateUI::AlwaysShowsTips()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    if (funnel == nullptr) {
        return false;
    }
    const int level = LevelManager::CurLevelOr(0);
    // With a total of 30, level 29 is still looked up and level 30 is not. No funnel, a level past
    // the end and a missing row all count as not showing tips.
    if (level >= funnel->TotalLevelCount()) {
        return false;
    }
    const auto row = funnel->GetLevelFunnelsByLevel(level);
    return row && row->always_show_tips;
}

void MiniRotateUI::ShowTip(const std::string& text)
{
    // The hint appears only on levels that always show it; elsewhere a request to show it hides it
    // instead.
    if (!AlwaysShowsTips()) {
        HideTip();
        return;
    }
    HandleWidgets::SetText(tipText, text);
    HandleWidgets::SetShown(tip, true);
}

void MiniRotateUI::HideTip()
{
    if (!AlwaysShowsTips()) {
        RealHideTip();
    }
}

void MiniRotateUI::RealHideTip() { HandleWidgets::SetShown(tip, false); }

bool MiniRotateUI::NeedShoeTip()
{
    const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    return funnel != nullptr && funnel->NeedGuide();
}

void MiniRotateUI::ShowGoalTip(Transform& followed)
{
    if (!NeedShoeTip()) {
        return;
    }
    // Calling this again moves the marker to the new object, as LateUpdate reads the target afresh
    // each frame.
    targetGaol = Handle<Transform>(followed);
    HandleWidgets::SetShown(goal, true);
}

void MiniRotateUI::FreshPoints(int count) { ShowFirst(m_points, count); }

// A count, not an index: 1 lights the first slot and darkens the second, 0 darkens both.
void MiniRotateUI::FreshLightPoints(int count) { ShowFirst(m_lightPoints, count); }

void MiniRotateUI::SetProgress(float progress)
{
    if (!prog) {
        return;
    }
    // One clamped value drives both length and colour: 1.2 gives a full green bar, -0.1 an empty
    // one, and 0.5 half a bar midway between red and green.
    const float clamped = std::clamp(progress, 0.f, 1.f);
    prog->SetFillAmount(clamped);
    prog->SetColor(Color::Lerp(EmptyColor, FullColor, clamped));
}

void MiniRotateUI::ShowImgs()
{
    if (!m_imgText || m_texts.empty()) {
        return;
    }
    // Relies on Range leaving out its upper end: three words must give index 0, 1 or 2. The empty
    // list was ruled out above.
    m_imgText->SetText(m_texts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_texts.size())))]);
    // Hidden and shown again, so its animation starts over.
    m_imgText->GetGameObject().SetActive(false);
    m_imgText->GetGameObject().SetActive(true);
}

void MiniRotateUI::ShowJoyStick(bool shown)
{
    if (joystick) {
        joystick->Show(shown);
    }
}

// Without a joystick the direction is zero, so callers needn't test for one.
Vector2 MiniRotateUI::Dir() const { return joystick ? joystick->GetDirection() : Vector2(0.f); }

bool MiniRotateUI::JoyStickIsAlive() const { return joystick && joystick->IsAlive(); }

void MiniRotateUI::ShowResult() { HandleWidgets::SetShown(loseUI, true); }

void MiniRotateUI::OnReplay()
{
    Haptics::Play(EHapticType::Success);
    GameManager* game = GameManager::Instance();
    if (game != nullptr) {
        game->FadeIn({});
    }
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) {
        SceneManager::LoadScene(MiniGame_Rotate::SCENE_NAME);
        return;
    }
    // Captures nothing and looks the manager up when it runs, so it doesn't depend on this screen,
    // which the reload replaces. The loader gets it as a callback, and the refusal branch calls it
    // directly.
    const auto fadeOut = [] {
        if (GameManager* fade = GameManager::Instance()) {
            fade->FadeOut({});
        }
    };
    if (!loader->LoadScene(MiniGame_Rotate::SCENE_NAME, true, fadeOut)) {
        // Refused while the scene is still loaded: the overlay must not stay over the screen.
        Log::Warning("MiniRotateUI->OnReplay: the scene loader refused to load " + MiniGame_Rotate::SCENE_NAME);
        fadeOut();
    }
}
