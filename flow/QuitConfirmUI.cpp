/*
 * Pauses the game behind a question window and lets time run on when the window goes away.
 * BuildQuitConfirmUI makes the window hidden and fills its handles; Show stores the owner's
 * callback and activates it, and OnEnable and OnDisable then stop and restore game time and queue
 * and drop the back action. Both buttons and the back key compete for one click flag, so one
 * showing takes one answer.
 */
#include "flow/QuitConfirmUI.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/PopupAnim.h"
#include "engine/ui/ButtonWiring.h"
#include "framework/Widget/TemplateUi.h"

#include <utility>

namespace {
constexpr Vector2 WindowSize{560.f, 420.f};
constexpr Vector2 ButtonSize{400.f, 100.f};
// Lighter than the other popups' backdrop: the paused game stays in view behind the question.
constexpr Color Backdrop{0.08f, 0.04f, 0.12f, 0.45f};

// A stretched child with a canvas group, for the popup's show animation.
Transform& AnimatedLayer(BuildContext& context, Transform& parent, const char* name)
{
    GameObject& layer = context.CreateUI(name, &parent);
    UiFactory::Stretch(*layer.GetRectTransform());
    layer.AddComponent<CanvasGroup>();
    return layer.GetTransform();
}
}  // namespace

void QuitConfirmUI::Awake()
{
    WireButton(m_quitBtn, *this, &QuitConfirmUI::QuitGame);
    WireButton(m_keepPlayingBtn, *this, &QuitConfirmUI::KeepPlaying);
}

// While shown it is the screen the back key goes back from, and game time stands still.
void QuitConfirmUI::OnEnable()
{
    // Read before the scale is set to 0, so that OnDisable restores what was in force: a game
    // running at 0.5 returns to 0.5, not to 1.
    m_timeScaleBefore = Time::TimeScale();
    Time::SetTimeScale(0.f);
    GameManager::QueueBackActionOf(*this, [this] { KeepPlaying(); });
}

void QuitConfirmUI::OnDisable()
{
    GameManager::DropBackActionOf(*this);
    Time::SetTimeScale(m_timeScaleBefore);
}

void QuitConfirmUI::Show(std::function<void()> onQuit)
{
    m_onQuit = std::move(onQuit);
    // Has to be cleared for each showing: a flag left taken by the last answer would make both
    // buttons and the back key do nothing.
    m_clicked.Reset();
    GetGameObject().SetActive(true);
    if (m_anim) {
        m_anim->ShowUis();
    }
}

void QuitConfirmUI::KeepPlaying()
{
    if (m_clicked.Take()) {
        GetGameObject().SetActive(false);
    }
}

// Unlike KeepPlaying, this leaves the window active, so game time is not restored here.
void QuitConfirmUI::QuitGame()
{
    if (!m_clicked.Take()) {
        return;
    }
    // The member is emptied before the call, so the stored function cannot run a second time.
    if (auto quit = std::exchange(m_onQuit, nullptr)) {
        quit();
    }
}

GameObject& BuildQuitConfirmUI(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("QuitConfirmUI", QuitConfirmUI::SortingOrder);
    GameObject& root = canvas.GetGameObject();
    auto& popup = root.AddComponent<QuitConfirmUI>();
    auto& anim = root.AddComponent<PopupAnim>();
    popup.m_anim = Handle<PopupAnim>(anim);

    TemplateUi::Backdrop(AnimatedLayer(context, root.GetTransform(), "UnAnimRoot"), "Mask", Backdrop);
    Transform& window = TemplateUi::Box(AnimatedLayer(context, root.GetTransform(), "UIRoot"), "Window", TemplateUi::Window,
                                        Vector2(0.f), WindowSize)
                            .GetTransform();
    TemplateUi::Label(window, "Title", QuitConfirmUI::TITLE, 46, TemplateUi::Ink, Vector2(0.f, 120.f),
                      Vector2(WindowSize.x - 60.f, 80.f));
    popup.m_keepPlayingBtn = Handle<Button>(
        TemplateUi::ColouredButton(window, "KeepPlayingBtn", "KEEP PLAYING", TemplateUi::Pink, Vector2(0.f, -10.f), ButtonSize));
    // Centres 120 apart and a height of 100 leave a gap of 20 between the two buttons.
    popup.m_quitBtn = Handle<Button>(
        TemplateUi::ColouredButton(window, "QuitBtn", "QUIT", TemplateUi::Grey, Vector2(0.f, -130.f), ButtonSize));

    root.SetActive(false);
    return root;
}
