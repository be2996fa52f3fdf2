#pragma once

#include "modules/behaviourtree/node.h"

namespace Zeltor::Quenwick::BT {

/// Ticks its children in order for as long as they end with `kMoveOn`, and resumes at one that is running.
template <Node::State kMoveOn>
class InOrder : public CompositeNode {
protected:
    void OnStart() override { current = 0; }
    State OnUpdate() override {
        for (; current < children.size(); ++current) {
            if (const State result = children[current]->Update(); result != kMoveOn) return result;
        }
        return kMoveOn;
    }

    std::size_t current = 0;
};

/// Succeeds when all its children do.
class Sequencer : public Cloneable<Sequencer, InOrder<Node::State::Success>> {};
/// Succeeds when one of its children does.
class Selector : public Cloneable<Selector, InOrder<Node::State::Failure>> {};

/// Starts from its first child at every tick, and aborts the running one when another takes over.
class InterruptSelector : public Cloneable<InterruptSelector, Selector> {
    State OnUpdate() override;
};

/// Runs one child, drawn when it starts. It fails without children.
class RandomSelector : public Cloneable<RandomSelector, CompositeNode> {
    void OnStart() override;
    State OnUpdate() override { return current < children.size() ? children[current]->Update() : State::Failure; }

    std::size_t current = 0;
};

/// Runs all its children side by side. The first failure aborts the rest.
class Parallel : public Cloneable<Parallel, CompositeNode> {
    void OnStart() override { childrenLeftToExecute.assign(children.size(), State::Running); }
    State OnUpdate() override;
    void AbortRunningChildren();

    std::vector<State> childrenLeftToExecute;
};

}  // namespace Zeltor::Quenwick::BT
