#pragma once

class GameObject;
class Transform;
struct Items_Data;

// Builds the stage environment the player has chosen, and its optional projector, for every scene
// that shows the dancer.
class EnvironmentFactory {
public:
    // The stored Environment choice's template under `parent` with a reset local transform; none
    // when the template cannot be made.
    static GameObject* GenerateEnvironment(Transform& parent);
    static GameObject* GenerateEnvironment(Transform& parent, int itemId);
    // The item's projector template under `parent`, reset; none for an item without a projector.
    static GameObject* GenerateProjector(GameObject& parent);
    static GameObject* GenerateProjector(GameObject& parent, int itemId);

private:
    // The environment row of the id; an id the catalogue does not know (a table changed under a
    // kept save) falls back to the type's default row, logged.
    static const Items_Data* EnvironmentItem(int itemId, const char* operation);
};
