// A ".prefab.json" model built into the scene and destroyed again.
#include "FuzzWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld& world = FuzzWorld::Get();
    world.WriteResource("fuzz/model.prefab.json", data, size);
    if (GameObject* model = ModelLoader::Load("fuzz/model", nullptr)) {
        world.Step();  // its components wake and start
        Object::DestroyImmediate(*model);
    }
    world.Step();
    return 0;
}
