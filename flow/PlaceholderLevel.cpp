/*
 * Registers simple tap-to-end screens under the scene names of game types, so loading such a name
 * builds a canvas with one full-screen button. A tap leads to Finish, which dispatches
 * "NextFunnel" once. The registration functions must run before a scene of theirs is loaded.
 */
#include "flow/PlaceholderLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnel.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "services/sound/AudioButton.h"

namespace {

// Under the main menu, as level scenes are.
constexpr int PlaceholderSortingOrder = -10;
constexpr Color PlaceholderBackground{0.93f, 0.93f, 0.97f, 0.35f};  // what the scene draws shows through

// The registered builder receives only the context, so the game type is fixed as a template
// argument, giving each type its own function to register.
template <EGameType Type>
void BuildPlaceholderOf(BuildContext& context)
{
    BuildPlaceholderLevel(context, Type);
}

template <EGameType Type>
void RegisterPlaceholderOf()
{
    SceneRegistry::Register(LevelFunnel::SceneNameOf(Type), &BuildPlaceholderOf<Type>);
}

}  // namespace

// A full-screen button that says what it stands in for.
void BuildPlaceholderLevel(BuildContext& context, EGameType gameType)
{
    const std::string sceneName = LevelFunnel::SceneNameOf(gameType);
    Canvas& canvas = context.Ui().Canvas("PlaceholderLevel " + sceneName, PlaceholderSortingOrder);
    PlaceholderLevel& level = canvas.GetGameObject().AddComponent<PlaceholderLevel>();
    // Set here because Start compares it with the Pose scene's name and logs it.
    level.m_sceneName = sceneName;
    Image& background = context.Ui().Panel(canvas.GetTransform(), "TapToFinish");
    background.SetColor(PlaceholderBackground);
    Button& button = background.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&background);
    button.OnClick().AddListener(level, [&level] { level.Finish(); });
    background.GetGameObject().AddComponent<AudioButton>();  // the default click
    context.Ui().Text(background.GetTransform(), "Label",
                      "PLACEHOLDER\nscene \"" + sceneName + "\" is not built yet\n\nTap to end the level", 40);
}

void RegisterPlaceholderLevels()
{
    RegisterPlaceholderOf<EGameType::Take_Photo>();
}

void RegisterPlaceholdersForEveryLevel()
{
    RegisterPlaceholderOf<EGameType::Pose>();
    RegisterPlaceholderOf<EGameType::Make_Shoe>();
    RegisterPlaceholderOf<EGameType::Rotate>();
    RegisterPlaceholderOf<EGameType::Dance>();
    RegisterPlaceholderOf<EGameType::Giselle>();
    RegisterPlaceholderOf<EGameType::SwanLake>();
    RegisterPlaceholderOf<EGameType::Romeo>();
    RegisterPlaceholderOf<EGameType::Nutcracker>();
    RegisterPlaceholderOf<EGameType::Cinderella>();
    // Adds Take_Photo through the shared function, so a type added there is covered by both entry
    // points.
    RegisterPlaceholderLevels();
}

void PlaceholderLevel::Start()
{
    // Without a level manager this is 0, so the test for level 1 below fails and no overlay is
    // cleared.
    const int level = LevelManager::CurLevelOr(0);
    Log::Info("PlaceholderLevel->Start: placeholder for the scene \"" + m_sceneName + "\" at level " +
              std::to_string(level) + "; tap to end the level");
    if (level == 1 && m_sceneName == LevelFunnel::SceneNameOf(EGameType::Pose)) {
        StartRoutine(ClearStartOverlay());
    }
}

Routine PlaceholderLevel::ClearStartOverlay()
{
    co_await WaitSeconds(StartOverlayDelay);
    // Looked up after the wait, since the manager may have gone during the delay.
    if (GameManager* game = GameManager::Instance()) {
        game->ResetUI();
    }
}

void PlaceholderLevel::Finish()
{
    // A second tap before the scene is gone would otherwise dispatch the event again. The flag is
    // set before the dispatch, so a listener that leads back here also finds it set.
    if (m_finished) {
        return;
    }
    m_finished = true;
    GlobalEvent::DispatchEvent("NextFunnel");
}
