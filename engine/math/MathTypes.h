#pragma once
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>

// The engine's maths types are glm's. Matrices are column-major: element (row r, column c) of a
// Matrix4x4 m is m[c][r]. The world is left-handed (+X right, +Y up, +Z forward); Quat.h explains
// why that needs no sign changes in the maths.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;
