/*
 * Runs short scripts against a test world and checks what they did to the scene, the preferences,
 * the log and the clock. Most tests pass text to Run, which installs a runner and steps the world;
 * small components react to the simulated input and leave traces that script lines or assertions
 * read back. A failed expectation or unreadable line is logged and counted while the script goes
 * on, so tests compare failure counts and messages.
 */
#include "RenderedWorldTest.h"
#include "TestWorld.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/File.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/UiTestElements.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Counts the frames in which Escape went down, which is how the script's "key back" arrives, and
// notes the frame of each focus change, whether gained or lost.
class BackCounter : public Component {
public:
    int backs = 0;
    std::vector<std::int64_t> focusFrames;
    void Update() override { backs += Input::GetKeyDown(EKeyCode::Escape) ? 1 : 0; }
    void OnApplicationFocus(bool) override { focusFrames.push_back(Time::FrameCount()); }
};

// Shows "Popup" under the canvas when its button is clicked.
class PopupOpener : public Component {
public:
    void Start() override
    {
        GetComponent<Button>()->OnClick().AddListener(*this, [this] {
            Log::Info("PopupOpener->Open: opening");
            // Parented beside the button, not under it, so the path is "Canvas/Popup"; the script
            // waits for that one and expects "Canvas/Start/Popup" to be absent.
            MakeBox(*GetTransform().GetParent(), "Popup", {0.f, 0.f}, {10.f, 10.f});
            Prefs::SetInt("OPENED", Prefs::GetInt("OPENED") + 1);
        });
    }
};

class ScriptFixture : public ::testing::Test {
protected:
    TestWorld world;
    Canvas& canvas = MakeTestCanvas("Canvas");

    // Steps until the script finishes or maxFrames is used up, so a long script needs a higher
    // limit. Install takes ownership of the runner; callers get only a reference. The name
    // "test.script" is the prefix of the reported error positions.
    ScriptRunner& Run(const std::string& text, int maxFrames = 200)
    {
        ScriptRunner& runner = ScriptRunner::Install(std::make_unique<ScriptRunner>(text, "test.script"));
        world.StepUntil([&runner] { return runner.IsFinished(); }, maxFrames);
        return runner;
    }
};

// Logs the frame number every frame.
class TickLogger : public Component {
public:
    void Update() override { Log::Info("Counter->Tick: " + std::to_string(Time::FrameCount())); }
};

}  // namespace

TEST(ScriptRunner, SplitsWordsKeepingQuotedSpacesAndDroppingComments)
{
    EXPECT_EQ(ScriptRunner::SplitWords(R"(tapobj "Main Canvas/Base UI/Start"  # the start button)"),
              (std::vector<std::string>{"tapobj", "Main Canvas/Base UI/Start"}));
    // A tab separates words as a space does, and blanks at either end give no empty words.
    EXPECT_EQ(ScriptRunner::SplitWords("  wait\t30 "), (std::vector<std::string>{"wait", "30"}));
    // Inside quotes a # is ordinary text; only an unquoted one starts a comment.
    EXPECT_EQ(ScriptRunner::SplitWords(R"(expect-log "a # b")"), (std::vector<std::string>{"expect-log", "a # b"}));
    EXPECT_TRUE(ScriptRunner::SplitWords("# only a comment").empty());
}

TEST_F(ScriptFixture, TapsObjectsWaitsForThemAndChecksTheOutcome)
{
    // The box is placed so that "tap 200 150" lands on it. That tap and the tapobj by path each
    // click the button once, which brings OPENED to 2.
    Image& start = MakeBox(canvas.GetTransform(), "Start", {100.f, 100.f}, {300.f, 200.f});
    start.GetGameObject().AddComponent<Button>();
    start.GetGameObject().AddComponent<PopupOpener>();
    ScriptRunner& runner = Run(R"(
        # open the popup twice
        tapobj "Canvas/Start"
        waitfor "Canvas/Popup" max 10
        tap 200 150
        expect-pref OPENED 2
        expect-log "PopupOpener->Open"
        expect-absent "Canvas/Start/Popup"
    )");
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_FALSE(runner.Failed()) << world.Log().Dump();
}

TEST_F(ScriptFixture, FailedExpectationsAndBadLinesAreReportedAndTheScriptGoesOn)
{
    Prefs::SetInt("LEVEL", 3);
    ScriptRunner& runner = Run(R"(
        expect-pref LEVEL 4
        expect-pref MISSING 1
        waitfor "Nowhere" max 5
        tapobj "Nowhere"
        jump 3
        wait many
        expect-scene Level
        expect-log "never written"
        expect-absent "Canvas"
        expect-pref LEVEL 3
    )");
    EXPECT_TRUE(runner.IsFinished());
    // Of the ten commands only the last one holds, since LEVEL really is 3; the other nine each
    // count as one failure.
    EXPECT_EQ(runner.FailureCount(), 9);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "ScriptRunner->expect-pref: test.script:2: LEVEL is 3, expected 4"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "ScriptRunner->waitfor: test.script:4: \"Nowhere\" did not appear"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "ScriptRunner->jump: test.script:6: cannot read this line"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "ScriptRunner->expect-absent: test.script:10: \"Canvas\" is still there"));
}

