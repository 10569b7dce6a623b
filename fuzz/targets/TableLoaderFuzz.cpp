// A design table read as each kind of table the game loads, then the level table cut into stages
// and looked up far beyond its end.
#include "FuzzTarget.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "flow/LevelFunnelStageBuilder.h"
#include "services/config/DailyRewardData.h"
#include "services/config/DressSceneUpgrade.h"
#include "services/config/Items.h"
#include "services/config/LeadboardUserName.h"
#include "services/config/LevelFunnels.h"
#include "services/config/Ranking.h"
#include "services/config/RewardPoolData.h"
#include "services/config/StorylineText.h"

namespace {

// Each call starts from a default-constructed table, so nothing read for one kind carries over to
// the next.
template<class Table>
Table Read(const nlohmann::ordered_json& json)
{
    Table table;
    ReadJson(json, table);
    return table;
}

void CutIntoStages(const LevelFunnels& table)
{
    // The poster lookup answers None for every call, so the stages can be built without any poster
    // data.
    const LevelFunnelStageBuilder builder(table._datas, [](int, int) { return PosterType::None; });
    auto stages = builder.InitStages();
    (void)builder.CheckTable(stages);
    // The loop below calls stages.back(), so it is reached only once the normal stages have been
    // generated.
    if (!builder.GenerateNormalLevelStage(stages)) {
        return;
    }
    // Only levels past the last stage's end take the looping path: if that end is 500, level 1 is
    // skipped and the other three are looked up. The last value is the largest 32-bit int, which
    // would expose overflow in the index arithmetic.
    for (const int level : {1, 1000, 100'000'000, 2'147'483'647}) {
        if (level > stages.back().m_end) {
            (void)builder.LoopStage(stages, LevelFunnelStageBuilder::LoopStageIndexOf(stages, level));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // This target makes no FuzzWorld, so it has to silence the console itself.
    Log::SetConsoleEnabled(false);
    std::string error;
    const auto json = BoundedJson::Parse(AsText(data, size), error);
    // Refused text and a top level that is not an object are ordinary outcomes, not failures.
    if (!json || !json->is_object()) {
        return 0;
    }
    // The same object goes to every reader, whichever table it resembles, so each one also meets
    // missing and foreign fields.
    CutIntoStages(Read<LevelFunnels>(*json));
    (void)Read<Items>(*json);
    (void)Read<Ranking>(*json);
    (void)Read<DailyRewardData>(*json);
    (void)Read<DressSceneUpgrade>(*json);
    (void)Read<LeadboardUserName>(*json);
    (void)Read<RewardPoolData>(*json);
    (void)Read<StorylineText>(*json);
    return 0;
}
