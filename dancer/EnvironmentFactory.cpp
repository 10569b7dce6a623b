/*
 * Turns an environment item id into stage objects under a given parent. The overloads without an
 * id read the player's selection and forward it. Both generators then resolve the id to a row
 * through EnvironmentItem and instantiate the template path stored there. Either can return null,
 * so callers have to check the result.
 */
#include "dancer/EnvironmentFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "services/helpers/LoadTool.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <string>

namespace {
int SelectedEnvironment() { return PlayerDataMgr::Instance()->GetSelectedItemId(EItemType::Environment); }
}  // namespace

const Items_Data* EnvironmentFactory::EnvironmentItem(int itemId, const char* operation)
{
    const ItemManager& items = *ItemManager::Instance();
    // The item manager must exist by now, as its instance is dereferenced straight away.
    const Items_Data* item = items.GetItemDataById(itemId);
    if (item != nullptr) {
        return item;
    }
    // The default row can be absent as well; the warning then says so and the caller receives
    // null.
    const Items_Data* fallback = items.GetDefaultItemData(EItemType::Environment);
    Log::Warning(std::string("EnvironmentFactory->") + operation + ": no item " + std::to_string(itemId) +
                 (fallback != nullptr ? "; using the default stage " + std::to_string(fallback->id) : "; no default stage either"));
    return fallback;
}

GameObject* EnvironmentFactory::GenerateEnvironment(Transform& parent) { return GenerateEnvironment(parent, SelectedEnvironment()); }

GameObject* EnvironmentFactory::GenerateEnvironment(Transform& parent, int itemId)
{
    const Items_Data* item = EnvironmentItem(itemId, "GenerateEnvironment");
    if (item == nullptr) {
        return nullptr;
    }
    GameObject* environment = LoadTool::Instantiate(item->model_path, &parent, LoadTool::TransStayOption::Non);
    if (environment == nullptr) {
        // The id logged here is that of the row in use, which after a fallback is the default
        // stage's and not the requested one.
        Log::Error("EnvironmentFactory->GenerateEnvironment: no template \"" + item->model_path + "\" for item " +
                   std::to_string(item->id));
    }
    return environment;
}

GameObject* EnvironmentFactory::GenerateProjector(GameObject& parent) { return GenerateProjector(parent, SelectedEnvironment()); }

GameObject* EnvironmentFactory::GenerateProjector(GameObject& parent, int itemId)
{
    const Items_Data* item = EnvironmentItem(itemId, "GenerateProjector");
    // An empty projector path is a normal case and returns before the error log. Since an unknown
    // id resolves the same way in both generators, the default stage is paired with its own
    // projector.
    if (item == nullptr || item->mini_game_model_path.empty()) {
        return nullptr;
    }
    GameObject* projector = LoadTool::Instantiate(item->mini_game_model_path, &parent.GetTransform(), LoadTool::TransStayOption::Non);
    if (projector == nullptr) {
        Log::Error("EnvironmentFactory->GenerateProjector: no template \"" + item->mini_game_model_path + "\" for item " +
                   std::to_string(item->id));
    }
    return projector;
}
