// A ".mesh.json" file built as a skinned and as a plain mesh, every bone it names found.
#include "FuzzWorld.h"
#include "engine/render/BoneMeshFile.h"
#include "engine/scene/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzWorld& world = FuzzWorld::Get();
    world.WriteResource("fuzz/part.mesh.json", data, size);
    const auto file = BoneMeshFile::Load("fuzz/part");
    if (file) {
        GameObject& space = GameObject::Create("Space");
        GameObject& bone = GameObject::Create("Bone", &space.GetTransform());
        const auto findBone = [&bone](std::string_view) { return &bone.GetTransform(); };
        for (const bool skinned : {false, true}) {
            std::vector<Handle<Transform>> bones;
            (void)file->Build(space.GetTransform(), findBone, skinned, bones);
        }
        Object::DestroyImmediate(space);
    }
    world.Step();
    return 0;
}
