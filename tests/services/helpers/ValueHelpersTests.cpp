/*
 * Checks helpers that turn values into other values: rank texts, weighted picks, colours, dates,
 * number parsing and shuffles, with a few camera and scene lookups. Expected results are mostly
 * fixed tables of input and output. Random helpers are seeded and then judged by how often each
 * result comes up, within a tolerance. Tests that need the engine's clock, log or objects create a
 * TestWorld first.
 */
#include "TestWorld.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "services/helpers/ToolUnit.h"
#include "services/helpers/Util.h"
#include "services/helpers/VantelTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>

TEST(VantelTool, RankSuffixUsesThForElevenToTwentyOnly)
{
    struct Case {
        int n;
        const char* text;
    };
    // The range 11 to 20 is matched against the whole number, not its last two digits. So 12 gives
    // "12th", while 112 lies outside the range and goes by its last digit, 2.
    for (const Case& c : std::vector<Case>{{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"},
                                           {13, "13th"}, {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                                           {111, "111st"}, {112, "112nd"}, {113, "113rd"}, {0, "0th"}}) {
        EXPECT_EQ(VantelTool::RankSuffix(c.n), c.text);
    }
}

TEST(VantelTool, RandomByWeightPicksByShare)
{
    TestWorld world;
    // A fixed seed makes the counts below the same on each run.
    Random::InitState(7);
    for (int i = 0; i < 50; ++i) {
        // An entry of weight 0 is never picked, so only index 2 is left.
        EXPECT_EQ(VantelTool::RandomByWeight({0, 0, 5}), 2);
    }
    // With no entries or no weight at all the result is 0, which looks the same as picking the
    // first entry. Callers that care have to check the weights themselves.
    EXPECT_EQ(VantelTool::RandomByWeight({}), 0);
    EXPECT_EQ(VantelTool::RandomByWeight({0, 0}), 0);
    int ones = 0;
    for (int i = 0; i < 4000; ++i) {
        ones += VantelTool::RandomByWeight({1, 3}) == 1 ? 1 : 0;
    }
    // Index 1 holds 3 of the 4 parts, so 0.75 is expected. Over 4000 draws the usual spread is
    // about 0.007, so 0.03 allows for chance but not for a wrong share.
    EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
}

TEST(VantelTool, ColourConversionsRoundHalvesToEven)
{
    // The inputs scale to 0.5 and 1.5, both exactly between two whole numbers. Rounding to even
    // gives 0 and 2, where rounding halves up would give 1 and 2.
    const Color rounded = VantelTool::Color1To255({0.5f / 255.f, 1.5f / 255.f, 1.f, 0.f});
    EXPECT_FLOAT_EQ(rounded.r, 0.f);
    EXPECT_FLOAT_EQ(rounded.g, 2.f);
    EXPECT_FLOAT_EQ(rounded.b, 255.f);
    // The alphas here are 1 and 0 and the colours still count as equal, so ColorEqual compares
    // red, green and blue alone. 51 / 255 is 0.2.
    EXPECT_TRUE(VantelTool::ColorEqual(VantelTool::Color255To1({255.f, 51.f, 0.f, 255.f}), {1.f, 0.2f, 0.f, 0.f}));
    // These two lines bracket the tolerance: a difference of 0.003 is accepted and 0.005 is not.
    EXPECT_TRUE(VantelTool::ColorEqual({0.5f, 0.5f, 0.5f, 1.f}, {0.503f, 0.497f, 0.5f, 0.f}));
    EXPECT_FALSE(VantelTool::ColorEqual({0.5f, 0.5f, 0.5f, 1.f}, {0.505f, 0.5f, 0.5f, 1.f}));
    // Two hex digits per channel: d9 is 217, 5c is 92 and ff is 255. Text that cannot be read
    // gives white, and six digits leave alpha at 1.
    EXPECT_TRUE(VantelTool::ColorEqual(VantelTool::StringToColor("d95cff"), {217.f / 255.f, 92.f / 255.f, 1.f, 1.f}));
    EXPECT_EQ(VantelTool::StringToColor(""), Color::White);
    EXPECT_EQ(VantelTool::StringToColor("not a colour"), Color::White);
    EXPECT_EQ(VantelTool::ColorToString({1.f, 0.f, 0.f, 1.f}), "FF0000FF");
}

TEST(VantelTool, SmallTextHelpers)
{
    EXPECT_EQ(VantelTool::Vector3ToString({1.f, 2.5f, -3.f}), "(1, 2.5, -3)");
    EXPECT_FALSE(VantelTool::GetKeyDown(27));
    const auto object = nlohmann::ordered_json::parse(R"({"a": 1})");
    const auto list = nlohmann::ordered_json::parse("[1]");
    EXPECT_TRUE(VantelTool::JSContainsKey(&object, "a"));
    EXPECT_FALSE(VantelTool::JSContainsKey(&object, "b"));
    // An array has no keys and a null pointer has no value, and both answer false instead of
    // throwing.
    EXPECT_FALSE(VantelTool::JSContainsKey(&list, "a"));
    EXPECT_FALSE(VantelTool::JSContainsKey(nullptr, "a"));
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so 124 and 5 mean June 2024. The text form
    // writes numbers without leading zeros.
    date.tm_year = 124;
    date.tm_mon = 5;
    date.tm_mday = 1;
    date.tm_hour = 9;
    date.tm_min = 5;
    date.tm_sec = 7;
    EXPECT_EQ(VantelTool::DateToStirng(date), "2024年6月1日9时5分7秒");
    // Goes to a time stamp, to text and back. The two conversions have to treat the time zone
    // alike, or the hour would shift.
    const std::tm back = VantelTool::StringConverToDateTime(std::to_string(VantelTool::ConvertDateTime(date)));
    EXPECT_EQ(VantelTool::DateToStirng(back), "2024年6月1日9时5分7秒");
}

TEST(VantelTool, TimeStampsCountSecondsOfTheEngineClock)
{
    TestWorld world;
    const std::int64_t before = VantelTool::GetTime();
    EXPECT_EQ(before, 1717243200) << "the headless clock starts at 2024-06-01T12:00:00Z";
    // The argument is in hours: 1.0 moves the clock by 3600 seconds. RecordCurTime returns the
    // stamp as text.
    world.Clock().AdvanceUtc(1.0);
    EXPECT_EQ(VantelTool::RecordCurTime(), std::to_string(before + 3600));
}

TEST(VantelTool, SceneSizeIsWhatTheCameraSeesAtADepth)
{
    TestWorld world;
    GameObject& eye = GameObject::Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetAspect(0.5f);
    const Vector2 size = VantelTool::GetSceneSize(&camera, 10.f);
    // The visible height at depth d is 2 x d x tan(half the view angle). At depth 10 the value
    // 11.547 matches a half angle of 30 degrees, and the width is that height times the aspect of
    // 0.5.
    EXPECT_NEAR(size.y, 11.547005f, 1e-4f);
    EXPECT_NEAR(size.x, 5.7735027f, 1e-4f);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3.f);
    // An orthographic size is half the height, so 3 gives a height of 6 and a width of 6 x 0.5 =
    // 3. The depth no longer matters.
    EXPECT_EQ(VantelTool::GetSceneSize(&camera, 10.f), Vector2(3.f, 6.f));
}

TEST(ToolUnit, RandomSortIsAnUnbiasedPermutation)
{
    TestWorld world;
    Random::InitState(3);
    const std::vector<int> list{1, 2, 3, 4, 5};
    int firstStaysFirst = 0;
    int pairKeptInOrder = 0;
    constexpr int Trials = 3000;
    for (int i = 0; i < Trials; ++i) {
        std::vector<int> shuffled = ToolUnit::RandomSort(list);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin()));
        // In a fair shuffle the value 1 stays in front in one run of five, and a pair keeps its
        // order in one of two. Shuffles that favour some orders can still return valid
        // permutations, so the shares are counted as well.
        firstStaysFirst += shuffled.front() == 1 ? 1 : 0;
        pairKeptInOrder += ToolUnit::RandomSort(std::vector<int>{1, 2}).front() == 1 ? 1 : 0;
    }
    EXPECT_NEAR(firstStaysFirst / static_cast<double>(Trials), 0.2, 0.03) << "every place is as likely";
    EXPECT_NEAR(pairKeptInOrder / static_cast<double>(Trials), 0.5, 0.03) << "a pair is not always reversed";
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5})) << "a new list; the old one stays";
}

