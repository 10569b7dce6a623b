#include "sdk/springbone/SpringBone.h"

#include "TestWorld.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Transform.h"
#include "sdk/springbone/SpringBoneCollider.h"
#include "sdk/springbone/SpringBoneModelReaders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float Step60 = 1.f / 60.f;
constexpr float JointLength = 0.1f;

// A head with a chain of four joints hanging back from it, each 0.1 from the one before.
struct Chain {
    GameObject& head = GameObject::Create("Head");
    GameObject& root = GameObject::Create("Tail", &head.GetTransform());
    SpringBone& spring = root.AddComponent<SpringBone>();

    Chain()
    {
        head.GetTransform().SetPosition(Vector3(0.f, 1.5f, 0.f));
        root.GetTransform().SetLocalPosition(Vector3(0.f, 0.f, -0.1f));
        Transform* parent = &root.GetTransform();
        for (int i = 1; i <= 4; ++i) {
            GameObject& joint = GameObject::Create("Tail" + std::to_string(i), parent);
            joint.GetTransform().SetLocalPosition(Vector3(0.f, 0.f, -JointLength));  // sticking straight out
            parent = &joint.GetTransform();
        }
        spring.SetStiffness(0.05f);
        spring.SetDrag(0.2f);
        spring.SetGravity(Vector3(0.f, -9.81f, 0.f));
    }

    [[nodiscard]] std::vector<Vector3> Joints() const
    {
        std::vector<Vector3> points{root.GetTransform().GetPosition()};
        for (Transform* t = &root.GetTransform(); t->GetChildCount() > 0;) {
            t = t->GetChild(0);
            points.push_back(t->GetPosition());
        }
        return points;
    }

    void Run(float step, int count)
    {
        for (int i = 0; i < count; ++i) {
            spring.Simulate(step);
        }
    }
};

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Every joint is finite and keeps its bone's length to the joint before it.
void ExpectChainIntact(const std::vector<Vector3>& joints, const char* what)
{
    for (std::size_t i = 1; i < joints.size(); ++i) {
        ASSERT_TRUE(Finite(joints[i])) << what << " joint " << i;
        EXPECT_NEAR(Vec3::Distance(joints[i], joints[i - 1]), JointLength, 1e-3f) << what << " joint " << i;
    }
}

}  // namespace

// A chain let go sideways swings down and comes to rest: the joints stop moving, hang below the
// root and keep their lengths.
TEST(SpringBone, SettlesUnderGravity)
{
    TestWorld world;
    Chain chain;
    chain.Run(Step60, 600);
    const std::vector<Vector3> before = chain.Joints();
    chain.Run(Step60, 1);
    const std::vector<Vector3> after = chain.Joints();
    for (std::size_t i = 1; i < after.size(); ++i) {
        EXPECT_LT(Vec3::Distance(before[i], after[i]), 1e-4f) << "joint " << i << " still moving";
        EXPECT_LT(after[i].y, before[0].y) << "joint " << i << " does not hang";
    }
    ExpectChainIntact(after, "settled");
}

// Long frames and sudden jumps of the head never make the chain gain energy, leave its bone lengths
// or produce non-finite positions; it still comes to rest afterwards.
TEST(SpringBone, NeverExplodesAtLargeTimeSteps)
{
    TestWorld world;
    struct Case {
        float step;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{{0.1f, "0.1 s"}, {0.5f, "0.5 s"}, {3.f, "3 s"}, {1000.f, "1000 s"}}) {
        Chain chain;
        chain.spring.SetStiffness(1.f);  // the stiffest chain pulls hardest
        chain.spring.SetDrag(0.f);       // and nothing damps it
        float furthest = 0.f;
        for (int i = 0; i < 40; ++i) {
            chain.head.GetTransform().SetPosition(Vector3(i % 2 == 0 ? 5.f : -5.f, 1.5f, 0.f));
            chain.spring.Simulate(c.step);
            const std::vector<Vector3> joints = chain.Joints();
            ExpectChainIntact(joints, c.what);
            for (const Vector3& joint : joints) {
                furthest = std::max(furthest, Vec3::Distance(joint, joints.front()));
            }
        }
        EXPECT_LE(furthest, 4.f * JointLength + 1e-3f) << c.what;
        chain.spring.SetDrag(0.2f);
        chain.Run(c.step, 200);
        const std::vector<Vector3> before = chain.Joints();
        chain.Run(c.step, 1);
        EXPECT_LT(Vec3::Distance(before.back(), chain.Joints().back()), 1e-3f) << c.what << ": not at rest";
    }
}

