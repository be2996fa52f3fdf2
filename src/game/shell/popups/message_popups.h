#pragma once

#include <string>

#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// A message with one button. Showing it resets the button's text and action, so they are set afterwards.
class NoticePopup : public Popup {
public:
    Engine::Ref<Engine::Button> _btnConfirm;
    /// Optional.
    Engine::Ref<Engine::Label> _txtConfirm;
    std::string _defaultConfirmText;

    NoticePopup& SetConfirmText(std::string text);
    NoticePopup& SetOnConfirm(Engine::Action action);

protected:
    void OnStart() override;
    void ActiveFrame() override;
    virtual void OnConfirmButtonClicked();

private:
    Engine::Action _onConfirm;
};

class ShowMedalFeaturePopup : public NoticePopup {};

/// A question with two buttons, which are reset in the same way.
class ConfirmPopup : public Popup {
public:
    Engine::Ref<Engine::Button> _btnConfirm;
    Engine::Ref<Engine::Button> _btnCancel;
    Engine::Ref<Engine::Label> _txtConfirm;
    Engine::Ref<Engine::Label> _txtCancel;
    std::string _defaultConfirmText;
    std::string _defaultCancelText;

    ConfirmPopup& SetConfirmText(std::string text);
    ConfirmPopup& SetCancelText(std::string text);
    ConfirmPopup& SetOnConfirm(Engine::Action action);
    ConfirmPopup& SetOnCancel(Engine::Action action);

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void OnConfirmButtonClicked();
    void OnCancelButtonClicked();

    Engine::Action _onConfirm;
    Engine::Action _onCancel;
};

/// Holds the player off while something loads.
class LoadingPopup : public Popup {};

Engine::Ref<NoticePopup> ShowNotice(std::string title, std::string message);
/// Its buttons read `confirmText` and "CANCEL".
Engine::Ref<ConfirmPopup> ShowQuestion(std::string title, std::string message, std::string confirmText,
                                       Engine::Action onConfirm);

void BuildNoticePopup(Engine::SceneObject& root);
void BuildShowMedalFeaturePopup(Engine::SceneObject& root);
void BuildConfirmPopup(Engine::SceneObject& root);
void BuildLoadingPopup(Engine::SceneObject& root);
/// For the layouts of notices of other kinds: fills in the popup, and returns a body with this much free room above
/// its button.
Engine::SceneObject& BuildNotice(NoticePopup& popup, std::string title, std::string message, float extraHeight = 0);

}  // namespace Mosaiq
