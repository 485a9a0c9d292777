/*
 * Checks how a state machine registers states, finds them by C++ type and moves from one to the
 * next. The recording states append their name plus ".enter" or ".leave" to one journal shared
 * with the test, so the order of callbacks can be compared as a list of strings. A test typically
 * registers states, makes a first transition, clears the journal and then performs the step it is
 * about. The fixture is built anew for each test, so no registration or journal entry carries
 * over.
 */
#include "engine/services/Log.h"
#include "framework/StateMachine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kestrum;

namespace
{
class RecordingState : public BaseState
{
public:
    RecordingState(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name))
    {
    }

    StateMachine* MachineSeenOnLeave = nullptr;
    BaseState* CurrentSeenOnLeave = nullptr;

protected:
    void OnStateEntered() override { _journal.push_back(_name + ".enter"); }
    void OnStateWillLeave() override
    {
        // The journal entry comes first and does not depend on a machine, so a leave is recorded
        // even for a state without a parent.
        _journal.push_back(_name + ".leave");
        if (ParentMachine != nullptr)
        {
            // Asking the machine from inside the callback shows which state it holds at that
            // moment; looking after the transition would only ever show the new one.
            CurrentSeenOnLeave = ParentMachine->CurrentState();
        }
    }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

class MenuState : public RecordingState
{
public:
    using RecordingState::RecordingState;
};

class ShopState : public RecordingState
{
public:
    using RecordingState::RecordingState;
};

// Derives from ShopState so that a lookup by ShopState has two candidates, one of them matching
// only through its base class.
class CoinShopState final : public ShopState
{
public:
    using ShopState::ShopState;
};

class NeverRegisteredState final : public RecordingState
{
public:
    using RecordingState::RecordingState;
};

class StateMachineTest : public testing::Test
{
protected:
    // Declared before the states because they keep a reference to it: members are built in this
    // order and destroyed in reverse, so the journal outlives its writers.
    std::vector<std::string> journal;
    MenuState menu{journal, "menu"};
    ShopState shop{journal, "shop"};
    CoinShopState coins{journal, "coins"};
    StateMachine machine;
};
} // namespace

TEST_F(StateMachineTest, StartsWithoutCurrentState)
{
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.GetState<MenuState>(), nullptr);
}

TEST_F(StateMachineTest, TransitionLeavesCurrentWhileStillCurrentThenEntersNext)
{
    machine.RegisterState(&menu);
    machine.RegisterState(&shop);
    EXPECT_EQ(machine.TransitionToState<MenuState>(), &menu);
    EXPECT_EQ(machine.TransitionToState<ShopState>(), &shop);
    EXPECT_EQ(machine.CurrentState(), &shop);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.enter", "menu.leave", "shop.enter"}));
    EXPECT_EQ(menu.CurrentSeenOnLeave, &menu);
}

TEST_F(StateMachineTest, TransitionToCurrentTypeLeavesAndReentersSameObject)
{
    machine.RegisterState(&menu);
    machine.TransitionToState<MenuState>();
    // Drops the "menu.enter" of the first transition, leaving only what the repeated one writes.
    journal.clear();
    EXPECT_EQ(machine.TransitionToState<MenuState>(), &menu);
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.leave", "menu.enter"}));
}

TEST_F(StateMachineTest, TransitionToUnknownTypeLogsAndChangesNothing)
{
    machine.RegisterState(&menu);
    machine.TransitionToState<MenuState>();
    journal.clear();
    Engine::ScopedLogCapture log;
    EXPECT_EQ(machine.TransitionToState<NeverRegisteredState>(), nullptr);
    EXPECT_EQ(machine.CurrentState(), &menu);
    EXPECT_TRUE(journal.empty());
    // An assertion rather than an expectation, since the next check reads element 0.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Text,
              "Could not make transition to NeverRegisteredState state, unknown state - register!");
}

TEST_F(StateMachineTest, GetStateReturnsFirstRegisteredMatchIncludingDerived)
{
    machine.RegisterState(&menu);
    // Registered before shop on purpose: the lookup by ShopState returns coins because
    // registration order decides, not the closest type.
    machine.RegisterState(&coins);
    machine.RegisterState(&shop);
    EXPECT_EQ(machine.GetState<ShopState>(), &coins);
    EXPECT_EQ(machine.GetState<CoinShopState>(), &coins);
    EXPECT_EQ(machine.GetState<BaseState>(), &menu);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(machine.GetState<NeverRegisteredState>(), nullptr);
    // A failed lookup is silent, unlike a failed transition, so GetState can be used to ask
    // whether a state is there.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StateMachineTest, RegisteringTwiceKeepsOneEntryAndSecondMachineBecomesParent)
{
    machine.RegisterState(&menu);
    machine.RegisterState(&menu);
    EXPECT_EQ(machine.RegisteredStates().size(), 1u);
    EXPECT_EQ(menu.ParentMachine, &machine);

    StateMachine other;
    other.RegisterState(&menu);
    EXPECT_EQ(menu.ParentMachine, &other);
    // The first machine still lists menu although the state's parent is now the other one;
    // registering there does not remove it here.
    EXPECT_EQ(machine.GetState<MenuState>(), &menu);
    // Adds no second entry but still takes the parent back, so a repeated registration is not a
    // plain no-op.
    machine.RegisterState(&menu);
    EXPECT_EQ(machine.RegisteredStates().size(), 1u);
    EXPECT_EQ(menu.ParentMachine, &machine);
}

TEST_F(StateMachineTest, StartDoesNotLeavePreviousNorNeedRegistration)
{
    machine.RegisterState(&menu);
    machine.TransitionToState<MenuState>();
    journal.clear();
    machine.Start(&shop);
    EXPECT_EQ(machine.CurrentState(), &shop);
    // The missing "menu.leave" is the point: Start replaces the current state without telling it.
    EXPECT_EQ(journal, (std::vector<std::string>{"shop.enter"}));
    EXPECT_EQ(machine.GetState<ShopState>(), nullptr);
    EXPECT_EQ(shop.ParentMachine, nullptr);
}

TEST_F(StateMachineTest, NullStateIsAProgrammingError)
{
    EXPECT_THROW(machine.RegisterState(nullptr), std::invalid_argument);
    EXPECT_THROW(machine.Start(nullptr), std::invalid_argument);
}
