/*
 * Shows the cross at the pointer and hides it when its animation ends. PlayAnim keeps the callback
 * until the animator's end event reaches OnAnimCompleted.
 */
#include "game/gameplay/feedback/wrong_signal.h"

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace Mosaiq {

void WrongSignal::OnStart() {
    startParent = Transform().Parent();
    SetObjectActive(false);
}

void WrongSignal::PlayAnim(Engine::Delegate<> onCompleted) {
    OnCompleted = std::move(onCompleted);
    Transform().SetPosition(Engine::Screen::ToWorld(Engine::Input::PointerPosition()));
    SetObjectActive(true);
    _animator->Play(playingName);
}

void WrongSignal::OnAnimCompleted() {
    OnCompleted();
    SetObjectActive(false);
    // Undoes any change of parent made since the start.
    Transform().SetParent(startParent);
}

}  // namespace Mosaiq
