/*
 * Keeps the quality settings in one process-wide state that the setters and getters share; the
 * vertical sync count is also passed on to the current render device.
 */
#include "engine/render/Quality.h"

#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace {

struct QualityState {
    int level = 3;
    float shadowDistance = 40.f;
    int pixelLightCount = 4;
    int vSyncCount = 1;
};

QualityState& State()
{
    static QualityState state;
    return state;
}

}  // namespace

// With six levels, 9 is stored as 5 and -2 as 0.
void Quality::SetLevel(int level) { State().level = std::clamp(level, 0, LevelCount - 1); }
int Quality::GetLevel() { return State().level; }
void Quality::SetShadowDistance(float distance) { State().shadowDistance = distance; }
float Quality::GetShadowDistance() { return State().shadowDistance; }
void Quality::SetPixelLightCount(int count) { State().pixelLightCount = count; }
int Quality::GetPixelLightCount() { return State().pixelLightCount; }

void Quality::SetVSyncCount(int count)
{
    State().vSyncCount = count;
    // Without a device the count is only stored.
    if (RenderDevice* device = RenderDevice::Current()) {
        device->SetVSync(count != 0);
    }
}

int Quality::GetVSyncCount() { return State().vSyncCount; }
