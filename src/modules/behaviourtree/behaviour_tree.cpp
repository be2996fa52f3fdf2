/*
 * Ticks a tree of nodes from its root, and clones it with its progress.
 */
#include "modules/behaviourtree/behaviour_tree.h"

namespace Zeltor::Quenwick::BT {

Node::State BehaviourTree::Update() {
    if (!rootNode) throw Engine::NullReference();
    if (rootNode->state == Node::State::Running) treeState = rootNode->Update();
    return treeState;
}

std::shared_ptr<BehaviourTree> BehaviourTree::Clone() const {
    auto copy = std::make_shared<BehaviourTree>();
    copy->rootNode = rootNode ? rootNode->Clone() : nullptr;
    copy->treeState = treeState;
    copy->blackboard = blackboard;
    copy->context = context;
    // The list is rebuilt from the copied nodes, so one that the root does not reach is left out.
    // Until it is set here, a copied node's tree still refers to the original.
    Traverse(copy->rootNode, [&copy](const NodePtr& node) {
        node->tree = *copy;
        copy->nodes.push_back(node);
    });
    return copy;
}

void BehaviourTree::Traverse(const NodePtr& node, const std::function<void(const NodePtr&)>& visitor) {
    if (!node) return;
    visitor(node);
    for (const NodePtr& child : GetChildren(*node)) Traverse(child, visitor);
}

}  // namespace Zeltor::Quenwick::BT
