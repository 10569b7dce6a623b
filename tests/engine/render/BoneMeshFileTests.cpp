#include "engine/render/BoneMeshFile.h"

#include "TestWorld.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

// A mesh file that asks for 65,536 or 2^31 segments or a sub-mesh 2^31 builds the largest mesh the
// caps allow, each cap said once, instead of exhausting memory.
TEST(BoneMeshFile, CountsBeyondTheCapsAreCappedWithALogLine)
{
    TestWorld world;
    const auto file = BoneMeshFile::Load("ModelTests/huge_counts");
    ASSERT_NE(file, nullptr);
    std::vector<Handle<Transform>> bones;
    const Mesh mesh = file->Build(GameObject::Create("Space").GetTransform(), [](std::string_view) { return nullptr; }, false, bones);

    const int expected = MeshBuilder::Sphere(0.1f, 128).GetVertexCount() +
                         MeshBuilder::Plane(Vector2(1.f), 256).GetVertexCount() + MeshBuilder::Box(Vector3(0.1f)).GetVertexCount();
    EXPECT_EQ(mesh.GetVertexCount(), expected);
    EXPECT_EQ(mesh.GetSubMeshCount(), 16);
    for (const char* line : {"part 0: segments 65536 capped to 128", "part 1: segments 2147483647 capped to 256",
                             "part 2: subMesh 2147483647 capped to 15"}) {
        EXPECT_EQ(world.Log().CountContaining(line), 1) << line << '\n' << world.Log().Dump();
    }
}
