/*
 * Builds paths from a few control points and checks the positions they give for fractions of their
 * length. MakePath creates each path as a component of a new object, so a test needs its TestWorld
 * first. Evaluate only reports a point, while SetPosition moves the object that carries the path.
 * The last test takes the points from a model file instead of from code.
 */
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"
#include "engine/scene/Transform.h"
#include "sdk/spline/SplinePath.h"
#include "sdk/spline/SplinePathModelReader.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
constexpr float Near = 1e-4f;

void ExpectNear(const Vector3& a, const Vector3& b, float within = Near)
{
    EXPECT_NEAR(a.x, b.x, within);
    EXPECT_NEAR(a.y, b.y, within);
    EXPECT_NEAR(a.z, b.z, within);
}

SplinePath& MakePath(std::vector<Vector3> points, bool closed = false)
{
    SplinePath& path = GameObject::Create("Path").AddComponent<SplinePath>();
    path.SetClosed(closed);
    path.SetControlPoints(std::move(points));
    return path;
}
}  // namespace

// The ends are the first and last points and the fractions are of the length, so equal steps of t
// cover equal distances even where the points crowd.
TEST(SplinePath, PassesThroughItsPointsAtEvenArcLengthFractions)
{
    TestWorld world;
    // Three of the four points lie in the first fifth. Spreading t evenly over the three segments
    // would put t = 0.5 near x = 0.15; by length it is at 0.5.
    SplinePath& path = MakePath({{0.f, 0.f, 0.f}, {0.1f, 0.f, 0.f}, {0.2f, 0.f, 0.f}, {1.f, 0.f, 0.f}});
    ExpectNear(path.Evaluate(0.f), Vector3(0.f));
    ExpectNear(path.Evaluate(1.f), Vector3(1.f, 0.f, 0.f));
    EXPECT_NEAR(path.Length(), 1.f, 0.01f);  // a uniform curve overshoots a little where the spacing jumps
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        ExpectNear(path.Evaluate(t), Vector3(t, 0.f, 0.f), 5e-3f);
    }
    // Fractions outside 0 to 1 are held at the ends.
    ExpectNear(path.Evaluate(-1.f), path.Evaluate(0.f));
    ExpectNear(path.Evaluate(2.f), path.Evaluate(1.f));
}

TEST(SplinePath, AClosedPathReturnsToItsStartAndCurvesThroughEveryPoint)
{
    TestWorld world;
    SplinePath& path = MakePath({{1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, -1.f}}, true);
    ExpectNear(path.Evaluate(1.f), Vector3(1.f, 0.f, 0.f));
    // The four arcs are equally long, so half the length ends at the third point.
    ExpectNear(path.Evaluate(0.5f), Vector3(-1.f, 0.f, 0.f), 5e-3f);
    EXPECT_GT(path.Length(), 4.f * std::sqrt(2.f)) << "longer than the straight chords";
}

TEST(SplinePath, SetPositionMovesItsOwnObjectInItsParentsSpace)
{
    TestWorld world;
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition(Vector3(5.f, 0.f, 0.f));
    SplinePath& path = MakePath({{0.f, 0.f, 0.f}, {0.f, 2.f, 0.f}});
    // Passing false keeps the local position, so the path's points count from the parent at x = 5.
    path.GetTransform().SetParent(&parent.GetTransform(), false);
    path.SetPosition(0.5f);
    ExpectNear(path.GetTransform().GetLocalPosition(), Vector3(0.f, 1.f, 0.f));
    ExpectNear(path.GetTransform().GetPosition(), Vector3(5.f, 1.f, 0.f));
}

TEST(SplinePath, WithoutTwoPointsItStaysOnWhatItHas)
{
    TestWorld world;
    // No points give the origin, and a single point is returned for any fraction tried here.
    ExpectNear(MakePath({}).Evaluate(0.5f), Vector3(0.f));
    ExpectNear(MakePath({{1.f, 2.f, 3.f}}).Evaluate(0.5f), Vector3(1.f, 2.f, 3.f));
}

TEST(SplinePath, ReadsItsPointsFromModelFiles)
{
    TestWorld world;
    // The reader is registered before the load, so that the loader can build the path component
    // the file describes.
    RegisterSplinePathModelReader();
    GameObject* model = ModelLoader::Load("SplineTests/seam", nullptr);
    ASSERT_NE(model, nullptr);
    const auto* path = model->GetComponent<SplinePath>();
    ASSERT_NE(path, nullptr);
    ASSERT_EQ(path->ControlPoints().size(), 3u);
    EXPECT_FALSE(path->IsClosed());
    ExpectNear(path->Evaluate(1.f), Vector3(1.f, 1.f, 0.f));
}
