/*
 * Holds the GLSL sources of the built-in programs and compiles them as one set. The three programs
 * share a single vertex stage, which passes normal, uv, colour and clip position on, and differ
 * only in their fragment stage. Create either returns a complete set or nothing, which is why the
 * accessors can dereference their pointers without a check.
 */
#include "engine/render/detail/BuiltinShaders.h"

namespace engine::detail {
namespace {

// v_clip repeats gl_Position because a fragment stage cannot read that output. The mirror program
// divides it by w per fragment: x = 1 with w = 2 gives 0.5, which maps to 0.75 across the screen.
constexpr std::string_view CommonVertex = R"(
in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_clip;
void main()
{
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
    v_clip = gl_Position;
}
)";

// The mask test comes first, so a texel with mask alpha 0.49 is dropped and one with 0.5 stays. A
// zero normal skips the normalisation, which would divide by zero, and gets ambient light only.
// Light scales the rgb part alone; alpha stays the product of texture, tint and vertex colour.
constexpr std::string_view LitFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform sampler2D u_mask;
uniform int u_useMask;
uniform vec3 u_ambient;
uniform vec3 u_towardsLight;
uniform vec3 u_lightColor;
out vec4 o_color;
void main()
{
    if (u_useMask != 0 && texture(u_mask, v_uv).a < 0.5) {
        discard;
    }
    vec4 base = texture(u_mainTex, v_uv) * u_color * v_color;
    float lengthSquared = dot(v_normal, v_normal);
    float lambert = lengthSquared > 0.0 ? max(dot(v_normal * inversesqrt(lengthSquared), u_towardsLight), 0.0) : 0.0;
    o_color = vec4(base.rgb * (u_ambient + u_lightColor * lambert), base.a);
}
)";

constexpr std::string_view UnlitFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main()
{
    o_color = texture(u_mainTex, v_uv) * u_color * v_color;
}
)";

// The reflection texture is read where the fragment lands on screen: the mirror's camera saw the
// reflected scene through the same projection, so that screen position is its reflected picture.
constexpr std::string_view MirrorFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_clip;
uniform vec4 u_color;
uniform sampler2D u_mainTex;
out vec4 o_color;
void main()
{
    vec2 screen = v_clip.xy / v_clip.w * 0.5 + 0.5;
    o_color = texture(u_mainTex, screen) * u_color * v_color;
}
)";

}  // namespace

std::unique_ptr<BuiltinShaders> BuiltinShaders::Create()
{
    auto lit = ShaderProgram::Compile("Lit", CommonVertex, LitFragment);
    auto unlit = ShaderProgram::Compile("Unlit", CommonVertex, UnlitFragment);
    auto mirror = ShaderProgram::Compile("Mirror", CommonVertex, MirrorFragment);
    // All three are compiled before this test, so one run logs the errors of each broken program.
    if (!lit || !unlit || !mirror) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<BuiltinShaders>(new BuiltinShaders(std::move(lit), std::move(unlit), std::move(mirror)));
}

BuiltinShaders::BuiltinShaders(std::unique_ptr<ShaderProgram> lit, std::unique_ptr<ShaderProgram> unlit,
                               std::unique_ptr<ShaderProgram> mirror)
    : m_lit(std::move(lit)), m_unlit(std::move(unlit)), m_mirror(std::move(mirror))
{
}

}  // namespace engine::detail
