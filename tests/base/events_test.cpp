/*
 * Checks the event bus with listeners that write their names into one shared string, so that
 * string shows who was called and in what order. Events are told apart by their type or by a
 * number, and a callback may take the event, its value or nothing. Companions tie a listener to a
 * component, which then decides how long it listens.
 */
#include "base/events/event_listener.h"
#include "support/engine_test.h"

namespace Zeltor::Base {
namespace {

struct Scored : IEventParams {
    int points = 0;
};
struct Reset : IEventParams {};

// Holds a reference to the string, so the string has to outlive it.
struct Ear : Engine::Object {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}

    void Hear() { heard += name; }
    void HearPoints(const Scored& event) { heard += name + std::to_string(event.points); }
    void HearAny(const std::any& value) { heard += std::any_cast<char>(value); }

    std::string& heard;
    char name;
};

/// Whether a listener of the events `T` can be made from this callback, by a companion or by one listener.
template <class T, class Owner, class Function>
concept Takes = requires(const Engine::Component& host, EventListenerBase& listener, Owner* owner, Function function) {
    // Both ways of registering have to compile for the concept to hold, so a rejected callback
    // shows up as false instead of a build error.
    EventDispatcherExtension::AddListener<T>(host, {owner, function}, true);
    listener.SetListener<T>({owner, function});
};

// A callback for another type of event would read past the one it is given.
static_assert(Takes<Scored, Ear, decltype(&Ear::HearPoints)>);
static_assert(Takes<Reset, Ear, decltype(&Ear::Hear)>);
static_assert(!Takes<Reset, Ear, decltype(&Ear::HearPoints)>);

struct EventBus : Testing::EngineTest {
    EventDispatcher& bus = EventDispatcher::Instance();
    // Declared before the listeners, which keep a reference to it.
    std::string heard;
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'}, d{heard, 'd'};

    std::string Dispatch() {
        bus.Dispatch(Scored{.points = 7});
        // Empties the string as it is returned, so each expectation sees one dispatch only.
        return std::exchange(heard, "");
    }
};

TEST_F(EventBus, ListenersAreCalledOnceEachInSlotOrder) {
    // The first listener is added twice but heard once.
    for (Ear* ear : {&a, &b, &c, &a}) bus.AddListener<Scored>(ear, &Ear::Hear);
    bus.AddListener<Reset>(&d, &Ear::Hear);
    EXPECT_EQ(Dispatch(), "abc");

    bus.RemoveListener<Scored>(&b, &Ear::Hear);
    // The new listener takes the slot that the removal freed, so it is heard between the other two
    // instead of last.
    bus.AddListener<Scored>(&d, &Ear::HearPoints);
    EXPECT_EQ(Dispatch(), "ad7c");

    bus.RemoveListener<Scored>();
    EXPECT_EQ(Dispatch(), "");
    bus.Dispatch<Reset>();
    EXPECT_EQ(heard, "d");
}

TEST_F(EventBus, ADispatchSkipsWhatWasRemovedOrDestroyedAndIgnoresWhatWasAdded) {
    auto doomed = std::make_unique<Ear>(heard, 'x');
    // Runs first and changes the list in mid-dispatch, while the listeners it removes and destroys
    // are still waiting for their turn.
    bus.AddListener<Scored>(&a, [&] {
        bus.RemoveListener<Scored>(&b, &Ear::Hear);
        doomed.reset();
        bus.AddListener<Scored>(&d, &Ear::Hear);
    });
    for (Ear* ear : {&b, doomed.get(), &c}) bus.AddListener<Scored>(ear, &Ear::Hear);
    EXPECT_EQ(Dispatch(), "c");
}

TEST_F(EventBus, AnErrorEndsTheDispatchAndReachesTheCaller) {
    bus.AddListener<Scored>(&a, &Ear::Hear);
    bus.AddListener<Scored>(&b, &Ear::HearPoints);
    bus.AddListener<Scored>(&c, &Ear::Hear);
    // No event is passed here, so the callback that needs one throws, and the listener after it is
    // not reached.
    EXPECT_THROW(bus.Dispatch<Scored>(), std::invalid_argument);
    EXPECT_EQ(heard, "a");
}

TEST_F(EventBus, CompanionsListenWhileEnabledOrUntilDestroyed) {
    auto& host = Engine::SceneObject::Create("host").Add<Engine::Component>();
    // The last argument ties listening to the host being enabled; with false, as below, the
    // listener stays until the host is destroyed.
    EventDispatcherExtension::AddListener<Scored>(host, {&a, &Ear::Hear}, true);
    EventDispatcherExtension::AddListener(host, 5, {&b, &Ear::HearAny}, false);
    const auto dispatchBoth = [&] {
        bus.Dispatch(5, 'i');
        return Dispatch();
    };
    host.SetObjectActive(false);
    EXPECT_EQ(dispatchBoth(), "i");
    host.SetObjectActive(true);
    EXPECT_EQ(dispatchBoth(), "ia");
    // Drops the listener by type, while the one registered under a number is still heard.
    bus.RemoveAllListener();
    EXPECT_EQ(dispatchBoth(), "i");
    host.Owner().Destroy();
    EXPECT_EQ(dispatchBoth(), "");
}

}  // namespace
}  // namespace Zeltor::Base
