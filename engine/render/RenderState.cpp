/*
 * Stores the inverted-culling switch as one process-wide flag, off by default.
 */
#include "engine/render/RenderState.h"

namespace {
bool g_invertCulling = false;
}

void RenderState::SetInvertCulling(bool invert) { g_invertCulling = invert; }
bool RenderState::GetInvertCulling() { return g_invertCulling; }
