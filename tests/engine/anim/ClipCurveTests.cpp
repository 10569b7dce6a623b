/*
 * Builds curves from JSON text and samples them at chosen times. FromJson checks the property, the
 * interpolation and the keys, then gives either a usable curve or nothing plus one log line that
 * starts with the caller's label. Evaluate returns four components whatever the property is, so
 * scalars, vectors, colours and rotations can share one table of cases. Rotations get a test of
 * their own, because two opposite sets of components can mean the same rotation.
 */
#include "engine/anim/ClipCurve.h"

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "support/MathAssertions.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <string>
#include <vector>

namespace {

ClipCurve Parse(const std::string& json)
{
    std::optional<ClipCurve> curve = ClipCurve::FromJson(nlohmann::ordered_json::parse(json), "test");
    EXPECT_TRUE(curve) << json;
    return curve.value_or(ClipCurve("", EAnimatedProperty::BlendShape, "none", EInterpolation::Linear, {}));
}

// Keys store a rotation as x, y, z, w, but the Quaternion constructor takes w first, so a plain
// copy in order would mix up the components.
Quaternion AsRotation(Vector4 v) { return Quaternion(v.w, v.x, v.y, v.z); }

}  // namespace

TEST(ClipCurve, InterpolatesEachKindBetweenKeys)
{
    struct Case {
        std::string what, curve;
        float time;
        // Components the property does not use are expected to be 0.
        Vector4 expected;
    };
    // Each key is a time followed by its values. Between flat ends, hermite at t = 0.25 gives 3t²
    // - 2t³ = 0.15625, times 10 = 1.5625. With three keys the inner slope is (10 - 0) / (2 - 0) =
    // 5 while the end slope stays 0: at t = 0.5 the values give 2.5 and the slope takes off 0.125
    // * 5, leaving 1.875. The active case names no interpolation and still holds its left key.
    const std::vector<Case> cases{
        {"linear, a quarter in", R"({"property": "localPosition", "keys": [[0, 0, 0, 0], [1, 10, 20, 30]]})", 0.25f, {2.5f, 5.0f, 7.5f, 0.0f}},
        {"linear, before the first key", R"({"property": "localScale", "keys": [[1, 2, 2, 2], [2, 4, 4, 4]]})", 0.0f, {2.0f, 2.0f, 2.0f, 0.0f}},
        {"linear, after the last key", R"({"property": "localScale", "keys": [[1, 2, 2, 2], [2, 4, 4, 4]]})", 5.0f, {4.0f, 4.0f, 4.0f, 0.0f}},
        {"linear, three keys, second segment", R"({"property": "graphic.alpha", "keys": [[0, 0], [1, 1], [3, 0]]})", 2.0f, {0.5f, 0.0f, 0.0f, 0.0f}},
        {"step holds the left key", R"({"property": "blendShape.Happy", "interp": "step", "keys": [[0, 0], [1, 50], [2, 100]]})", 1.99f, {50.0f, 0.0f, 0.0f, 0.0f}},
        {"step takes a key on its time", R"({"property": "blendShape.Happy", "interp": "step", "keys": [[0, 0], [1, 50]]})", 1.0f, {50.0f, 0.0f, 0.0f, 0.0f}},
        {"hermite eases out of flat ends", R"({"property": "graphic.alpha", "interp": "hermite", "keys": [[0, 0], [1, 10]]})", 0.25f, {1.5625f, 0.0f, 0.0f, 0.0f}},
        {"hermite passes the middle of a flat pair", R"({"property": "graphic.alpha", "interp": "hermite", "keys": [[0, 0], [1, 10]]})", 0.5f, {5.0f, 0.0f, 0.0f, 0.0f}},
        {"hermite inner key takes its neighbours' slope", R"({"property": "graphic.alpha", "interp": "hermite", "keys": [[0, 0], [1, 5], [2, 10]]})", 0.5f, {1.875f, 0.0f, 0.0f, 0.0f}},
        {"active is never fractional", R"({"property": "active", "keys": [[0, 1], [1, 0]]})", 0.9f, {1.0f, 0.0f, 0.0f, 0.0f}},
        {"colour channels", R"({"property": "graphic.color", "keys": [[0, 1, 0, 0, 1], [2, 0, 1, 0, 0]]})", 0.5f, {0.75f, 0.25f, 0.0f, 0.75f}},
        {"anchored position", R"({"property": "anchoredPosition", "keys": [[0, 0, 100], [1, 50, 0]]})", 0.5f, {25.0f, 50.0f, 0.0f, 0.0f}},
        {"keys out of order are sorted", R"({"property": "localEuler", "keys": [[1, 90, 0, 0], [0, 0, 0, 0]]})", 0.5f, {45.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector4 value = Parse(c.curve).Evaluate(c.time);
        // Compares all four components, so a stray value in an unused one fails the case too.
        EXPECT_TRUE(glm::all(glm::epsilonEqual(value, c.expected, 1e-4f)))
            << c.what << ": got (" << value.x << ", " << value.y << ", " << value.z << ", " << value.w << ")";
    }
}

TEST(ClipCurve, RotationsBlendTheShortWayWhicheverSignTheKeysHave)
{
    const Quaternion quarter = Quat::Euler(0.0f, 90.0f, 0.0f);
    // Negating all four components leaves the rotation the same but puts it on the far side from
    // the identity key: their dot product is about -0.71. Blending without a sign check would turn
    // 270 degrees the other way.
    const Quaternion flipped{-quarter.w, -quarter.x, -quarter.y, -quarter.z};
    // std::to_string writes six decimals, so the key is slightly rounded; the comparisons below
    // allow 1e-3.
    const std::string json = R"({"property": "localRotation", "keys": [[0, 0, 0, 0, 1], [1, )" + std::to_string(flipped.x) +
                             ", " + std::to_string(flipped.y) + ", " + std::to_string(flipped.z) + ", " +
                             std::to_string(flipped.w) + "]]}";
    const ClipCurve curve = Parse(json);
    EXPECT_TRUE(SameRotation(AsRotation(curve.Evaluate(0.5f)), Quat::Euler(0.0f, 45.0f, 0.0f), 1e-3f));
    // Blending components alone would shrink the result, to a length of about 0.94 at 0.3 of a
    // quarter turn, so this fails if the sample is not normalised.
    EXPECT_NEAR(glm::length(curve.Evaluate(0.3f)), 1.0f, 1e-5f) << "sampled rotations are unit quaternions";
    EXPECT_TRUE(SameRotation(AsRotation(curve.Evaluate(1.0f)), quarter, 1e-3f));
}

TEST(ClipCurve, RefusesCurvesItCannotUse)
{
    struct Case {
        std::string what, curve;
    };
    // Every text is valid JSON, so the refusal comes from FromJson and not from the parser. The
    // localPosition key has three numbers where a time and x, y, z need four.
    const std::vector<Case> cases{
        {"unknown property", R"({"property": "localSkew", "keys": [[0, 1]]})"},
        {"blend shape without a name", R"({"property": "blendShape.", "keys": [[0, 1]]})"},
        {"unknown interpolation", R"({"property": "active", "interp": "cubic", "keys": [[0, 1]]})"},
        {"no keys", R"({"property": "active", "keys": []})"},
        {"a key too short for its property", R"({"property": "localPosition", "keys": [[0, 1, 2]]})"},
        {"a key that is not numbers", R"({"property": "active", "keys": [[0, "on"]]})"},
        {"not an object", R"([1, 2, 3])"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the count of 1 from including earlier refusals.
        LogCapture log;
        EXPECT_FALSE(ClipCurve::FromJson(nlohmann::ordered_json::parse(c.curve), "Clip->Test: curve 0")) << c.what;
        EXPECT_EQ(log.CountContaining("Clip->Test: curve 0: "), 1) << c.what << "\n" << log.Dump();
    }
}
