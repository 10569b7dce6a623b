#include "sdk/ik/BipedIk.h"

#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "ik/TestBiped.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

// One full-body solve of a dancer: pelvis constraint plus the four limbs reaching bent goals. Each
// iteration first puts the limbs back into their animated pose (eight local rotations), as the
// animation does every frame, so every solve starts from the same bent pose.
static void BM_BipedIk_SolveFourLimbs(benchmark::State& state)
{
    TestWorld world;
    TestBiped biped = TestBiped::Create();
    BipedIk& ik = *biped.ik;
    Transform& pelvisTarget = GameObject::Create("PelvisTarget").GetTransform();
    pelvisTarget.SetPosition(biped.bones.pelvis->GetPosition() + Vector3(0.02f, -0.05f, 0.f));
    ik.SetPelvisTarget(pelvisTarget);
    ik.SetPelvisPositionWeight(1.f);
    ik.SetPelvisRotationWeight(1.f);
    const std::array<std::pair<EIkLimb, Vector3>, 4> goals{{{EIkLimb::LeftFoot, {-0.2f, 0.3f, 0.25f}},
                                                              {EIkLimb::RightFoot, {0.3f, 0.2f, -0.2f}},
                                                              {EIkLimb::LeftHand, {-0.45f, 1.6f, 0.1f}},
                                                              {EIkLimb::RightHand, {0.3f, 1.2f, 0.3f}}}};
    std::vector<std::pair<Transform*, Quaternion>> animatedPose;
    for (const auto& [limb, goal] : goals) {
        ik.SetGoalPosition(limb, goal);
        ik.SetPositionWeight(limb, 1.f);
        const IkLimbBones& bones = ik.GetLimbBones(limb);
        for (Transform* bone : {bones.upper.Get(), bones.lower.Get()})
            animatedPose.emplace_back(bone, bone->GetLocalRotation());
    }
    for (auto _ : state) {
        for (const auto& [bone, rotation] : animatedPose)
            bone->SetLocalRotation(rotation);
        ik.Solve();
        benchmark::DoNotOptimize(biped.bones.leftLeg.end->GetPosition());
    }
}
BENCHMARK(BM_BipedIk_SolveFourLimbs);
