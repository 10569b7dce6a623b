/*
 * Checks ray hits, contacts and bounds on bare shape values, with no world or scene objects. Most
 * of the work is in tables of cases whose expected distances, depths and normals can be worked out
 * by hand. Contacts are also tested by their effect: the first shape is moved along the reported
 * normal and the two are tested again. The same pair of shapes may be given in either order, and
 * the normal has to turn round with it.
 */
#include "engine/physics/ShapeGeometry.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine::detail;

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

Quaternion AboutAxis(float degrees, const Vector3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

const Vector3 X{1.f, 0.f, 0.f};
const Vector3 Y{0.f, 1.f, 0.f};
const Vector3 Z{0.f, 0.f, 1.f};

BoxShape Box(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation = Quat::Identity)
{
    return BoxShape{center, rotation, halfExtents};
}

// A floor slab whose top face is y = 0.
const BoxShape Floor = Box({0.f, -0.5f, 0.f}, {10.f, 0.5f, 10.f});

// Takes the shape by value and returns the shifted copy, so the case tables stay unchanged.
Shape Moved(Shape shape, const Vector3& offset)
{
    std::visit(
        [&](auto& s) {
            // A capsule is stored as the two ends of its axis and both must move, or it would
            // stretch. The other shapes have a centre. The choice is made at compile time because
            // the visitor is compiled for each shape type and must name only members that the type
            // has.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, CapsuleShape>) {
                s.a += offset;
                s.b += offset;
            } else {
                s.center += offset;
            }
        },
        shape);
    return shape;
}

}  // namespace

