/*
 * Runs the engine from start-up through its frames to shutdown, and passes window events on to it.
 * The constructor sets up platform, workers, prefs and screen; `Start` loads the first scene
 * between two sets of hooks; `RunFrame` then takes input, game code, tweens, layout and drawing in
 * a fixed order. Touches, keys and text are queued for the next frame, while the wheel is routed
 * at once. Quit requests arrive through `AppState`, under its mutex.
 */
#include "engine/app/application.h"

#include "engine/app/app_state.h"
#include "engine/app/frame_steps.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/workers.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/timers.h"
#include "engine/tween/tween.h"

namespace Engine {

using namespace Internal;

namespace {

constexpr auto kDeviceIdKey = "Engine.DeviceId";

std::string LoadOrMakeDeviceId() {
    std::string id = Prefs::GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    // Zero-padding gives each group at least four digits, so 10 becomes 000a and the id has at
    // least 32 characters.
    for (int i = 0; i < 8; ++i) id += fmt::format("{:04x}", Random::Int(0, 0x10000));
    Prefs::SetString(kDeviceIdKey, id);
    return id;
}

}  // namespace

Application::Registry::Registry() {
    ClearGlobals();
}

Application::Registry::~Registry() {
    ClearGlobals();
}

Application::Application(Platform platform, Settings settings) {
    Platform::Current() = std::move(platform);
    StartWorkers();
    LoadPrefs();
    Resize(settings.windowSize);

    auto& state = Global<AppState>();
    state.version = std::move(settings.version);
    // The seed and the loaded prefs must come before the id, which is read from the prefs or drawn
    // at random.
    Random::Seed(settings.seed);
    state.deviceId = LoadOrMakeDeviceId();
}

Application::~Application() {
    Lifecycle::Get().RunQuitHooks();
    DestroyAllScenes();
    // Before the wait for the pool, in case the system ends the process meanwhile.
    CommitPrefs();
    StopWorkers();
    Lifecycle::Get().Free();
    // Saves what was written to the prefs after the first commit, while the workers stopped and
    // objects were freed.
    CommitPrefs();
}

void Application::Start(GameDefinition game) {
    // Read before the move, which may leave the list empty.
    const bool hasScenes = !game.scenes.empty();
    SetSceneList(std::move(game.scenes));
    for (const Action& hook : game.beforeFirstScene) Guarded(hook);
    if (hasScenes) LoadSceneNow(0);
    for (const Action& hook : game.afterFirstScene) Guarded(hook);
}

void Application::RunFrame(double realSeconds) {
    Lifecycle& lifecycle = Lifecycle::Get();
    AdvanceTime(realSeconds);

    ReadQueuedInput();
    Guarded(RouteInput);
    AdvanceSceneLoads();
    RunPostedWork();
    lifecycle.RunStartHooks();

    // Runs as often as the elapsed time asks, which may be several times in a long frame or not at
    // all in a short one.
    while (TakeFixedStep()) {
        lifecycle.RunFixedStepHooks();
        ResumeFixedStepRoutines();
    }
    lifecycle.RunFrameHooks();
    RunTimers();
    ResumeFrameRoutines();
    StepTweens();
    // What was enabled on the way starts now, so that nothing is ever drawn unstarted.
    lifecycle.RunStartHooks();
    lifecycle.RunLateFrameHooks();

    Guarded(RunLayout);
    // The flag is cleared before drawing starts, so a `Redraw` made during it counts for the next
    // frame.
    Guarded([] { DrawFrame(std::exchange(Global<AppState>().needsRedraw, false)); });
    ResumeEndOfFrameRoutines();
    lifecycle.Free();
    CommitPrefs();
}

bool Application::WantsToQuit() const {
    const std::scoped_lock lock(Global<AppState>().quitMutex);
    return Global<AppState>().wantsToQuit;
}

std::optional<std::string> Application::Failure() const {
    const std::scoped_lock lock(Global<AppState>().quitMutex);
    return Global<AppState>().failure;
}

void Application::SendTouch(int id, Touch::Phase phase, Vec2 windowPoint) {
    QueueTouch(id, phase, Screen::FromWindow(windowPoint));
}

void Application::SendKey(Key key) {
    QueueKey(key);
}

void Application::SendText(std::string text) {
    QueueText(std::move(text));
}

bool Application::SendWheel(float notches, Vec2 windowPoint) {
    return RouteWheel(notches, Screen::FromWindow(windowPoint));
}

void Application::Resize(Vec2i windowSize, Edges unsafeEdges) {
    ResizeScreen(windowSize, unsafeEdges);
    Redraw();
}

void Application::Redraw() {
    Global<AppState>().needsRedraw = true;
}

void Application::SetPaused(bool value) {
    // `exchange` stores the new value and returns the old one, so a repeated call ends here and
    // the hooks run once for each change.
    if (std::exchange(paused, value) == value) return;
    if (paused) CancelAllTouches();
    PauseAudio(paused);
    Lifecycle::Get().RunPauseHooks(paused);
    Redraw();
    // A paused application may never see another frame, and may be killed in the background.
    CommitPrefs();
    if (paused) SettlePrefs();
}

void Application::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    if (!focused) CancelAllTouches();
    Lifecycle::Get().RunFocusHooks(focused);
    CommitPrefs();
}

}  // namespace Engine
