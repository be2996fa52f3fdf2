/*
 * Runs the two kinds of state machine over a context that is a plain string, and checks the exact
 * order in which states, transitions and the machine's own hook are called. States and transitions
 * append marks to the string; Take hands it over and empties it, so a comparison covers just the
 * calls since the one before. The first test switches states by type, the second lets transitions
 * decide.
 */
#include "modules/statemachine/state_machine.h"

#include <gtest/gtest.h>

#include "modules/statemachine/simple_state_machine.h"

namespace Zeltor::OtherModules {
namespace {

struct Diary : Fsm::IContext, SimpleFsm::ISimpleContext {
    std::string text;
    std::string Take() { return std::exchange(text, ""); }
};

/// Writes "+A" when it starts, "A" when it is updated and "-A" when it ends.
template <char kName, class Base, class Machine>
struct Noted : Base {
    void DoStart(Machine& machine) override { machine.Context()->text += {'+', kName, ' '}; }
    void DoUpdate(Machine& machine) override { machine.Context()->text += {kName, ' '}; }
    void DoEnd(Machine& machine) override { machine.Context()->text += {'-', kName, ' '}; }
};

TEST(SimpleStateMachine, SwitchesAmongTheStatesItWasGiven) {
    using Machine = SimpleFsm::SimpleStateMachine<Diary>;
    using A = Noted<'A', SimpleFsm::SimpleState<Diary>, Machine>;
    using B = Noted<'B', SimpleFsm::SimpleState<Diary>, Machine>;
    struct : Machine {
        using Machine::SetCurrentState;
        void DoAlwaysActions() override { Context()->text += "always "; }
    } machine;
    machine.Initialize(std::make_shared<Diary>());
    machine.AddState(std::make_shared<A>());
    machine.AddState(nullptr);
    // B was not added, so it leaves no mark; by the third request A has been ended once and
    // started afresh.
    for (const std::type_info* state : {&typeid(A), &typeid(B), &typeid(A)}) machine.SetCurrentState(*state);
    machine.Updating();
    EXPECT_EQ(machine.Context()->Take(), "+A -A +A always A ");
}

TEST(StateMachine, TakesTheFirstTransitionThatHolds) {
    using Machine = Fsm::StateMachine<Diary>;
    struct When : Fsm::Transition<Diary> {
        bool holds = true;
        bool CheckCondition(Machine&) override { return holds; }
        void DoBeforeTransitionActions(Machine& machine) override { machine.Context()->text += "before "; }
        void DoWhileTransitionActions(Machine& machine) override { machine.Context()->text += "while "; }
        void DoAfterTransitionActions(Machine& machine) override { machine.Context()->text += "after "; }
    };
    struct : Machine {
        Noted<'A', Fsm::State<Diary>, Machine> a;
        Noted<'B', Fsm::State<Diary>, Machine> b;
        using Machine::anyStateTransitions;
        using Machine::startState;
        void DoAlwaysActions() override {}
    } machine;
    const auto towards = [](Fsm::State<Diary>& state) {
        auto transition = std::make_shared<When>();
        transition->SetStateTo(&state);
        return transition;
    };
    const auto stay = towards(machine.a);
    const auto alarm = towards(machine.a);
    machine.Initialize(std::make_shared<Diary>());
    machine.startState = machine.a;
    machine.a.AddTransition(stay);
    machine.a.AddTransition(towards(machine.b));
    // The alarm holds throughout. While A is current it leads nowhere new and does not stop A's
    // own transitions; once B is current it fires before B is updated.
    machine.anyStateTransitions = {alarm};
    const auto update = [&] {
        machine.Updating(0);
        return machine.Context()->Take();
    };

    EXPECT_EQ(update(), "") << "before the start";
    machine.Start();
    // The transition stay leads back to A, so nothing is switched, but being first in the list it
    // keeps the one to B from being taken.
    EXPECT_EQ(update(), "+A A ");
    stay->holds = false;
    EXPECT_EQ(update(), "A before -A while +B after ");
    stay->holds = true;
    // In one update the alarm ends B and starts A, and A is updated too. With stay holding again,
    // A does not go straight back to B.
    EXPECT_EQ(update(), "before -B while +A after A ");
}

}  // namespace
}  // namespace Zeltor::OtherModules
