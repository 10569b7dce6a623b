#pragma once
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"

#include <string>

class BuildContext;

// Stands in for a level scene in tests of the level sequence: it says which scene it replaces and
// ends the level when tapped, so the sequence can be stepped through without playing the levels. In place of the pose level it
// also clears the start overlay at level 1, as the pose level does.
class PlaceholderLevel : public Component {
public:
    static constexpr float StartOverlayDelay = 0.5f;

    void Start() override;

    // Ends the level as a level does after a win.
    void Finish();

    std::string m_sceneName;

private:
    Routine ClearStartOverlay();
    bool m_finished = false;
};

// The placeholder scene of a game type's level scene.
void BuildPlaceholderLevel(BuildContext& context, EGameType gameType);

// Registers a placeholder under every level scene name, in place of the built scenes.
void RegisterPlaceholdersForEveryLevel();