TEST(ToolUnit, DecodeTimeReadsExactlyTheFormatsLayout)
{
    TestWorld world;
    struct Expected {
        int year, month, day, hour, minute, second, weekday;
    };
    struct Case {
        const char* text;
        const char* format;
        // Empty means that the text has to be refused for this format.
        std::optional<Expected> date;
    };
    // Some accepted rows rest on defaults: "12:00 AM" has no date and becomes 1 January of year 1
    // at hour 0, and the year 24 is read as 2024. The fraction .123 is read but has no place in
    // std::tm. Quoted or backslashed letters in a format must appear in the text as they are.
    // Weekdays count from Sunday as 0, so 29 February 2024, a Thursday, is 4.
    const std::vector<Case> cases{
        {"2024-02-29 18:05:09", "yyyy-MM-dd HH:mm:ss", Expected{2024, 2, 29, 18, 5, 9, 4}},
        {"7/4/24 9:30 PM", "M/d/yy h:mm tt", Expected{2024, 7, 4, 21, 30, 0, 4}},
        {"12:00 AM", "hh:mm tt", Expected{1, 1, 1, 0, 0, 0, 1}},
        {"20240101T000000.123", "yyyyMMdd'T'HHmmss.fff", Expected{2024, 1, 1, 0, 0, 0, 1}},
        {"at 2023-12-31", "\\a\\t yyyy-MM-dd", Expected{2023, 12, 31, 0, 0, 0, 0}},
        {"2023-02-29 00:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},  // no 29 February that year
        {"2024-2-29 00:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},   // two digits asked for
        {"2024-02-29 24:00:00", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"2024-02-29 18:05:09 ", "yyyy-MM-dd HH:mm:ss", std::nullopt},  // nothing may follow
        {"2024-02-29", "yyyy-MM-dd HH:mm:ss", std::nullopt},
        {"", "yyyy", std::nullopt},
        {"Feb 2024", "MMM yyyy", std::nullopt},  // month names are not read
    };
    for (const Case& c : cases) {
        const std::optional<std::tm> date = ToolUnit::DecodeTime(c.text, c.format);
        // Stops the test on a mismatch. Beyond this point a decoded date also means an expected
        // one, which makes reading c.date below valid.
        ASSERT_EQ(date.has_value(), c.date.has_value()) << c.text << " as " << c.format;
        if (!date) {
            EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, std::string("ToolUnit->DecodeTime: \"") + c.text + "\""));
            continue;
        }
        const Expected& e = *c.date;
        // Undoes the offsets of std::tm, which hold for early years too: year 1 is stored as
        // -1899.
        EXPECT_EQ(date->tm_year + 1900, e.year) << c.text;
        EXPECT_EQ(date->tm_mon + 1, e.month) << c.text;
        EXPECT_EQ(date->tm_mday, e.day) << c.text;
        EXPECT_EQ(date->tm_hour, e.hour) << c.text;
        EXPECT_EQ(date->tm_min, e.minute) << c.text;
        EXPECT_EQ(date->tm_sec, e.second) << c.text;
        EXPECT_EQ(date->tm_wday, e.weekday) << c.text;
    }
}

