/*
 * Drives a node's life from start through ticks to stop, and aborts or clones whole subtrees.
 */
#include "modules/behaviourtree/node.h"

namespace Zeltor::Quenwick::BT {

Node::State Node::Update() {
    if (!started) OnStart();
    started = true;
    state = OnUpdate();
    if (state != State::Running) {
        OnStop();
        started = false;
    }
    return state;
}

void Node::Abort() {
    started = false;
    // BehaviourTree::Update ticks only a Running root, so this lets an aborted one run again.
    state = State::Running;
    OnStop();
    for (const NodePtr& below : Children()) {
        if (below) below->Abort();
    }
}

NodePtr Node::Clone() const {
    // Until the loop replaces them, the copy's children are the original's own nodes.
    NodePtr copy = Copy();
    for (NodePtr& below : copy->Children()) {
        if (below) below = below->Clone();
    }
    return copy;
}

Node::State DecoratorNode::UpdateChild() const {
    if (!child) throw Engine::NullReference();
    return child->Update();
}

}  // namespace Zeltor::Quenwick::BT
