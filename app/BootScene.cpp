/*
 * Builds a scene with one object whose component logs about once a second, then adds the preview
 * stage to the same context.
 */
#include "app/BootScene.h"

#include "app/PreviewStage.h"
#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {
// Reports once a second that frames are running.
class Heartbeat : public Component {
public:
    void Start() override { Log::Info("Boot->Start: the game is alive"); }
    void Update() override
    {
        m_elapsed += Time::DeltaTime();
        if (m_elapsed >= 1.f) {
            // Taking off one second keeps the remainder: 1.02 becomes 0.02, so the reports don't
            // drift.
            m_elapsed -= 1.f;
            Log::Verbose("Boot->Update: frame " + std::to_string(Time::FrameCount()));
        }
    }

private:
    float m_elapsed = 0.f;
};
}  // namespace

void BuildBootScene(BuildContext& context)
{
    context.Create("Boot").AddComponent<Heartbeat>();
    BuildPreviewStage(context);
}
