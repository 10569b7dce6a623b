/*
 * Judges a table of circle scales against the dance configuration loaded from the game's content.
 * The test world gets that content before the configuration is loaded, and each row then goes
 * through the same lookup, which turns a scale into a judgement.
 */
#include "services/config/MiniDanceConfigData.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

// The shipped bands judged at both ends of each: Perfect 0.40..0.44 and 0.46..0.58, Cool
// 0.58..0.78, Miss everywhere else. The scale 0.58 ends one band and starts the next: the first
// band listed holds it.
TEST(MiniDanceJudgement, TheShippedBandsHoldBothTheirEnds)
{
    TestWorldOptions options;
    options.content = GameContent();
    TestWorld world(options);
    const auto config = MiniDanceConfigData::LoadMiniDanceConfigData();
    ASSERT_TRUE(config);
    struct Case {
        float scale;
        EMiniDanceState state;
        const char* why;
    };
    // Small enough to leave a band without crossing the gap to the next: 0.44 + 0.001 gives 0.441,
    // still short of the second Perfect band at 0.46.
    constexpr float Step = 0.001f;
    const std::vector<Case> cases{
        {0.40f - Step, EMiniDanceState::Miss, "below the low Perfect band"},
        {0.40f, EMiniDanceState::Perfect, "low Perfect band, low end"},
        {0.42f, EMiniDanceState::Perfect, "the guide's pause scale"},
        {0.44f, EMiniDanceState::Perfect, "low Perfect band, high end"},
        {0.44f + Step, EMiniDanceState::Miss, "between the Perfect bands"},
        {0.45f, EMiniDanceState::Miss, "a circle that runs out"},
        {0.46f - Step, EMiniDanceState::Miss, "between the Perfect bands"},
        {0.46f, EMiniDanceState::Perfect, "Perfect band, low end"},
        {0.58f, EMiniDanceState::Perfect, "Perfect band's high end, also Cool's low end: the first band wins"},
        {0.58f + Step, EMiniDanceState::Cool, "just into Cool"},
        {0.78f, EMiniDanceState::Cool, "Cool band, high end"},
        {0.78f + Step, EMiniDanceState::Miss, "above Cool"},
        {1.f, EMiniDanceState::Miss, "a tap as the circle appears"},
    };
    for (const Case& c : cases) {
        // An EXPECT rather than an ASSERT, so one wrong edge doesn't hide the others; the message
        // names the scale and the edge it stands for.
        EXPECT_EQ(config->GetDanceStateByRadius(c.scale), c.state) << c.scale << ": " << c.why;
    }
}
