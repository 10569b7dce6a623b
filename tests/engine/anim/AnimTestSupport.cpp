/*
 * Builds the clips, controllers and meshes that the animation tests share. The Hold and Ramp
 * helpers compose JSON text and hand it to ClipFromJson, so even the simplest test clip goes
 * through the real reader. A failed parse marks the test as failed but still returns null to the
 * caller.
 */
#include "AnimTestSupport.h"

#include <gtest/gtest.h>

std::shared_ptr<AnimationClip> ClipFromJson(std::string_view json, std::string name)
{
    auto clip = AnimationClip::FromJson(nlohmann::ordered_json::parse(json), "test clip");
    EXPECT_TRUE(clip) << json;
    // EXPECT_TRUE does not leave the function, so a null clip must be kept away from SetName. The
    // given name replaces one read from the JSON.
    if (clip) {
        clip->SetName(std::move(name));
    }
    return clip;
}

std::shared_ptr<AnimatorController> ControllerFromJson(std::string_view json, const ClipTable& clips)
{
    auto controller = AnimatorController::FromJson(nlohmann::ordered_json::parse(json), "test controller",
                                                   [&clips](std::string_view path) -> std::shared_ptr<AnimationClip> {
                                                       // ClipTable compares with std::less<>, so a
                                                       // string_view is looked up without building a
                                                       // string. A name not in the table gives null, which
                                                       // tests use to provoke the missing clip message.
                                                       const auto it = clips.find(path);
                                                       return it == clips.end() ? nullptr : it->second;
                                                   });
    EXPECT_TRUE(controller) << json;
    return controller;
}

namespace {

std::string HoldJson(std::string_view path, float x, float length, std::string_view wrap)
{
    // The length has to be written out: it would otherwise default to the last key's time, which
    // is 0 here.
    return R"({"length": )" + std::to_string(length) + R"(, "wrap": ")" + std::string(wrap) + R"(", "curves": [{"path": ")" +
           std::string(path) + R"(", "property": "localPosition", "keys": [[0, )" + std::to_string(x) + ", 0, 0]]}]}";
}

}  // namespace

std::shared_ptr<AnimationClip> HoldX(std::string name, float x, float length, std::string_view wrap)
{
    return ClipFromJson(HoldJson("Bone", x, length, wrap), std::move(name));
}

std::shared_ptr<AnimationClip> HoldPathX(std::string name, std::string_view path, float x, float length)
{
    return ClipFromJson(HoldJson(path, x, length, "Loop"), std::move(name));
}

std::shared_ptr<AnimationClip> RampX(std::string name, float length, std::string_view wrap)
{
    const std::string l = std::to_string(length);
    // No length is given, so it comes from the last key. A length of 2 gives keys x = 0 at 0 and x
    // = 2 at 2, so x equals the clip time.
    const std::string json = R"({"wrap": ")" + std::string(wrap) +
                             R"(", "curves": [{"path": "Bone", "property": "localPosition", "keys": [[0, 0, 0, 0], [)" +
                             l + ", " + l + ", 0, 0]]}]}";
    return ClipFromJson(json, std::move(name));
}

SkinnedMeshRenderer& AddBlendShapeMesh(GameObject& object, const std::vector<std::string>& shapeNames)
{
    auto mesh = std::make_shared<Mesh>("face");
    mesh->SetVertices({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}});
    mesh->SetTriangles({0, 1, 2});
    for (const std::string& name : shapeNames) {
        // Three deltas, one for each vertex. Shape indices follow the order of shapeNames.
        mesh->AddBlendShape({name, std::vector<Vector3>(3, Vector3(0.0f, 0.0f, 0.1f)), {}});
    }
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    return renderer;
}