TEST(Util, ParsesNumbersWithPlusSigns)
{
    TestWorld world;
    EXPECT_EQ(Util::ParseToMinInt2("+12"), 12);
    // A plus sign may stand before or after the digits, and spaces around them are ignored.
    EXPECT_EQ(Util::ParseToMinInt2(" 3+ "), 3);
    EXPECT_EQ(Util::ParseToMinInt2("-4"), -4);
    // Text that is no number gives 0 and an error line, so the log is what tells it from a real
    // "0".
    EXPECT_EQ(Util::ParseToMinInt2("abc"), 0);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Util->ParseToMinInt2: \"abc\" is not a number"));
    EXPECT_EQ(Util::ConvertStringToInt32("42"), 42);
    // The whole text has to be a number: the leading 4 is not taken on its own.
    EXPECT_EQ(Util::ConvertStringToInt32("4x2"), 0);
}

TEST(Util, FindsActiveObjects)
{
    TestWorld world;
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = GameObject::Create("Hidden", &root.GetTransform());
    GameObject& shown = GameObject::Create("Shown", &root.GetTransform());
    hidden.SetActive(false);
    // Hidden comes first among the children, so the search has to pass over it to reach Shown.
    EXPECT_EQ(Util::GetActiveGameObject(root.GetTransform()), &shown);
    GameObject& underHidden = GameObject::Create("UnderHidden", &hidden.GetTransform());
    GameObject& underShown = GameObject::Create("UnderShown", &shown.GetTransform());
    // UnderHidden is switched on itself but sits below an inactive object. It is skipped, so what
    // counts is being active in the whole tree and not the object's own flag.
    EXPECT_EQ(Util::GetActiveGameObject(std::vector<GameObject*>{&underHidden, &underShown}), &underShown);
    // Five transforms: the root itself, its two children and their two children. Those on or below
    // the inactive object are counted too.
    EXPECT_EQ(Util::GetT<Transform>(root).size(), 5u);
}
