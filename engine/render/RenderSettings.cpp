/*
 * Stores the ambient light as one process-wide colour, bluish grey until set.
 */
#include "engine/render/RenderSettings.h"

namespace {
Color g_ambient(0.35f, 0.35f, 0.4f, 1.f);
}

Color RenderSettings::GetAmbientLight() { return g_ambient; }

void RenderSettings::SetAmbientLight(const Color& color) { g_ambient = color; }
