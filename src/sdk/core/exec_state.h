#pragma once

namespace Vantor {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

namespace ExecStates {

/// What has failed may be tried again.
constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
}

}  // namespace ExecStates
}  // namespace Vantor
