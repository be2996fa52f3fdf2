/*
 * Holds the ticks of composites that can abort a child, and the draw of the random one.
 */
#include "modules/behaviourtree/composites.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"

namespace Zeltor::Quenwick::BT {

Node::State InterruptSelector::OnUpdate() {
    const std::size_t previous = std::exchange(current, 0);
    const State result = Selector::OnUpdate();
    // If child 2 was running and child 0 now runs, previous is 2 and current 0, so child 2 is
    // aborted. A previous child that has just failed is no longer Running and is left alone.
    if (previous != current && children[previous]->state == State::Running) children[previous]->Abort();
    return result;
}

void RandomSelector::OnStart() {
    current = Engine::Random::Int(0, static_cast<int>(children.size()));
}

Node::State Parallel::OnUpdate() {
    for (std::size_t i = 0; i < childrenLeftToExecute.size(); ++i) {
        // A child that has ended is skipped, as another Update would start it afresh.
        if (childrenLeftToExecute[i] != State::Running) continue;
        childrenLeftToExecute[i] = children[i]->Update();
        if (childrenLeftToExecute[i] == State::Failure) {
            AbortRunningChildren();
            return State::Failure;
        }
    }
    return std::ranges::count(childrenLeftToExecute, State::Running) > 0 ? State::Running : State::Success;
}

void Parallel::AbortRunningChildren() {
    for (std::size_t i = 0; i < childrenLeftToExecute.size(); ++i) {
        if (childrenLeftToExecute[i] == State::Running) children[i]->Abort();
    }
}

}  // namespace Zeltor::Quenwick::BT
