#pragma once
#include "engine/render/detail/ShaderProgram.h"

#include <memory>

namespace engine::detail {

// The engine's programs, compiled once per context.
//  Lit:   Lambert from one directional light plus ambient; vertex colour x "_Color" x "_MainTex";
//         a bound "_Mask" discards texels whose mask alpha is below one half (hidden skin).
//  Unlit: vertex colour x "_Color" x "_MainTex"; UI and sprites use it with blending.
//  Mirror: vertex colour x "_Color" x "_Ref" sampled at the fragment's own screen position.
class BuiltinShaders {
public:
    // Null when any program fails to compile (logged by ShaderProgram).
    static std::unique_ptr<BuiltinShaders> Create();

    [[nodiscard]] const ShaderProgram& Lit() const { return *m_lit; }
    [[nodiscard]] const ShaderProgram& Unlit() const { return *m_unlit; }
    [[nodiscard]] const ShaderProgram& Mirror() const { return *m_mirror; }

private:
    BuiltinShaders(std::unique_ptr<ShaderProgram> lit, std::unique_ptr<ShaderProgram> unlit, std::unique_ptr<ShaderProgram> mirror);

    std::unique_ptr<ShaderProgram> m_lit;
    std::unique_ptr<ShaderProgram> m_unlit;
    std::unique_ptr<ShaderProgram> m_mirror;
};

}  // namespace engine::detail
