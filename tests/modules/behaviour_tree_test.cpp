/*
 * Ticks small behaviour trees and compares a text trace with the expected one. Scripted leaves
 * append to the fixture's trace through a pointer, Over puts them under the node being tested, and
 * Run adds a result letter after each tick. Run empties the shared trace on return, so each
 * expectation starts from nothing.
 */
#include "modules/behaviourtree/behaviour_tree.h"

#include "modules/behaviourtree/actions.h"
#include "modules/behaviourtree/composites.h"
#include "support/engine_test.h"

namespace Zeltor::Quenwick::BT {
namespace {

using State = Node::State;
// The index of a letter is the numeric value of its State: R is 0, F is 1 and S is 2. Both casts
// below depend on the order of that enum.
constexpr std::string_view kLetters = "RFS";

/// Gives the results of its script in turn. It writes its name at each tick, and "." when it is stopped.
struct Scripted : Cloneable<Scripted, ActionNode> {
    std::string* trace;
    char name;
    std::string script;

    State OnUpdate() override {
        *trace += name;
        const char result = script.front();
        // The last letter stays and repeats, so "RS" gives R, S, S and so on. A script needs at
        // least one letter, because front() is read at each tick.
        if (script.size() > 1) script.erase(0, 1);
        return static_cast<State>(kLetters.find(result));
    }
    void OnStop() override { *trace += '.'; }
};

struct BehaviourTrees : Testing::EngineTest {
    std::string trace;

    NodePtr Leaf(char name, std::string script) {
        auto leaf = std::make_shared<Scripted>();
        leaf->trace = &trace;
        leaf->name = name;
        leaf->script = std::move(script);
        return leaf;
    }
    template <class T>
    NodePtr Over(std::vector<NodePtr> children) {
        auto node = std::make_shared<T>();
        if constexpr (std::derived_from<T, CompositeNode>) {
            node->children = std::move(children);
        } else {
            node->child = children.front();
        }
        return node;
    }
    /// Each tick's trace, followed by its result.
    std::string Run(const NodePtr& node, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            const char result = kLetters[static_cast<int>(node->Update())];
            trace += {result, ' '};
        }
        return std::exchange(trace, "");
    }
};

TEST_F(BehaviourTrees, CompositesTickTheirChildrenByTheirRule) {
    // Tick 1 finishes a and leaves b running. Tick 2 resumes at b, whose failure ends the
    // sequence, so c is never ticked.
    EXPECT_EQ(Run(Over<Sequencer>({Leaf('a', "S"), Leaf('b', "RF"), Leaf('c', "S")}), 2), "a.bR b.F ");
    EXPECT_EQ(Run(Over<Selector>({Leaf('a', "FS"), Leaf('b', "RS")}), 2), "a.bR b.S ");
    // Unlike the Selector above, it asks a again at tick 2. The success of a stops the running b,
    // hence two dots and no second b.
    EXPECT_EQ(Run(Over<InterruptSelector>({Leaf('a', "FS"), Leaf('b', "R")}), 2), "a.bR a..S ");
    EXPECT_EQ(Run(Over<Parallel>({Leaf('a', "S"), Leaf('b', "RF"), Leaf('c', "R")}), 2), "a.bcR b..F ");
    EXPECT_EQ(Run(Over<Parallel>({}), 1), "S ");
    EXPECT_EQ(Run(Over<RandomSelector>({}), 1), "F ");
    EXPECT_THAT(Run(Over<RandomSelector>({Leaf('a', "RRS"), Leaf('b', "RRS")}), 3),
                testing::AnyOf("aR aR a.S ", "bR bR b.S "));
}

TEST_F(BehaviourTrees, DecoratorsTranslateTheirChildsResult) {
    EXPECT_EQ(Run(Over<Inverter>({Leaf('a', "RSF")}), 3), "aR a.F a.S ");
    EXPECT_EQ(Run(Over<Failure>({Leaf('a', "RSF")}), 3), "aR a.F a.F ");
    EXPECT_EQ(Run(Over<Succeed>({Leaf('a', "RSF")}), 3), "aR a.S a.S ");
    EXPECT_EQ(Run(Over<Repeat>({Leaf('a', "RSF")}), 3), "aR a.R a.F ");

    const NodePtr timeout = Over<Timeout>({Leaf('a', "R")});
    // Inside the fixture a plain Wait is the method that lets time pass, so the node needs its
    // namespace.
    const NodePtr wait = std::make_shared<BT::Wait>();
    EXPECT_EQ(Run(timeout, 1) + Run(wait, 1), "aR R ");
    Wait(1.1);
    EXPECT_EQ(Run(timeout, 1) + Run(wait, 1), "F S ");
}

TEST_F(BehaviourTrees, ACloneRunsByItselfAndAFinishedTreeTicksNothing) {
    auto lucky = std::make_shared<RandomFailure>();
    lucky->chanceOfFailure = 1;
    BehaviourTree tree;
    tree.rootNode = Over<RootNode>(
        {Over<Sequencer>({Leaf('a', "RS"), lucky, std::make_shared<Breakpoint>(), std::make_shared<BT::Log>()})});
    const auto copy = tree.Clone();
    EXPECT_EQ(copy->nodes.size(), 6U);
    EXPECT_EQ(copy->nodes.back()->tree, copy.get());

    for (int i = 0; i < 5; ++i) copy->Update();
    EXPECT_EQ(copy->treeState, State::Success);
    EXPECT_EQ(log.Count("Trigging Breakpoint"), 1);
    EXPECT_EQ(tree.Update(), State::Running);
    // The copy writes "aa." and nothing once it has finished. The original then adds one a and is
    // Running, because the copy used up its own script and not this one.
    EXPECT_EQ(trace, "aa.a");
}

}  // namespace
}  // namespace Zeltor::Quenwick::BT
