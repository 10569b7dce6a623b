#include "dancer/Character.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "game/RigFixture.h"
#include "sdk/ik/BipedIk.h"

#include <benchmark/benchmark.h>

// One frame of the rig's own work on the shipped dancer with all six anchors dragged half-way to
// their goals: each target blends its bone chain and measures its progress, the rig writes the four
// limb goals and sums the match, and the biped IK solves the body.
static void BM_Rig_Frame(benchmark::State& state)
{
    RigFixture rig;
    rig.Girl().m_winType = LevelWinType::Anchor_Position;
    rig.Init();
    Character& girl = rig.Girl();
    IKRootBase* targets[] = {girl.GetPelvisFlag(), girl.GetHeadFlag(), girl.GetLeftFootFlag(), girl.GetRightFootFlag(),
                             girl.GetLeftHandFlag(), girl.GetRightHandFlag()};
    for (IKRootBase* target : targets) {
        rig.MoveTowardsGoal(*target, 0.5f);
    }
    BipedIk& ik = *girl.GetBipedIk();
    for (auto _ : state) {
        for (IKRootBase* target : targets) {
            target->Update();
        }
        girl.Update();
        benchmark::DoNotOptimize(girl.CalculateProgress());
        ik.Solve();
    }
}
BENCHMARK(BM_Rig_Frame);
