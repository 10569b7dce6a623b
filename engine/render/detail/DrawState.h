#pragma once
#include <optional>

namespace engine::detail {

struct PipelineState {
    bool depthTest = true;
    bool depthWrite = true;
    bool blend = false;         // straight alpha: src * a + dst * (1 - a)
    bool additive = false;      // with blend: src * a + dst (glows)
    bool cullBackFaces = true;
    bool operator==(const PipelineState&) const = default;
};

// The fixed-function state of the one context, set only when it changes. Front faces wind
// clockwise on screen: the world is left-handed and meshes keep cross(b - a, c - a) outward.
class DrawState {
public:
    void Apply(const PipelineState& state);
    // Forget what is cached, after code that set GL state directly.
    void Invalidate() { m_current.reset(); m_invertedCulling.reset(); }

private:
    std::optional<PipelineState> m_current;
    std::optional<bool> m_invertedCulling;
};

}  // namespace engine::detail
