#pragma once

#include <memory>
#include <vector>

#include "sdk/sequences/sequence.h"

namespace Vantor {

using Sequences = std::vector<std::shared_ptr<Sequence>>;

/// Runs its members one after another, and fails with the first that fails.
class ChainSequence : public Sequence {
public:
    explicit ChainSequence(Sequences sequences) : sequences(std::move(sequences)) {}

protected:
    Steps Enumerator() override;
    void OnException(const std::exception_ptr& failure) override;

private:
    Sequences sequences;
    std::shared_ptr<Sequence> runningSequence;
};

/// Steps its members side by side. When one fails the others are cancelled, and the group fails.
class MultiSequence : public Sequence {
public:
    explicit MultiSequence(Sequences sequences) : sequences(std::move(sequences)) {}

    /// Steps the group until one member is done, then cancels the others.
    Steps WaitOne();

protected:
    Steps Enumerator() override;
    void OnException(const std::exception_ptr& failure) override;

private:
    /// False when no member had a step left.
    bool StepMembers();
    void CancelMembers();

    Sequences sequences;
};

}  // namespace Vantor