TEST_F(ScriptFixture, AnExpectedLogLineCountsWhenItCameLongBeforeTheCheck)
{
    GameObject::Create("Ticker").AddComponent<TickLogger>();
    // A wait of 600 frames needs more than Run's default limit of 200. The checks come right after
    // the wait, before frame 700, so that line is missing from the log.
    ScriptRunner& runner = Run(R"(
        wait 600
        expect-log "Counter->Tick: 5"
        expect-log "Counter->Tick: 599"
        expect-log "Counter->Tick: 700"
    )", 700);
    EXPECT_TRUE(runner.IsFinished());
    EXPECT_EQ(runner.FailureCount(), 1) << "only the line never written fails";
}

TEST_F(ScriptFixture, WaitsCountFramesAndSeconds)
{
    Run("wait 30\nwait 0.5s");
    // Half a second comes to 30 frames at 60 a second, so the sum is 30 + 30 plus the first frame.
    EXPECT_EQ(Time::FrameCount(), 1 + 60) << "the script starts at the end of the first frame";
}

TEST_F(ScriptFixture, KeysFocusAndTheClockReachTheGame)
{
    auto& counter = GameObject::Create("Counter").AddComponent<BackCounter>();
    const std::int64_t utcBefore = world.Clock().UtcNowTicks();
    ScriptRunner& runner = Run("key back\nkey back\nfocus false\nfocus true\nutc +25h");
    EXPECT_FALSE(runner.Failed()) << world.Log().Dump();
    // GetKeyDown is true only in the frame a key goes down, so a count of 2 shows that each
    // command made a press of its own.
    EXPECT_EQ(counter.backs, 2);
    EXPECT_EQ(counter.focusFrames.size(), 2u);
    const std::int64_t moved = world.Clock().UtcNowTicks() - utcBefore;
    // A tick is 100 ns, so a second has 10,000,000 of them and 25 hours is 900,000,000,000. The
    // upper bound allows one minute more.
    EXPECT_GE(moved, 25LL * 3600 * 10000000);
    EXPECT_LT(moved, 25LL * 3600 * 10000000 + 60LL * 10000000) << "the frames themselves add only seconds";
}

TEST_F(ScriptFixture, ModulesAddTheirOwnCommands)
{
    std::vector<std::string> seen;
    // Index 0 of words is the command itself, so arguments start at 1. The error text is set on
    // both calls, but only a false return makes it count: "rv-ready" passes and "explode" is the
    // one failure.
    ScriptRunner::RegisterCommand("sdk", [&seen](const std::vector<std::string>& words, std::string& error) {
        seen.push_back(words.at(1) + "=" + words.at(2));
        error = "unknown sdk command";
        return words.at(1) == "rv-ready";
    });
    ScriptRunner& runner = Run("sdk rv-ready false\nsdk explode now");
    EXPECT_EQ(seen, (std::vector<std::string>{"rv-ready=false", "explode=now"}));
    EXPECT_EQ(runner.FailureCount(), 1);
    EXPECT_TRUE(world.Log().Contains("unknown sdk command"));
}

TEST(ScriptRunner, UsageHasAHelpLineForEveryCommandAndModuleWord)
{
    ScriptRunner::RegisterCommand("usage-probe", [](const std::vector<std::string>&, std::string&) { return true; });
    std::set<std::string> lineWords;
    std::istringstream usage(ScriptRunner::Usage());
    for (std::string line; std::getline(usage, line);) {
        // Takes the text from index 2 up to the next space or colon, so "  quit: ..." gives
        // "quit". A usage line shorter than two characters would make substr throw.
        lineWords.insert(line.substr(2, line.find_first_of(" :", 2) - 2));  // after the two-space indent
    }
    for (const char* word : {"wait", "waitfor", "tap", "tapobj", "dragobj", "drag", "down", "move", "up", "key", "focus",
                             "utc", "screenshot", "expect-pref", "expect-log", "expect-absent", "expect-scene", "quit",
                             "usage-probe"}) {
        EXPECT_TRUE(lineWords.count(word)) << word;
    }
}

TEST_F(ScriptFixture, QuitEndsTheRun)
{
    Run("quit\nwait 100");
    EXPECT_TRUE(Application::QuitRequested());
}

namespace {
void BuildLevel(BuildContext& ctx) { ctx.Create("LevelRoot"); }
}  // namespace

TEST_F(ScriptFixture, ExpectSceneSeesLoadedScenes)
{
    SceneRegistry::Register("Level", &BuildLevel);
    // Additive loading keeps the fixture's own scene, with its canvas, loaded beside the new one.
    SceneManager::LoadScene("Level", ELoadSceneMode::Additive);
    ScriptRunner& runner = Run("expect-scene Level\nwaitfor LevelRoot");
    EXPECT_FALSE(runner.Failed()) << world.Log().Dump();
    // The registry is static and not held by the fixture, so the entry is removed here and not
    // left for later tests.
    SceneRegistry::Clear();
}

using ScriptScreenshot = RenderedWorldTest;

TEST_F(ScriptScreenshot, ScreenshotWritesAPngBeforeGoingOn)
{
    const auto path = World().DataDir() / "shot.png";
    // The path goes into the script unquoted, so it must hold no blank, which would split it into
    // two words.
    ScriptRunner& runner = ScriptRunner::Install(
        std::make_unique<ScriptRunner>("screenshot " + path.string() + "\nquit", "shot.script"));
    World().StepUntil([&runner] { return runner.IsFinished(); }, 20);
    EXPECT_FALSE(runner.Failed()) << World().Log().Dump();
    const auto bytes = File::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GT(bytes->size(), 8u);
    // A PNG starts with an eight-byte signature whose second to fourth bytes spell "PNG"; the size
    // check above asks for data beyond it.
    EXPECT_EQ((*bytes)[1], 'P');
}
