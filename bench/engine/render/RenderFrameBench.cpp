// A 720 x 1280 frame with the capsule dancer (the game's model, 35 parts) and fifty labelled
// interface quads, against an empty frame (clear and read back) on the same device in the same
// run. The dancer frame should cost at most three times the empty one: "ratio_to_empty" says.
#include "RenderBenchWorld.h"
#include "TestWorld.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderers.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

// Fifty buttons: a tinted panel and its label each, as a menu screen draws them.
class LabelledButtons : public ICanvasRenderer {
public:
    LabelledButtons() : m_font(Font::Default()) {}
    void RenderCanvases(UiDrawList& list) override
    {
        for (int i = 0; i < 50; ++i) {
            const float x = 20.f + static_cast<float>(i % 5) * 140.f;
            const float y = 40.f + static_cast<float>(i / 5) * 120.f;
            list.AddQuad({Vector2(x, y), Vector2(x, y + 90.f), Vector2(x + 120.f, y + 90.f), Vector2(x + 120.f, y)},
                         Rect{0.f, 0.f, 1.f, 1.f}, Color{0.2f, 0.5f, 0.9f, 0.8f}, nullptr);
            const auto label = TextCache::Get(m_font, 24, "Level " + std::to_string(i + 1));
            if (label) {
                const auto w = static_cast<float>(label->GetWidth());
                const auto h = static_cast<float>(label->GetHeight());
                list.AddQuad({Vector2(x + 10.f, y + 30.f), Vector2(x + 10.f, y + 30.f + h), Vector2(x + 10.f + w, y + 30.f + h),
                              Vector2(x + 10.f + w, y + 30.f)},
                             Rect{0.f, 0.f, 1.f, 1.f}, Color::White, label);
            }
        }
    }

private:
    std::shared_ptr<Font> m_font;
};

struct DancerScene {
    DancerScene()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition(Vector3(0.f, 0.95f, 4.2f));
        cameraObject.GetTransform().SetRotation(Quat::Euler(3.f, 180.f, 0.f));
        cameraObject.AddComponent<Camera>().SetFieldOfView(40.f);
        GameObject& sun = GameObject::Create("Light");
        sun.GetTransform().SetForward(Vector3(0.35f, -0.6f, -0.72f));
        sun.AddComponent<Light>();
        ModelLoader::Load("girlModel/girl_model", nullptr);
        camera = Handle<GameObject>(cameraObject);
    }
    Handle<GameObject> camera;
    LabelledButtons buttons;
};

}  // namespace

// Clearing the 720 x 1280 screen and reading it back: the floor every frame pays.
static void BM_RenderEmptyFrame(benchmark::State& state)
{
    const auto owned = RenderingWorld(state);
    if (!owned) {
        return;
    }
    TestWorld& world = *owned;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.RenderScreen());
    }
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMillisecond);

// The dancer (skinned capsules and ellipsoids, lit) and fifty labelled quads, drawn and read back.
static void BM_RenderDancerAndUiFrame(benchmark::State& state)
{
    const auto owned = RenderingWorld(state);
    if (!owned) {
        return;
    }
    TestWorld& world = *owned;
    DancerScene scene;
    // The empty frame on the same device, measured just before: no camera, no canvas.
    scene.camera->SetActive(false);
    MillisecondsPerFrame(world, 20);
    const double empty = MillisecondsPerFrame(world, 60);
    scene.camera->SetActive(true);
    const CanvasRendererRegistration registration = CanvasRenderers::Register(scene.buttons);
    MillisecondsPerFrame(world, 20);   // warm the text cache and the uploads

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.RenderScreen());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double frame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["empty_ms"] = empty;
    state.counters["ratio_to_empty"] = frame / empty;
}
BENCHMARK(BM_RenderDancerAndUiFrame)->Unit(benchmark::kMillisecond);
