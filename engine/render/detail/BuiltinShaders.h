#pragma once
#include "engine/render/detail/ShaderProgram.h"

#include <memory>

namespace engine::detail {

// The engine's programs, compiled once per context.
//  Lit:   Lambert from one directional light plus ambient; vertex colour x "_Color" x "_MainTex";
//         a bound "_Mask" discards texels whose mask alpha is below one half (hidden skin).
//  Unlit: vertex colour x "_Color" x "_MainTex"; UI and sprites use it with blending.
class BuiltinShaders {
public:
    // Null when any program fails to compile (logged by ShaderProgram).
    static std::unique_ptr<BuiltinShaders> Create();

    [[nodiscard]] const ShaderProgram& Lit() const { return *m_lit; }
    [[nodiscard]] const ShaderProgram& Unlit() const { return *m_unlit; }

private:
    BuiltinShaders(std::unique_ptr<ShaderProgram> lit, std::unique_ptr<ShaderProgram> unlit);

    std::unique_ptr<ShaderProgram> m_lit;
    std::unique_ptr<ShaderProgram> m_unlit;
};

}  // namespace engine::detail
