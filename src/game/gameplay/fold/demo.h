#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "game/gameplay/fold/sticker_fold_animation.h"

/// Drives a fold by hand, to tune it. The game does not use it.
class Demo : public Engine::Component {
public:
    /// Lists the directions in their order.
    Engine::Ref<Engine::Dropdown> ddDirection;
    Engine::Ref<Engine::Dropdown> ddSprite;
    /// One for each option of `ddSprite`.
    std::vector<Engine::Sprite> sprites;
    Engine::Ref<Engine::Button> btnStick;
    Engine::Ref<Engine::Button> btnUnstick;
    Engine::Ref<StickerFoldAnimation> fold;

protected:
    void OnStart() override {
        btnStick->onClick.Add(this, [this] { Fold(true); });
        btnUnstick->onClick.Add(this, [this] { Fold(false); });
        fold->Save();
    }

private:
    void Fold(bool stick) const {
        fold->Fold(sprites.at(ddSprite->Value()), stick, static_cast<FoldDirection>(ddDirection->Value()), {});
    }
};