TEST(ShapeGeometry, RaycastFindsTheFirstSurface)
{
    struct Case {
        const char* name;
        Shape shape;
        Vector3 origin, direction;
        float maxDistance;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // The axis runs from y = -1 to y = 1 and the radius adds a cap at each end, so the capsule's
    // top is at y = 1.5. A ray from y = 10 straight down meets it after 8.5.
    const CapsuleShape upright{{0.f, -1.f, 5.f}, {0.f, 1.f, 5.f}, 0.5f};
    // The turned box has its half extent of 3 along x, which a quarter turn about Y lays along z,
    // so its near face is at 5 - 3 = 2. A ray that starts inside a sphere, box or capsule is
    // expected to miss it. Distance and normal are placeholders in the rows that miss.
    const std::vector<Case> cases{
        {"sphere ahead", SphereShape{{0.f, 0.f, 5.f}, 1.f}, {0.f, 0.f, 0.f}, Z, Inf, true, 4.f, -Z},
        {"sphere off to the side", SphereShape{{0.f, 2.f, 5.f}, 1.f}, {0.f, 0.f, 0.f}, Z, Inf, false, 0.f, {}},
        {"sphere behind", SphereShape{{0.f, 0.f, -5.f}, 1.f}, {0.f, 0.f, 0.f}, Z, Inf, false, 0.f, {}},
        {"sphere beyond reach", SphereShape{{0.f, 0.f, 5.f}, 1.f}, {0.f, 0.f, 0.f}, Z, 3.9f, false, 0.f, {}},
        {"from inside a sphere", SphereShape{{0.f, 0.f, 0.f}, 1.f}, {0.f, 0.f, 0.f}, Z, Inf, false, 0.f, {}},
        {"box ahead", Box({0.f, 0.f, 5.f}, Vector3(1.f)), {0.f, 0.f, 0.f}, Z, Inf, true, 4.f, -Z},
        {"turned box", Box({0.f, 0.f, 5.f}, {3.f, 1.f, 1.f}, AboutAxis(90.f, Y)), {0.f, 0.f, 0.f}, Z, Inf, true, 2.f, -Z},
        {"floor from above", Floor, {1.f, 10.f, 2.f}, -Y, Inf, true, 10.f, Y},
        {"along the floor's top", Floor, {20.f, 0.5f, 0.f}, -X, Inf, false, 0.f, {}},
        {"from inside a box", Box({0.f, 0.f, 0.f}, Vector3(1.f)), {0.f, 0.f, 0.f}, Z, Inf, false, 0.f, {}},
        {"capsule side", upright, {0.f, 0.5f, 0.f}, Z, Inf, true, 4.5f, -Z},
        {"capsule cap", upright, {0.f, 10.f, 5.f}, -Y, Inf, true, 8.5f, Y},
        {"past the capsule", upright, {0.6f, 10.f, 5.f}, -Y, Inf, false, 0.f, {}},
        {"from inside a capsule", upright, {0.f, 0.f, 5.f}, Z, Inf, false, 0.f, {}},
    };
    for (const Case& c : cases) {
        const auto hit = RaycastShape(c.shape, c.origin, glm::normalize(c.direction), c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.hits) << c.name;
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        EXPECT_LT(glm::distance(hit->normal, c.normal), 1e-4f) << c.name;
        // The table's directions are unit axes, so direction times distance gives the hit point
        // without normalizing again.
        EXPECT_LT(glm::distance(hit->point, c.origin + c.direction * c.distance), 1e-4f) << c.name;
    }
}

// The normal points from the second shape towards the first, the way the first must move to get
// free, and the depth is how far. Swapping the shapes flips the normal and keeps the depth, as the
// box and floor rows show.
TEST(ShapeGeometry, ContactDepthSeparatesTheShapesExactly)
{
    struct Case {
        const char* name;
        Shape first, second;
        Vector3 normal;
        float depth;
    };
    // The tilted box reaches 0.5 * (cos 30° + sin 30°) = 0.6830127 below its centre, which is at
    // 0.6, so it is 0.0830127 deep. The sphere with its centre 0.1 under the floor's top needs
    // that 0.1 plus its radius of 0.3, so 0.4. The boxes side by side overlap by 0.1 along x but
    // by 1 along y and z, and the shortest way out is the one expected.
    const std::vector<Case> cases{
        {"two spheres", SphereShape{{0.f, 0.f, 0.f}, 1.f}, SphereShape{{1.5f, 0.f, 0.f}, 1.f}, -X, 0.5f},
        {"sphere sunk in the floor", SphereShape{{0.f, 0.4f, 0.f}, 0.5f}, Floor, Y, 0.1f},
        {"sphere centre inside the floor", SphereShape{{0.f, -0.1f, 0.f}, 0.3f}, Floor, Y, 0.4f},
        {"capsule lying on the floor", CapsuleShape{{-1.f, 0.2f, 0.f}, {1.f, 0.2f, 0.f}, 0.25f}, Floor, Y, 0.05f},
        {"capsule tilted into the floor", CapsuleShape{{-1.f, 0.1f, 0.f}, {1.f, 1.f, 0.f}, 0.25f}, Floor, Y, 0.15f},
        {"capsule on a sphere", CapsuleShape{{-1.f, 1.f, 0.f}, {1.f, 1.f, 0.f}, 0.25f}, SphereShape{{0.f, 0.f, 0.f}, 0.8f}, Y, 0.05f},
        {"crossed capsules", CapsuleShape{{-1.f, 0.3f, 0.f}, {1.f, 0.3f, 0.f}, 0.2f},
         CapsuleShape{{0.f, 0.f, -1.f}, {0.f, 0.f, 1.f}, 0.2f}, Y, 0.1f},
        {"box resting in the floor", Box({0.f, 0.45f, 0.f}, Vector3(0.5f)), Floor, Y, 0.05f},
        {"floor under a box", Floor, Box({0.f, 0.45f, 0.f}, Vector3(0.5f)), -Y, 0.05f},
        {"tilted box", Box({0.f, 0.6f, 0.f}, Vector3(0.5f), AboutAxis(30.f, Z)), Floor, Y, 0.0830127f},
        {"floor over a capsule", Floor, CapsuleShape{{0.f, 0.1f, 0.f}, {0.f, 2.f, 0.f}, 0.2f}, -Y, 0.1f},
        {"boxes side by side", Box({0.9f, 0.f, 0.f}, Vector3(0.5f)), Box({0.f, 0.f, 0.f}, Vector3(0.5f)), X, 0.1f},
    };
    for (const Case& c : cases) {
        const auto contact = ContactBetween(c.first, c.second);
        ASSERT_TRUE(contact) << c.name;
        // This tolerance is half the margin of 2e-3 used for the moves below, so a depth that
        // passes here can't by its error alone turn their result round.
        EXPECT_NEAR(contact->depth, c.depth, 1e-3f) << c.name;
        EXPECT_LT(glm::distance(contact->normal, c.normal), 1e-3f) << c.name;
        // Pushed out by the depth they just part; pushed less they still touch.
        EXPECT_FALSE(ContactBetween(Moved(c.first, contact->normal * (contact->depth + 2e-3f)), c.second)) << c.name;
        EXPECT_TRUE(ContactBetween(Moved(c.first, contact->normal * (contact->depth - 2e-3f)), c.second)) << c.name;
    }
}

TEST(ShapeGeometry, ShapesApartHaveNoContact)
{
    // Shapes that only touch count as apart: the two unit spheres have their centres exactly 2
    // apart. In the last pair the upright bounds of the boxes overlap, with half widths of 0.707 +
    // 0.707 = 1.414 against an offset of 1.3. Only along the boxes' own turned axis is there a
    // gap, 1.838 - 1 = 0.838, so a test on world axes alone would report a contact.
    const std::vector<std::pair<Shape, Shape>> pairs{
        {SphereShape{{0.f, 0.f, 0.f}, 1.f}, SphereShape{{2.f, 0.f, 0.f}, 1.f}},  // touching only
        {SphereShape{{0.f, 0.6f, 0.f}, 0.5f}, Floor},
        {CapsuleShape{{-1.f, 0.3f, 0.f}, {1.f, 0.3f, 0.f}, 0.25f}, Floor},
        {Box({0.f, 0.51f, 0.f}, Vector3(0.5f)), Floor},
        {Box({1.3f, 1.3f, 0.f}, Vector3(0.5f), AboutAxis(45.f, Z)), Box({0.f, 0.f, 0.f}, Vector3(0.5f), AboutAxis(45.f, Z))},
    };
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Tried both ways round, because a mixed pair such as sphere and box must give the same
        // answer whichever comes first.
        EXPECT_FALSE(ContactBetween(pairs[i].first, pairs[i].second)) << i;
        EXPECT_FALSE(ContactBetween(pairs[i].second, pairs[i].first)) << i;
    }
}

TEST(ShapeGeometry, BoundsEncloseTheShape)
{
    // The quarter turn about Z swaps the half extents 1 and 0.5, so around the centre x = 1 the
    // box reaches from 0.5 to 1.5 in x and from -1 to 1 in y.
    const Bounds turned = BoundsOf(Box({1.f, 0.f, 0.f}, {1.f, 0.5f, 0.5f}, AboutAxis(90.f, Z)));
    EXPECT_LT(glm::distance(turned.Min(), Vector3(0.5f, -1.f, -0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(turned.Max(), Vector3(1.5f, 1.f, 0.5f)), 1e-5f);
    // The axis slants, so each side of the bounds comes from whichever end lies farther out, plus
    // the radius: z runs from 0 - 0.5 to 2 + 0.5.
    const Bounds capsule = BoundsOf(CapsuleShape{{0.f, -1.f, 0.f}, {0.f, 1.f, 2.f}, 0.5f});
    EXPECT_LT(glm::distance(capsule.Min(), Vector3(-0.5f, -1.5f, -0.5f)), 1e-5f);
    EXPECT_LT(glm::distance(capsule.Max(), Vector3(0.5f, 1.5f, 2.5f)), 1e-5f);
}
