#include "engine/math/Mat4.h"

#include "engine/math/Quat.h"
#include "support/MathAssertions.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <gtest/gtest.h>

TEST(Mat4, TrsScalesThenRotatesThenTranslates)
{
    const Matrix4x4 m = Mat4::TRS({1.0f, 2.0f, 3.0f}, Quat::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyPoint3x4(m, Vec3::Forward), {3.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyPoint(m, Vec3::Forward), {3.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyVector(m, Vec3::Forward), {2.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(m[3][0], 1.0f);  // translation in the last column: element (row 0, column 3)
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyPoint(Mat4::Inverse(m), {3.0f, 2.0f, 3.0f}), Vec3::Forward));
}

TEST(Mat4, MultiplyPointDividesByW)
{
    const Matrix4x4 projection = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
    // A point on the near plane straight ahead in view space (looking down -Z) lands at clip depth -1.
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyPoint(projection, {0.5f, 0.0f, -1.0f}), {0.5f, 0.0f, -1.0f}));
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyPoint(projection, {0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(VectorsNear(Mat4::MultiplyPoint3x4(projection, {0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f}));
    Matrix4x4 flat = Mat4::Identity;
    flat[3][3] = 0.0f;
    EXPECT_TRUE(VectorsNear(Mat4::MultiplyPoint(flat, {1.0f, 2.0f, 3.0f}), {1.0f, 2.0f, 3.0f}));  // w 0: no divide
}
