#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "services/dialog/dialog.h"

namespace Testing {

/// The button of a service's dialog that shows this caption now, or null.
inline Services::Dialog::Button* FindDialogButton(const std::string& caption) {
    for (const Engine::SceneObject* root : Engine::Scenes::Roots()) {
        for (auto* button : root->GetAllInChildren<Services::Dialog::Button>(Engine::Search::ActiveOnly)) {
            if (button->label->text == caption) return button;
        }
    }
    return nullptr;
}

}  // namespace Testing
