#include "app/RegisterGame.h"

#include "app/BootScene.h"
#include "sdk/ik/BipedIkModelReader.h"
#include "engine/scene/SceneManager.h"

void RegisterGame()
{
    SceneRegistry::Register("Boot", &BuildBootScene);
    RegisterBipedIkModelReader();
}
