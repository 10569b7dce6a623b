/*
 * Drives an FSMMachine over a small enum and checks which hooks run, in what order, and what is
 * logged. Each state writes its hook calls into the shared Show entity, while the machine's own
 * messages go to the world's log. The tests compare the two separately. A change asks the current
 * state for leave, exits it and then enters the new one, so a current state must be set before the
 * first change.
 */
#include "TestWorld.h"
#include "engine/core/NamedEnum.h"
#include "framework/FSM/FSMMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Nuvo::Core;

namespace {

// Start has the value 0, which is also what a machine without a current state answers. Pose is
// left out of the machine's registered states, so it serves as the unknown id and as the global
// state.
NAMED_ENUM(EShowStep, (Start, 0), (Move, 1), (Pose, 2));

struct Show {
    std::vector<std::string> trace;
};

// Records each hook through the entity pointer, so a state must have been registered with an
// entity before a hook runs.
class StepState : public FSMState<Show, EShowStep> {
public:
    explicit StepState(EShowStep id) : m_id(id) {}

    [[nodiscard]] EShowStep StateID() const override { return m_id; }
    void RegisterEvent() override { Record("register"); }
    void UnRegisterEvent() override { Record("unregister"); }
    bool CanSwitch() override
    {
        Record("can switch");
        return canSwitch;
    }
    void FSMUpdate() override
    {
        Record("update");
        Execute();
    }
    [[nodiscard]] float TimeInState() const { return _curTime; }

    bool canSwitch = true;

private:
    void Record(const std::string& what) { entity->trace.push_back(ToString(m_id) + " " + what); }

    EShowStep m_id;
};

class FSMMachineTest : public ::testing::Test {
protected:
    TestWorld world;
    // The order of the members matters: the machine refers to the show, and both states are
    // registered with the machine as they are initialised.
    Show show;
    FSMMachine<Show, EShowStep> machine{show};
    std::shared_ptr<StepState> start = machine.RegisterState(std::make_shared<StepState>(EShowStep::Start));
    std::shared_ptr<StepState> move = machine.RegisterState(std::make_shared<StepState>(EShowStep::Move));

    [[nodiscard]] std::vector<std::string> StateLines()
    {
        std::vector<std::string> lines;
        for (const LogLine& line : world.Log().Lines()) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test. Other log lines, such as the warning for a missing current state, are left
            // out.
            if (line.text.rfind("State ", 0) == 0) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }
};

TEST_F(FSMMachineTest, FirstStateIsEnteredWithoutAPreviousOne)
{
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Start) << "a new machine answers the zero id";
    EXPECT_EQ(machine.GetPreState(), EShowStep::Start);

    // Enters Move and not Start, so that a real current state can be told from the zero id
    // answered before.
    machine.SetCurrentState(move);
    EXPECT_EQ(show.trace, (std::vector<std::string>{"Move register"}));
    EXPECT_EQ(StateLines(), (std::vector<std::string>{"State Enter ： Move"}));
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Move);
    EXPECT_EQ(machine.GetPreState(), EShowStep::Move) << "no previous state: the current one";

    machine.RevertToPreviousState();
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Move) << "nothing to go back to";
}

TEST_F(FSMMachineTest, ChangeLeavesTheOldStateBeforeEnteringTheNew)
{
    machine.SetCurrentState(start);
    // Drops what entering Start has written, so the comparisons below hold the change alone.
    show.trace.clear();
    world.Log().Clear();

    EXPECT_EQ(machine.ChangeState(EShowStep::Move), move);
    EXPECT_EQ(show.trace, (std::vector<std::string>{"Start can switch", "Start unregister", "Move register"}));
    EXPECT_EQ(StateLines(), (std::vector<std::string>{"State Exit ： Start", "State Enter ： Move"}));
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Move);
    EXPECT_EQ(machine.GetPreState(), EShowStep::Start);

    // Going back is a change too and records the state it leaves. Start is current again and Move
    // is now the previous one.
    machine.RevertToPreviousState();
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Start);
    EXPECT_EQ(machine.GetPreState(), EShowStep::Move);
}

