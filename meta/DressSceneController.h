#pragma once
#include "engine/scene/Component.h"

class BuildContext;
class GameObject;

// The dressing room, made once by the game manager from its template, kept across scene loads and
// shown and hidden with the coin display.
class DressSceneController : public Component {
public:
    static inline const char* TemplatePath = "dressscene/Prefab/DressSceneRoot";
};

// The template "dressscene/Prefab/DressSceneRoot": the room's root with its controller.
GameObject& BuildDressSceneRoot(BuildContext& context);
