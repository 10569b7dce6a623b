// An ".anim.json" clip loaded and sampled over a small hierarchy at several times.
#include "FuzzWorld.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Makes the engine on the first input, before any object is created.
    FuzzWorld& world = FuzzWorld::Get();
    // The bytes are passed in directly, so nothing is written to the content folder here.
    const auto clip = AnimationClip::LoadFromFile("fuzz.anim.json", std::vector<std::uint8_t>(data, data + size));
    if (clip) {
        GameObject& root = GameObject::Create("Root");
        GameObject& pelvis = GameObject::Create("Bip001", &root.GetTransform());
        GameObject::Create("Bip001 Pelvis", &pelvis.GetTransform());
        // Covers the start, a quarter second, the exact end, a time before the start and one far
        // past the end; the length itself comes from the input.
        for (const float time : {0.f, 0.25f, clip->GetLength(), -1.f, 1e9f}) {
            clip->SampleAnimation(root, time);
        }
        // The other two objects hang below the root, so destroying it is enough.
        Object::DestroyImmediate(root);
    }
    world.Step();
    return 0;
}
