#include "meta/DressSceneController.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"

GameObject& BuildDressSceneRoot(BuildContext& context)
{
    GameObject& root = context.Create("DressSceneRoot");
    root.AddComponent<DressSceneController>();
    return root;
}
