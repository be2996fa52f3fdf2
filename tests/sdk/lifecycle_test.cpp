/*
 * Checks that the SDK starts, stops and continues in step with the app, and that an exception in
 * one initialiser or handler does not keep the others from running. Handlers are registered
 * through the callback given to Start or straight on the VantorMain events, and the outcome is
 * read from the log, the received records and the stored queue. The last tests cover the logging
 * of aggregated errors and the single instance of a component.
 */
#include <nlohmann/json.hpp>

#include "sdk/analytics/dwh_log.h"
#include "sdk/core/v_component_singleton.h"
#include "sdk/core/vantor_log.h"
#include "sdk/core/vantor_main.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Lifecycle = Testing::SdkTest;

void Throw() {
    throw std::runtime_error("broken");
}

struct BrokenInit : IVInit {
    Steps Init() override {
        // The yield makes this a coroutine that first suspends normally, so the exception comes
        // out when it is resumed rather than on its first step.
        co_yield nullptr;
        Throw();
    }
};

TEST_F(Lifecycle, StartsPastABrokenInitialiserAndABrokenHandler) {
    int completions = 0;
    Start([&] {
        VantorMain::RegisterInit<BrokenInit>();
        VantorMain::OnInitComplete().Add(Throw);
        VantorMain::OnInitComplete().Add(this, [&] { ++completions; });
    });
    // A second Init must not run the completion handlers again, which is why completions stays at
    // 1.
    VantorMain::Init();
    Wait(kSendSeconds);

    EXPECT_EQ(VantorMain::InitState(), ExecState::Succeed);
    EXPECT_EQ(completions, 1);
    // One error comes from BrokenInit and one from the throwing completion handler.
    EXPECT_EQ(log.TakeErrors("<color=#ecbd77> broken </color>"), 2);
    EXPECT_TRUE(log.Has("Vantor.RetentionCounter init complete"));
    EXPECT_EQ(Records("/retention-log").size(), 1);
}

TEST_F(Lifecycle, StopsAndContinuesOnceACycle) {
    Start();
    std::string events;
    VantorMain::OnGameStop().Add(this, [&] { events += "stop "; });
    VantorMain::OnGameContinue().Add(this, [&] { events += "continue "; });

    // Losing focus and being paused arrive as two signals but make one stop with one save.
    // Likewise the two signals back make one continue, and quitting while already stopped adds no
    // further stop.
    app->SetFocused(false);
    app->SetPaused(true);
    EXPECT_EQ(log.Count("Save Data finished"), 1);
    app->SetPaused(false);
    app->SetFocused(true);
    app->SetFocused(false);
    Quit();
    EXPECT_EQ(events, "stop continue stop ");
}

TEST_F(Lifecycle, SavesTheQueuePastABrokenStopHandler) {
    Start([] { VantorMain::OnGameStop().Add(Throw); });
    // Lets the records of the start go out first, so that the queue saved at the end holds just
    // the property record.
    Wait(kSendSeconds);
    DWHLog::Log().PropertyLog("name", "value", 0);
    Quit();
    EXPECT_EQ(Stored("Request_Queue").size(), 1);
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(Lifecycle, LogsTheCausesInsideAnAggregate) {
    const auto error = [](const char* text) { return std::make_exception_ptr(VSdkException(text)); };
    // The causes are logged one by one in place of the aggregate's own message, which would hide
    // them.
    CoreLogger::Warning(std::make_exception_ptr(AggregateException({error("first"), error("second")})));
    EXPECT_EQ(log.Count("<color=#ecbd77> first </color>") + log.Count("<color=#ecbd77> second </color>"), 2);
    EXPECT_FALSE(log.Has("One or more"));
}

struct Lone : VComponentSingleton<Lone> {};

TEST_F(Lifecycle, KeepsOneComponentOfAKindOnItsRoot) {
    Launch();
    EXPECT_EQ(Lone::Instance().Name(), "Vantor");
    EXPECT_EQ((VantorMain::GetInstance<Lone, Lone>().get()), &Lone::Instance());
    // Lone does not implement IVInit, so asking for it under that type has to throw.
    EXPECT_THROW((VantorMain::GetInstance<IVInit, Lone>()), VSdkException);

    auto& other = Engine::SceneObject::Create("Other");
    other.Add<Lone>();
    // The instance on the root already exists, so the second one does not stay on its object.
    EXPECT_EQ(other.Get<Lone>(), nullptr);
}

}  // namespace
}  // namespace Vantor
