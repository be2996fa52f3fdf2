#include "sdk/sequences/group_sequences.h"

#include <algorithm>

namespace Vantor {

Steps ChainSequence::Enumerator() {
    for (const auto& member : sequences) {
        runningSequence = member;
        co_yield member;
        if (member->Failed()) std::rethrow_exception(member->Exception());
    }
}

void ChainSequence::OnException(const std::exception_ptr& failure) {
    if (runningSequence) runningSequence->Cancel();
    Sequence::OnException(failure);
}

Steps MultiSequence::Enumerator() {
    while (StepMembers()) co_yield nullptr;
}

bool MultiSequence::StepMembers() {
    bool stepped = false;
    for (const auto& member : sequences) {
        if (member->MoveNext()) stepped = true;
        if (member->Failed()) std::rethrow_exception(member->Exception());
    }
    return stepped;
}

Steps MultiSequence::WaitOne() {
    while (std::ranges::none_of(sequences, &Sequence::Done) && MoveNext()) co_yield nullptr;
    CancelMembers();
}

void MultiSequence::OnException(const std::exception_ptr& failure) {
    CancelMembers();
    Sequence::OnException(failure);
}

void MultiSequence::CancelMembers() {
    for (const auto& member : sequences) member->Cancel();
}

}  // namespace Vantor
