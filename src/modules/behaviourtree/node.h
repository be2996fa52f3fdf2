#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/ref.h"

namespace Zeltor::Quenwick::BT {

class BehaviourTree;
class Node;
using NodePtr = std::shared_ptr<Node>;

class Node {
public:
    enum class State { Running, Failure, Success };

    State state = State::Running;
    Engine::Ref<BehaviourTree> tree;

    virtual ~Node() = default;

    /// One tick. A node that has ended starts afresh at its next.
    State Update();
    /// Stops and resets this node and all below it.
    void Abort();
    /// With copies of all the nodes below it.
    NodePtr Clone() const;

    /// Some of them may be missing.
    virtual std::span<NodePtr> Children() { return {}; }

protected:
    virtual void OnStart() {}
    virtual void OnStop() {}
    virtual State OnUpdate() = 0;

private:
    /// Of this node alone; derive through `Cloneable` to get it.
    virtual NodePtr Copy() const = 0;

    bool started = false;
};

/// `class Bark : public Cloneable<Bark, ActionNode>`.
template <class Self, class Family>
class Cloneable : public Family {
    NodePtr Copy() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

/// A leaf.
class ActionNode : public Node {};

class CompositeNode : public Node {
public:
    std::vector<NodePtr> children;

    std::span<NodePtr> Children() override { return children; }
};

class DecoratorNode : public Node {
public:
    NodePtr child;

    std::span<NodePtr> Children() override { return {&child, child ? 1U : 0U}; }

protected:
    /// Throws without a child.
    State UpdateChild() const;
};

class RootNode : public Cloneable<RootNode, DecoratorNode> {
    State OnUpdate() override { return UpdateChild(); }
};

}  // namespace Zeltor::Quenwick::BT