// A change to the current state is refused before CanSwitch is asked. From a state that refuses,
// it is asked once per attempt.
TEST_F(FSMMachineTest, RefusedChangesRunNoHookAndWriteNoLog)
{
    struct Case {
        const char* name;
        bool canSwitch;
        EShowStep target;
        int canSwitchAsks;  // per attempt
    };
    const std::vector<Case> cases{
        {"to the current state", true, EShowStep::Start, 0},
        {"away from a state that cannot switch", false, EShowStep::Move, 1},
    };
    for (const Case& c : cases) {
        machine.SetCurrentState(start);
        start->canSwitch = c.canSwitch;
        show.trace.clear();
        world.Log().Clear();

        EXPECT_FALSE(machine.ChangeState(machine.GetState(c.target))) << c.name;
        // The id form returns the state it looked up even when the change is refused. Whether the
        // change happened can be seen only from GetCurrentState().
        EXPECT_EQ(machine.ChangeState(c.target), machine.GetState(c.target)) << c.name << ": the id form still answers the state";
        EXPECT_EQ(machine.GetCurrentState(), EShowStep::Start) << c.name;
        // Each case makes two attempts, one by pointer and one by id, so the expected count is 2 *
        // 0 = 0 or 2 * 1 = 2 lines.
        EXPECT_EQ(show.trace, std::vector<std::string>(2 * c.canSwitchAsks, "Start can switch")) << c.name;
        EXPECT_TRUE(StateLines().empty()) << c.name;
    }
}

TEST_F(FSMMachineTest, ChangeWithoutACurrentStateIsRefusedWithAWarning)
{
    EXPECT_FALSE(machine.ChangeState(move));
    EXPECT_EQ(machine.ChangeState(EShowStep::Move), move);
    EXPECT_TRUE(show.trace.empty()) << "no hook runs";
    EXPECT_EQ(world.Log().CountContaining("FSMMachine->ChangeState: no current state"), 2);
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Start) << "still no current state: the zero id";
}

TEST_F(FSMMachineTest, UnknownIdsRaiseTheLookupError)
{
    machine.SetCurrentState(start);
    // The unary plus turns both lambdas into plain function pointers of one type. Without it the
    // braced list would hold two different closure types and would not compile.
    for (auto lookup : {+[](FSMMachine<Show, EShowStep>& m) { (void)m.GetState(EShowStep::Pose); },
                        +[](FSMMachine<Show, EShowStep>& m) { (void)m.ChangeState(EShowStep::Pose); }}) {
        try {
            lookup(machine);
            ADD_FAILURE() << "no error raised";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), "There is no State assiciated with that definition");
        }
    }
    EXPECT_EQ(machine.GetCurrentState(), EShowStep::Start);
    EXPECT_THROW(machine.RegisterState(std::make_shared<StepState>(EShowStep::Move)), std::invalid_argument);
}

TEST_F(FSMMachineTest, UpdateGoesToTheGlobalStateWhenOneIsSet)
{
    machine.SetCurrentState(start);
    machine.FSMUpdate();
    auto global = std::make_shared<StepState>(EShowStep::Pose);
    // The global state is not registered with the machine, so it is given its entity here. Its
    // update would otherwise have no trace to write to.
    global->RegisterState(show);
    machine.SetGlobalState(global);
    show.trace.clear();

    machine.FSMUpdate();
    // Only the global state is updated. The current state, Start, gets no update in this pass.
    EXPECT_EQ(show.trace, (std::vector<std::string>{"Pose update"}));
}

TEST_F(FSMMachineTest, TimeInStateRunsWhileCurrentAndRestartsOnEntry)
{
    machine.SetCurrentState(start);
    for (int i = 0; i < 30; ++i) {
        world.Step();
        machine.FSMUpdate();
    }
    // 30 steps of 1/60 s make 0.5 s.
    EXPECT_NEAR(start->TimeInState(), 0.5f, 1e-4f);

    machine.ChangeState(move);
    EXPECT_EQ(start->TimeInState(), 0.f);
    // The machine keeps hold of its current state after it is unregistered, so the next update
    // still adds one step of 1/60 s.
    machine.UnregisterState(move);
    world.Step();
    machine.FSMUpdate();
    EXPECT_NEAR(move->TimeInState(), 1.f / 60.f, 1e-5f) << "an unregistered current state stays usable";
}

}  // namespace