// Zero, negative and non-finite frame times leave the chain where it is.
TEST(SpringBone, IgnoresFrameTimesThatAreNoTime)
{
    TestWorld world;
    Chain chain;
    chain.Run(Step60, 10);
    const std::vector<Vector3> before = chain.Joints();
    for (float step : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        chain.spring.Simulate(step);
        const std::vector<Vector3> after = chain.Joints();
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i], before[i]) << "step " << step << " joint " << i;
        }
    }
}

// A collider sphere in the way keeps every particle out of it, grown by the chain's radius.
TEST(SpringBone, StaysOutOfItsColliders)
{
    TestWorld world;
    Chain chain;
    GameObject& body = GameObject::Create("Back");
    body.GetTransform().SetPosition(Vector3(0.f, 1.3f, -0.1f));  // right where the chain would hang
    auto& sphere = body.AddComponent<SpringBoneCollider>();
    sphere.SetRadius(0.12f);
    chain.spring.SetRadius(0.02f);
    chain.spring.SetColliders({Handle<SpringBoneCollider>(sphere)});
    chain.Run(Step60, 600);
    for (const Vector3& particle : chain.spring.GetParticlePositions()) {
        EXPECT_GE(Vec3::Distance(particle, sphere.WorldCenter()), 0.14f - 1e-3f);
    }
    ExpectChainIntact(chain.Joints(), "with a collider");
}

// Moved onto another parent far away, the chain starts again at rest there instead of swinging in
// from where it was.
TEST(SpringBone, StartsOverWhenMovedToAnotherParent)
{
    TestWorld world;
    Chain chain;
    chain.Run(Step60, 300);
    GameObject& other = GameObject::Create("OtherHead");
    other.GetTransform().SetPosition(Vector3(50.f, 0.f, 0.f));
    const std::vector<Vector3> beforeMove = chain.Joints();
    chain.root.GetTransform().SetParent(&other.GetTransform(), false);
    const Vector3 tipAtRest = chain.Joints().back();
    chain.spring.Simulate(Step60);
    EXPECT_LT(Vec3::Distance(chain.Joints().back(), tipAtRest), 0.05f);
    EXPECT_GT(Vec3::Distance(chain.Joints().back(), beforeMove.back()), 40.f);
}

// The engine runs the chain every frame after animation; disabling the component freezes it.
TEST(SpringBone, RunsEachFrameWhileEnabled)
{
    TestWorld world;
    Chain chain;
    const Vector3 tip = chain.Joints().back();
    world.Step(30);
    const Vector3 swung = chain.Joints().back();
    EXPECT_LT(swung.y, tip.y - 0.05f);
    chain.spring.SetEnabled(false);
    world.Step(30);
    EXPECT_EQ(chain.Joints().back(), swung);
}

// Model files give the settings and name colliders by their objects; a name without a collider
// is reported and left out.
TEST(SpringBone, ReadsItsSettingsAndCollidersFromModelFiles)
{
    TestWorld world;
    RegisterSpringBoneModelReaders();
    GameObject* model = ModelLoader::Load("SpringTests/ponytail", nullptr);
    ASSERT_NE(model, nullptr);
    auto* spring = model->GetComponentInChildren<SpringBone>();
    ASSERT_NE(spring, nullptr);
    EXPECT_FLOAT_EQ(spring->GetStiffness(), 0.2f);
    EXPECT_FLOAT_EQ(spring->GetDrag(), 0.5f);
    EXPECT_EQ(spring->GetGravity(), Vector3(0.f, -4.f, 0.f));
    EXPECT_FLOAT_EQ(spring->GetRadius(), 0.03f);
    ASSERT_EQ(spring->GetColliders().size(), 1u);
    const SpringBoneCollider& head = *spring->GetColliders()[0];
    EXPECT_EQ(head.GetGameObject().GetName(), "Head");
    EXPECT_EQ(head.GetOffset(), Vector3(0.f, 0.1f, 0.f));
    EXPECT_FLOAT_EQ(head.GetRadius(), 0.11f);
    EXPECT_TRUE(world.Log().Contains("\"Neck\" carries no SpringBoneCollider")) << world.Log().Dump();
}
