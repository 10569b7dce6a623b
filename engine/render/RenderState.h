#pragma once

// Render state that game code may switch around a draw. Inverted culling keeps a mirrored
// camera's faces the right way round: a reflection turns every triangle's winding over.
class RenderState {
public:
    static void SetInvertCulling(bool invert);
    [[nodiscard]] static bool GetInvertCulling();
};
