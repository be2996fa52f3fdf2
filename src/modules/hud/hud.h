#pragma once

#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "modules/hud/frame.h"

namespace Zeltor::OtherModules::HUD {

/// A template together with the exact class of the frame that it puts on its root.
struct FrameTemplate {
    std::type_index type;
    Engine::Template recipe;

    template <std::derived_from<Frame> F>
    static FrameTemplate Of(Engine::Template::Builder build) {
        return {typeid(F), {Engine::TypeName(typeid(F)), std::move(build)}};
    }
};

/// One layer of frames, with its own stack of open ones. It makes each frame on first use and keeps it.
/// Until it has started, and after `SetActive(false)`, it refuses every transition. A refusal gives null.
class HUD : public Engine::Component {
public:
    using Frames = std::vector<Engine::Ref<Frame>>;

    /// The highest layer with an open frame gets the back key.
    int order = 0;
    std::vector<FrameTemplate> templateFrames;
    Frames onSceneFrames;
    /// Shown when the layer starts.
    std::variant<Engine::Ref<Frame>, FrameTemplate> defaulFrame;
    /// Optional: the parent of the frames that it makes, in place of the layer itself.
    Engine::Ref<Engine::Transform> container;
    /// Whether hidden and paused frames are remembered for `BackToPrevious`.
    bool useBackToPrevious = false;

    /// The frame of exactly this class, made now if need be; null, with an error, without a template for it.
    template <class F>
    Engine::Ref<F> GetFrame() {
        return static_cast<F*>(GetFrame(typeid(F)));
    }
    template <class F>
    Engine::Ref<F> Show(Engine::Action onCompleted = {}, bool instant = false, bool hideCurrent = false,
                        bool pauseCurrent = false) {
        return static_cast<F*>(Show(GetFrame<F>(), std::move(onCompleted), instant, hideCurrent, pauseCurrent));
    }
    template <class F>
    Engine::Ref<F> Hide(Engine::Action onCompleted = {}, bool instant = false, bool addToPrevious = true) {
        return static_cast<F*>(Hide(GetFrame<F>(), std::move(onCompleted), instant, addToPrevious));
    }

    /// A frame that is already open only comes to the top, and `onCompleted` is not called.
    virtual Frame* Show(Frame* frame, Engine::Action onCompleted = {}, bool instant = false, bool hideCurrent = false,
                        bool pauseCurrent = false);
    Frame* HideAndShow(Frame* frame) { return Show(frame, nullptr, false, true); }
    Frame* PauseAndShow(Frame* frame) { return Show(frame, nullptr, false, false, true); }
    Frame* HideAndShowInstant(Frame* frame) { return Show(frame, nullptr, true, true); }
    Frame* PauseAndShowInstant(Frame* frame) { return Show(frame, nullptr, true, false, true); }

    virtual Frame* Hide(Frame* frame, Engine::Action onCompleted = {}, bool instant = false, bool addToPrevious = true);
    Frame* HideInstant(Frame* frame) { return Hide(frame, nullptr, true); }
    virtual Frame* Pause(Frame* frame, Engine::Action onCompleted = {}, bool instant = false,
                         bool addToPrevious = true);
    virtual Frame* Resume(Frame* frame, Engine::Action onCompleted = {}, bool instant = false);

    // On the top frame.
    Frame* Hide() { return Hide(GetFrameOnTop()); }
    Frame* Hide(Engine::Action onCompleted, bool instant, bool addToPrevious);
    Frame* Pause() { return Pause(GetFrameOnTop()); }
    Frame* Resume() { return Resume(GetFrameOnTop()); }

    // Both act instantly, and tell how many frames were open.
    int PauseAll();
    int HideAll();

    /// Hides the top frame, then brings back the one that was remembered last.
    void BackToPrevious(Engine::Action onCompleted = {});
    virtual void Back();
    /// Whether it took the back key in this frame.
    virtual bool OnUpdate();

    void SetActive(bool value) { active = value; }
    const std::vector<FrameTemplate>& GetFrames() const { return templateFrames; }
    const Frames& GetLoadedFrames() const { return loadedFrames; }
    /// The open ones, shown or paused, from the bottom up.
    const Frames& GetActiveFrames() const { return activeFrames; }
    int GetActiveFrameCount() const { return static_cast<int>(activeFrames.size()); }
    bool IsFrameOnTop(const Frame* frame) const { return frame && frame == GetFrameOnTop(); }
    bool ContainsFrame(const Frame* frame) const;
    bool ContainsActiveFrame(const Frame* frame) const;

    // These accept classes derived from `F` too.
    template <class F = Frame>
    F* GetFrameOnTop() const {
        return activeFrames.empty() ? nullptr : dynamic_cast<F*>(activeFrames.back().Get());
    }
    template <class F>
    F* GetActiveFrame() const {
        return FirstOf<F>(activeFrames);
    }
    template <class F>
    bool ContainsFrame() const {
        return FirstOf<F>(loadedFrames) != nullptr;
    }
    template <class F>
    bool ContainsActiveFrame() const {
        return GetActiveFrame<F>() != nullptr;
    }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void InitializeFrame(Frame& frame);

private:
    template <class F>
    static F* FirstOf(const Frames& frames) {
        for (const auto& frame : frames) {
            if (auto* found = dynamic_cast<F*>(frame.Get())) return found;
        }
        return nullptr;
    }

    Frame* GetFrame(const std::type_info& type);
    Frame& Make(const FrameTemplate& source);
    Frame& Load(Frame& frame);
    /// What hiding, pausing and resuming all start with.
    bool AcceptOpen(Frame* frame, bool addToPrevious);
    void ReturnToPrevious(const Engine::Action& onCompleted);

    Frames loadedFrames;
    Frames activeFrames;
    Frames previousFrames;
    bool active = false;
};

/// A layer of which a scene has one.
template <class T>
class HUDOf : public HUD {
public:
    static Engine::Ref<T> Instance() {
        if (!HasInstance()) Registered() = Engine::Scenes::Find<T>();
        if (!HasInstance())
            Engine::Log::Error("[SINGLETON] Class {} must be added to scene before run!",
                               Engine::FullTypeName(typeid(T)));
        return Registered();
    }
    static bool HasInstance() { return Registered(); }

protected:
    void OnCreate() override {
        HUD::OnCreate();
        if (!HasInstance()) Registered() = static_cast<T*>(this);
        if (Registered() == this) return;
        Engine::Log::Warning("[SINGLETON] Class {} is initialized multiple times!", Engine::FullTypeName(typeid(T)));
        Owner().Destroy();
    }
    void OnDestroy() override {
        if (Registered() == this) Registered() = nullptr;
    }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };

    static Engine::Ref<T>& Registered() { return Engine::Global<Slot>().instance; }
};

}  // namespace Zeltor::OtherModules::HUD
