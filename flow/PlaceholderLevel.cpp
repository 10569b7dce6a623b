#include "flow/PlaceholderLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameManager.h"
#include "flow/LevelFunnel.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"

namespace {

void BuildPlaceholder(BuildContext& context, EGameType gameType)
{
    const std::string sceneName = LevelFunnel::SceneNameOf(gameType);
    GameObject& root = context.Create("PlaceholderLevel " + sceneName);
    root.AddComponent<PlaceholderLevel>().m_sceneName = sceneName;
}

template <EGameType Type>
void BuildPlaceholderOf(BuildContext& context)
{
    BuildPlaceholder(context, Type);
}

template <EGameType Type>
void RegisterPlaceholderOf()
{
    SceneRegistry::Register(LevelFunnel::SceneNameOf(Type), &BuildPlaceholderOf<Type>);
}

}  // namespace

void RegisterPlaceholderLevels()
{
    RegisterPlaceholderOf<EGameType::Pose>();
    RegisterPlaceholderOf<EGameType::Make_Shoe>();
    RegisterPlaceholderOf<EGameType::Rotate>();
    RegisterPlaceholderOf<EGameType::Dance>();
    RegisterPlaceholderOf<EGameType::Take_Photo>();
    RegisterPlaceholderOf<EGameType::Giselle>();
    RegisterPlaceholderOf<EGameType::SwanLake>();
    RegisterPlaceholderOf<EGameType::Romeo>();
    RegisterPlaceholderOf<EGameType::Nutcracker>();
    RegisterPlaceholderOf<EGameType::Cinderella>();
}

void PlaceholderLevel::Start()
{
    LevelManager* levels = LevelManager::Instance();
    const int level = levels != nullptr ? levels->CurLevel() : 0;
    Log::Info("PlaceholderLevel->Start: placeholder for the scene \"" + m_sceneName + "\" at level " +
              std::to_string(level) + "; tap to end the level");
    if (level == 1 && m_sceneName == LevelFunnel::SceneNameOf(EGameType::Pose)) {
        StartRoutine(ClearStartOverlay());
    }
}

Routine PlaceholderLevel::ClearStartOverlay()
{
    co_await WaitSeconds(StartOverlayDelay);
    if (GameManager* game = GameManager::Instance()) {
        game->ResetUI();
    }
}

void PlaceholderLevel::Finish()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    GlobalEvent::DispatchEvent("NextFunnel");
}
