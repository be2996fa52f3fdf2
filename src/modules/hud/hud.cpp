/*
 * Runs one layer with three lists: loadedFrames holds the frames loaded so far, activeFrames is
 * the stack of open ones with the top at the back, and previousFrames is the history for stepping
 * back. Show pushes onto the stack, while Hide, Pause and Resume go through AcceptOpen, which
 * checks that the frame is open and writes the history. The stack changes before the frame's own
 * transition starts, so code run by that transition sees the new order. OnStart sets active,
 * without which transitions are refused.
 */
#include "modules/hud/hud.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "modules/hud/hud_manager.h"

namespace Zeltor::OtherModules::HUD {

void HUD::OnCreate() {
    if (!container) container = Transform();
    for (const auto& frame : onSceneFrames) {
        if (frame) Load(*frame);
    }
}

void HUD::OnStart() {
    // Set first, since Show returns null while the layer is not active.
    active = true;
    if (const auto* source = std::get_if<FrameTemplate>(&defaulFrame)) {
        Show(&Make(*source));
    } else {
        Show(std::get<Engine::Ref<Frame>>(defaulFrame));
    }
}

void HUD::OnEnable() {
    HUDManager::Instance()->Add(*this);
}

void HUD::OnDisable() {
    if (HUDManager::Initialized()) HUDManager::Instance()->Remove(*this);
}

void HUD::InitializeFrame(Frame& frame) {
    frame.SetObjectActive(false);
    frame.Initialize(*this);
}

Frame* HUD::GetFrame(const std::type_info& type) {
    // The class must match exactly, so a loaded subclass does not stand in for its base. Looking
    // here before the templates keeps a template from being instantiated again on a later request.
    for (const auto& frame : loadedFrames) {
        if (const Frame* loaded = frame; loaded && typeid(*loaded) == type) return frame;
    }
    const auto source = std::ranges::find(templateFrames, std::type_index(type), &FrameTemplate::type);
    if (source != templateFrames.end()) return &Make(*source);
    Engine::Log::Error("[Frame] {} can't load", Engine::TypeName(type));
    return nullptr;
}

Frame& HUD::Make(const FrameTemplate& source) {
    return Load(*Engine::Ref(source.recipe.InstantiateInactive(container).Get<Frame>()));
}

Frame& HUD::Load(Frame& frame) {
    // Listed before it is initialised, so a GetFrame for the same class during initialisation
    // finds this frame instead of making another.
    loadedFrames.emplace_back(frame);
    if (!frame.Initialized()) InitializeFrame(frame);
    return frame;
}

Frame* HUD::Show(Frame* frame, Engine::Action onCompleted, bool instant, bool hideCurrent, bool pauseCurrent) {
    if (!active || !frame) return nullptr;
    if (IsFrameOnTop(frame)) return frame;
    if (!frame->Initialized()) InitializeFrame(*frame);
    if (frame->Hud() != this) {
        Engine::Log::Warning("[HUD] The trying to open a frame {} is not within the scope of the current hud {}.",
                             frame->Name(), Engine::TypeName(typeid(*this)));
        return nullptr;
    }
    // Taken out first, so that the frame is not in the stack twice. With A below B, showing A with
    // hideCurrent leaves B on top, hides B and ends with A alone.
    if (std::erase(activeFrames, frame) > 0) {
        Engine::Log::Warning("[HUD] The trying to open a frame {} has been opened before.", frame->Name());
    }

    if (hideCurrent) {
        Hide();
    } else if (pauseCurrent) {
        Pause();
    }
    frame->Transform().SetAsLastSibling();
    activeFrames.emplace_back(frame);
    return &frame->ShowByHUD(std::move(onCompleted), instant);
}

bool HUD::AcceptOpen(Frame* frame, bool addToPrevious) {
    if (!active || !frame) return false;
    if (!ContainsActiveFrame(frame)) {
        Engine::Log::Warning("[HUD] The frame {} has not been opened before.", frame->Name());
        return false;
    }
    // Pausing a frame and then hiding it would otherwise remember it twice, and two steps back
    // would lead to the same frame.
    const bool justRemembered = !previousFrames.empty() && previousFrames.back() == frame;
    if (useBackToPrevious && addToPrevious && !justRemembered) previousFrames.emplace_back(frame);
    return true;
}

Frame* HUD::Hide(Frame* frame, Engine::Action onCompleted, bool instant, bool addToPrevious) {
    if (!AcceptOpen(frame, addToPrevious)) return nullptr;
    std::erase(activeFrames, frame);
    return &frame->HideByHUD(std::move(onCompleted), instant);
}

Frame* HUD::Hide(Engine::Action onCompleted, bool instant, bool addToPrevious) {
    return Hide(GetFrameOnTop(), std::move(onCompleted), instant, addToPrevious);
}

Frame* HUD::Pause(Frame* frame, Engine::Action onCompleted, bool instant, bool addToPrevious) {
    return AcceptOpen(frame, addToPrevious) ? &frame->PauseByHUD(std::move(onCompleted), instant) : nullptr;
}

Frame* HUD::Resume(Frame* frame, Engine::Action onCompleted, bool instant) {
    return AcceptOpen(frame, false) ? &frame->ResumeByHUD(std::move(onCompleted), instant) : nullptr;
}

int HUD::PauseAll() {
    if (!active) return 0;
    // Walks a copy, since a handler may change the stack. Going around AcceptOpen, it leaves the
    // history as it was.
    for (const auto& frame : Frames(activeFrames.rbegin(), activeFrames.rend())) frame->PauseByHUD(nullptr, true);
    return GetActiveFrameCount();
}

int HUD::HideAll() {
    if (!active) return 0;
    const Frames open(activeFrames.rbegin(), activeFrames.rend());
    activeFrames.clear();
    previousFrames.clear();
    for (const auto& frame : open) frame->HideByHUD(nullptr, true);
    return static_cast<int>(open.size());
}

void HUD::BackToPrevious(Engine::Action onCompleted) {
    if (!useBackToPrevious || previousFrames.empty()) return;
    // The frame being left is not remembered, or the way back would lead to itself. If A was
    // hidden to show B, the history holds A: B hides, then A is taken from the history and shown.
    // With no open frame Hide refuses, and the history stays.
    Hide([this, onCompleted = std::move(onCompleted)] { ReturnToPrevious(onCompleted); }, false, false);
}

void HUD::ReturnToPrevious(const Engine::Action& onCompleted) {
    // Another step back may have taken the last one while the top frame was hiding.
    if (previousFrames.empty()) return;
    const Engine::Ref<Frame> previous = previousFrames.back();
    previousFrames.pop_back();
    // A paused frame is still in the stack and only resumes; a hidden one has left it and must be
    // shown again. In another state the frame just drops out of the history, without a call to
    // onCompleted.
    if (previous->IsPausing()) {
        Resume(previous, onCompleted);
    } else if (previous->IsHidding()) {
        Show(previous, onCompleted);
    }
}

void HUD::Back() {
    if (active && GetFrameOnTop()) GetFrameOnTop()->Back();
}

bool HUD::OnUpdate() {
    if (!active || activeFrames.empty() || !Engine::Input::WasPressed(Engine::Key::Back)) return false;
    Back();
    return true;
}

bool HUD::ContainsFrame(const Frame* frame) const {
    return std::ranges::count(loadedFrames, frame, &Engine::Ref<Frame>::Get) > 0;
}

bool HUD::ContainsActiveFrame(const Frame* frame) const {
    return std::ranges::count(activeFrames, frame, &Engine::Ref<Frame>::Get) > 0;
}

}  // namespace Zeltor::OtherModules::HUD
