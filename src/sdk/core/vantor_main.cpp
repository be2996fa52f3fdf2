/*
 * Runs the SDK's life cycle on one component of a root object. `Init` starts the `Initialize`
 * coroutine, which creates the essentials, then creates and runs the initialisers one by one, and
 * raises `onInitComplete` last. Stops and continues reach both the events and the essentials. What
 * is shared sits in a global `State` rather than in the component, so the static accessors work
 * before the component exists. Modules have to be registered before `Init`, as start-up walks
 * those lists across several steps.
 */
#include "sdk/core/vantor_main.h"

#include <atomic>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "sdk/core/vantor_log.h"
#include "sdk/sequences/sequence.h"

namespace Vantor {
namespace {

constexpr const char* kRootName = "Vantor";

Engine::SceneObject& FindOrCreateRoot() {
    for (Engine::SceneObject* root : Engine::Scenes::Roots()) {
        if (root->Name() == kRootName) return *root;
    }
    return Engine::SceneObject::Create(kRootName, Engine::ObjectKind::Plain);
}

}  // namespace

struct VantorMain::State {
    // Atomic, so that other threads can read these while they change. The lists below have no
    // lock.
    std::atomic<ExecState> initState = ExecState::NotStarted;
    std::atomic<bool> applicationRunning = false;
    std::atomic<std::thread::id> mainThreadId;
    VEvent onInitComplete;
    VEvent onGameStop;
    VEvent onGameContinue;
    VEvent onQuitWhileStopped;
    VEvent onUpdate;

    Engine::Ref<VantorMain> _instance;
    std::vector<Module<IVEssential>> essentialTypes;
    std::vector<Module<IVInit>> initialiserTypes;
    std::vector<std::shared_ptr<IVEssential>> Essentials;
    /// Kept because they stay subscribed to the events.
    std::vector<std::shared_ptr<IVInit>> initialisers;

    static State& Get() { return Engine::Global<State>(); }
};

VantorMain& VantorMain::Instance() {
    auto& instance = State::Get()._instance;
    if (!instance) {
        Engine::SceneObject& root = FindOrCreateRoot();
        root.KeepAcrossScenes();
        instance = root.GetOrAdd<VantorMain>();
        instance->SetEnabled(true);
    }
    return *instance;
}

ExecState VantorMain::InitState() {
    return State::Get().initState;
}

bool VantorMain::ApplicationRunning() {
    return State::Get().applicationRunning;
}

std::optional<std::thread::id> VantorMain::MainThreadId() {
    // A default id belongs to no thread and so means "not known yet", which holds until
    // `Initialize` begins.
    const std::thread::id id = State::Get().mainThreadId;
    return id == std::thread::id() ? std::nullopt : std::optional(id);
}

VEvent& VantorMain::OnInitComplete() {
    return State::Get().onInitComplete;
}

VEvent& VantorMain::OnGameStop() {
    return State::Get().onGameStop;
}

VEvent& VantorMain::OnGameContinue() {
    return State::Get().onGameContinue;
}

VEvent& VantorMain::OnQuitWhileStopped() {
    return State::Get().onQuitWhileStopped;
}

VEvent& VantorMain::OnUpdate() {
    return State::Get().onUpdate;
}

void VantorMain::Register(Module<IVEssential> module) {
    State::Get().essentialTypes.push_back(std::move(module));
}

void VantorMain::Register(Module<IVInit> module) {
    State::Get().initialiserTypes.push_back(std::move(module));
}

void VantorMain::Init() {
    // Does nothing while start-up is under way or once it has succeeded.
    if (!ExecStates::CanStart(InitState())) return;
    const auto dropOut = [](const std::exception_ptr& failure) {
        CoreLogger::Error(failure);
        // `Failed` is a state that `CanStart` accepts, so a later `Init` can try again.
        State::Get().initState = ExecState::Failed;
    };
    Instance().StartRoutine(StepEachFrame(std::make_shared<SequenceWrap>(Initialize(), dropOut)));
}

Steps VantorMain::Initialize() {
    State& state = State::Get();
    state.mainThreadId = std::this_thread::get_id();
    state.initState = ExecState::Processing;
    CoreLogger::Info("Sdk Initialize Started");
    co_yield CreateEssentials();
    co_yield RunInitialisers();
    CoreLogger::Info("Initialize complete");
    // Set before the raise, so handlers that ask `InitState` already see `Succeed`.
    state.initState = ExecState::Succeed;
    state.onInitComplete.Raise();
}

Steps VantorMain::CreateEssentials() {
    State& state = State::Get();
    // A retry after a failure creates them all anew; without this, the old ones would be told of
    // each stop as well.
    state.Essentials.clear();
    for (const auto& type : state.essentialTypes) {
        CoreLogger::Info(type.name + " initializing");
        state.Essentials.push_back(type.create());
        CoreLogger::Info(type.name + " init complete");
        co_yield nullptr;
    }
}

Steps VantorMain::RunInitialisers() {
    State& state = State::Get();
    for (const auto& type : state.initialiserTypes) {
        // Stored before its steps run, so the object stays alive throughout them. The reference
        // holds even if the list grows, because only the pointers move.
        IVInit& initialiser = *state.initialisers.emplace_back(type.create());
        CoreLogger::Info(type.name + " initializing");
        co_yield initialiser.Init();
        CoreLogger::Info(type.name + " init complete");
    }
}

void VantorMain::OnCreate() {
    State::Get().applicationRunning = true;
}

void VantorMain::OnAppQuit() {
    // Comes first, so that handlers of the stop see the application as no longer running.
    State::Get().applicationRunning = false;
    // Quitting during play counts as the stop itself. A pause followed by a quit raises
    // `OnGameStop` and then `OnQuitWhileStopped`, so `OnPostStop` runs twice with no continue
    // between and must bear that.
    gameStop ? Stop(OnQuitWhileStopped()) : CheckGameStop();
}

void VantorMain::CheckGameStop() {
    // Repeated stop signals count once until the game continues.
    if (std::exchange(gameStop, true)) return;
    CoreLogger::Info("On Game Stop");
    Stop(OnGameStop());
}

void VantorMain::Stop(VEvent& event) {
    // The event goes first so that the essentials have the last word, after its handlers have run.
    event.Raise();
    for (const auto& essential : State::Get().Essentials) CoreLogger::Guarded([&] { essential->OnPostStop(); });
}

void VantorMain::CheckGameContinue() {
    // A continue without an earlier stop is ignored, such as one at launch.
    if (!std::exchange(gameStop, false)) return;
    CoreLogger::Info("On Game Continue");
    // The reverse of `Stop`: the essentials are ready before the handlers of the event run. One
    // that throws does not hold up the rest.
    for (const auto& essential : State::Get().Essentials) CoreLogger::Guarded([&] { essential->OnPreContinue(); });
    OnGameContinue().Raise();
}

}  // namespace Vantor
