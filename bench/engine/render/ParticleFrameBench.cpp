// 2,000 live particles (camera-facing, textured, additive, 7 to 16 pixels across, overlapping in a
// sphere of sparks) simulated and drawn in a 720 x 1280
// frame, against the empty frame (the frame loop, a clear and the read-back) on the same device in
// the same run. The particle frame should cost at most one and a half times the empty one:
// "ratio_to_empty" says.
#include "RenderBenchWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int LiveParticles = 2000;
constexpr float Lifetime = 2.f;

// A perspective camera 10 in front of a looping sphere of sparks that keeps 2,000 alive.
struct ParticleScene {
    ParticleScene()
    {
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.GetTransform().SetPosition(Vector3(0.f, 0.f, -10.f));
        cameraObject.AddComponent<Camera>();
        camera = Handle<GameObject>(cameraObject);

        GameObject& sparksObject = GameObject::Create("Sparks");
        ParticleSystem& system = sparksObject.AddComponent<ParticleSystem>();
        ParticleSystem::MainModule& main = system.Main();
        main.maxParticles = LiveParticles;
        main.startLifetime = {Lifetime, Lifetime};
        main.startSpeed = {0.3f, 1.2f};
        main.startSize = {0.06f, 0.14f};   // 7 to 16 pixels across, as the game's sparkles
        main.startRotation = {0.f, 360.f};
        main.startColor = Color(1.f, 0.85f, 0.4f, 1.f);
        main.startColorMax = Color(1.f, 0.4f, 0.7f, 1.f);
        main.simulationSpace = EParticleSimulationSpace::World;
        system.Emission().rateOverTime = 1.5f * static_cast<float>(LiveParticles) / Lifetime;  // kept at the cap
        system.Shape().shape = EParticleShape::Sphere;
        system.Shape().radius = 3.f;
        system.ColorOverLifetime().enabled = true;
        system.ColorOverLifetime().color = Gradient({}, {GradientAlphaKey{1.f, 0.f}, GradientAlphaKey{0.f, 1.f}});
        sparksObject.GetComponent<ParticleSystemRenderer>()->SetLook(Resources::Load<Texture2D>("Particles/soft_dot"), true);
        sparks = Handle<ParticleSystem>(system);
    }
    Handle<GameObject> camera;
    Handle<ParticleSystem> sparks;
};

}  // namespace

static void BM_ParticleFrame(benchmark::State& state)
{
    const auto owned = RenderingWorld(state);
    if (!owned) {
        return;
    }
    TestWorld& world = *owned;
    ParticleScene scene;
    world.StepSeconds(Lifetime * 1.5f);   // full: every particle of the cap alive
    if (scene.sparks->GetParticleCount() != LiveParticles) {
        state.SkipWithError("the sparks did not reach 2,000 live particles");
        return;
    }
    // The empty frame on the same device, measured just before: no camera, nothing simulated.
    scene.camera->SetActive(false);
    scene.sparks->GetGameObject().SetActive(false);
    MillisecondsPerFrame(world, 20, true);
    const double empty = MillisecondsPerFrame(world, 60, true);
    scene.camera->SetActive(true);
    scene.sparks->GetGameObject().SetActive(true);
    world.StepSeconds(Lifetime * 1.5f);
    MillisecondsPerFrame(world, 20, true);   // warm the uploads

    int least = LiveParticles;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.Step();
        least = std::min(least, scene.sparks->GetParticleCount());
        benchmark::DoNotOptimize(world.RenderScreen());
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double frame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["empty_ms"] = empty;
    state.counters["ratio_to_empty"] = frame / empty;
    state.counters["least_live"] = least;
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMillisecond);
