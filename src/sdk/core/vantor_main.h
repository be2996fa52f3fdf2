#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/exec_state.h"
#include "sdk/core/modules.h"
#include "sdk/core/v_event.h"

namespace Vantor {

/// The SDK's root. It runs the start-up, and turns focus, pause and quit into one stop and one continue a cycle.
/// The state and the events are for any thread, all else for the main thread.
class VantorMain : public Engine::Component {
public:
    static VantorMain& Instance();
    /// Begins the start-up, unless it is under way or has succeeded.
    static void Init();

    static ExecState InitState();
    static bool InitComplete() { return InitState() == ExecState::Succeed; }
    static bool ApplicationRunning();
    /// Known once the start-up has begun.
    static std::optional<std::thread::id> MainThreadId();

    static VEvent& OnInitComplete();
    static VEvent& OnGameStop();
    static VEvent& OnGameContinue();
    /// In place of a second stop when the application quits while stopped: a window without focus goes on running,
    /// and this is the last chance to save what it did.
    static VEvent& OnQuitWhileStopped();
    /// Every frame.
    static VEvent& OnUpdate();

    // The start-up creates every essential, then every initialiser, in the order in which they were registered.
    template <class T>
    static void RegisterEssential() {
        Register(Module<IVEssential>{Engine::FullTypeName(typeid(T)), GetInstance<IVEssential, T>});
    }
    template <class T>
    static void RegisterInit() {
        Register(Module<IVInit>{Engine::FullTypeName(typeid(T)), GetInstance<IVInit, T>});
    }

    template <class T>
    static T& AddIfNotExist() {
        return Instance().Owner().GetOrAdd<T>();
    }
    /// A new `Type` as a `T`. A component is the one on the root object, which stays its owner.
    template <class T, class Type>
    static std::shared_ptr<T> GetInstance() {
        if constexpr (!std::is_convertible_v<Type*, T*>) {
            throw VSdkException("Failed to created instance of type: " + Engine::FullTypeName(typeid(Type)));
        } else if constexpr (std::is_base_of_v<Engine::Component, Type>) {
            return {std::shared_ptr<void>(), &AddIfNotExist<Type>()};
        } else {
            return std::make_shared<Type>();
        }
    }

protected:
    void OnCreate() override;
    void OnFrame() override { OnUpdate().Raise(); }
    void OnAppFocus(bool focused) override { OnAppPause(!focused); }
    void OnAppPause(bool paused) override { paused ? CheckGameStop() : CheckGameContinue(); }
    void OnAppQuit() override;

private:
    template <class Interface>
    struct Module {
        std::string name;
        std::function<std::shared_ptr<Interface>()> create;
    };
    struct State;

    static void Register(Module<IVEssential> module);
    static void Register(Module<IVInit> module);
    static Steps Initialize();
    static Steps CreateEssentials();
    static Steps RunInitialisers();
    static void Stop(VEvent& event);

    void CheckGameStop();
    void CheckGameContinue();

    bool gameStop = false;
};

}  // namespace Vantor
