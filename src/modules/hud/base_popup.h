#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "modules/hud/tween_frame.h"

namespace Zeltor::OtherModules::HUD {

/// The base of every popup. Each of its parts is optional.
class BasePopup : public TweenFrame {
public:
    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Engine::Label> closeText;
    Engine::Ref<Engine::Button> closeButton;
    /// The area around the popup, which closes it too.
    Engine::Ref<Engine::Button> closeTap;

    BasePopup& SetTitle(std::string title, bool show = true) { return SetText(titleText, std::move(title), show); }
    BasePopup& SetMessage(std::string message, bool show = true) {
        return SetText(messageText, std::move(message), show);
    }
    BasePopup& SetCloseContent(std::string content, bool show = true) {
        return SetText(closeText, std::move(content), show);
    }
    BasePopup& SetCloseState(bool interactable, bool show = true);
    BasePopup& SetTapState(bool interactable, bool show = true);

    // These hold for one showing, so they are set after it is requested.
    /// Runs right after the hide has started.
    BasePopup& OnClose(Engine::Action action);
    BasePopup& OnPreClose(Engine::Action action);

    /// Nothing happens to a popup that is already closing.
    void Close();

protected:
    void ActiveFrame() override;
    void OnHiddenFrame() override;
    /// An override calls this first.
    void OnStart() override;
    virtual void OnCloseButtonClicked() { Close(); }

    BasePopup& SetText(Engine::Label* label, std::string text, bool show);

private:
    Engine::Action closeAction;
    Engine::Action preCloseAction;
};

}  // namespace Zeltor::OtherModules::HUD
