#pragma once

#include <functional>

#include "engine/assets/data_asset.h"
#include "modules/behaviourtree/node.h"

namespace Zeltor::Quenwick::BT {

/// For a game to derive from: what the nodes of a tree share, and what the tree acts on.
class Blackboard : public Engine::DataAsset {};
class Context {
public:
    virtual ~Context() = default;
};

/// A tree of nodes that its owner ticks.
class BehaviourTree : public Engine::DataAsset {
public:
    NodePtr rootNode;
    Node::State treeState = Node::State::Running;
    std::vector<NodePtr> nodes;
    std::shared_ptr<Blackboard> blackboard;
    std::shared_ptr<Context> context;

    /// Once the root has ended, it keeps giving that result and ticks nothing.
    Node::State Update();
    /// With nodes of its own; the blackboard and the context are shared.
    std::shared_ptr<BehaviourTree> Clone() const;
    void Bind(std::shared_ptr<Context> value) { context = std::move(value); }

    /// Each node before those below it; missing ones are skipped.
    static void Traverse(const NodePtr& node, const std::function<void(const NodePtr&)>& visitor);
    static std::span<NodePtr> GetChildren(Node& parent) { return parent.Children(); }
};

}  // namespace Zeltor::Quenwick::BT
