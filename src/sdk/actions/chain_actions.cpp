#include "sdk/actions/chain_actions.h"

#include "sdk/core/v_time.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {

bool WaitInit::CanInvoke() const {
    return VantorMain::InitComplete() && BaseAction->CanInvoke();
}

void MainThreadAction::Invoke() {
    if (VantorMain::MainThreadId() == std::this_thread::get_id()) return BaseAction->Invoke();
    VantorMain::OnUpdate().AddOnce(VEvent::Handler::Unowned([action = BaseAction] { action->Invoke(); }));
}

DelayAction::DelayAction(Wrapped action, Engine::TimeSpan delayTime)
    : ChainAction(std::move(action)), dueTime(VTime::NanoTimeAfter(delayTime)) {}

bool DelayAction::CanInvoke() const {
    return dueTime <= VTime::NanoTime() && BaseAction->CanInvoke();
}

}  // namespace Vantor
