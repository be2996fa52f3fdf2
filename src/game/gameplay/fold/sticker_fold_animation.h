#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

enum class FoldDirection { Top, Bot, Left, Right, TopRight, TopLeft, BotRight, BotLeft };

/// Lays a sticker down, or peels it off, like a page. A point just outside the sticker is folded over onto a moving
/// one: a mask cuts the sticker along the line half-way between them, and its mirrored back covers the cut.
class StickerFoldAnimation : public Engine::Component {
public:
    /// The flap, which shows the sticker's back. It hangs below the main page, so that the mask cuts it too.
    Engine::Ref<Engine::RectTransform> frontPage;
    /// Keeps what lies above its pivot.
    Engine::Ref<Engine::RectTransform> mask;
    Engine::Ref<Engine::RectTransform> mainRect;
    /// Holds the mask and the markers.
    Engine::Ref<Engine::RectTransform> rtHolder;
    Engine::Ref<Engine::Image> imgFront;
    Engine::Ref<Engine::Image> imgBack;
    /// What the flap casts on the sticker.
    Engine::Ref<Engine::Image> imgShadow;
    Engine::Ref<Engine::RectTransform> startPoint;
    Engine::Ref<Engine::RectTransform> movePoint;
    Engine::Ref<Engine::RectTransform> endPoint;
    /// How long a fold takes, in seconds.
    float moveSpeed = 0.5F;
    Engine::Ease moveEase = Engine::Ease::Linear;
    // In half widths and half heights of the sticker.
    float startOffset = 1.15F;
    float nearOffset = 1.05F;
    float farOffet = 2;

    void Init() { Save(); }
    void Fold(Engine::Sprite sprite, bool stick, FoldDirection direction, Engine::Delegate<> onCompleted);
    /// After `Fold`, gives the sticker another size than its sprite's.
    void Setup(Engine::Vec2 size) const;
    /// Shows this on the flap in place of the sticker itself.
    void SetBack(Engine::Sprite blank) const { imgBack->overrideSprite = std::move(blank); }
    /// Jumps to the end of a running fold.
    void Finish() const { movingTween.Complete(); }

    // The resting layout, which every fold starts from.
    void Save();
    void Load() const;

    void SetImage(const Engine::Sprite& sprite) const;
    void SetUpMove(bool stick, FoldDirection direction) const;
    void SetupPivot() const;
    void UpdateMove() const;

    static void Copy(const Engine::RectTransform& from, Engine::RectTransform& to);
    /// Leaves the rectangle where it is on the screen.
    static void SetPivot(Engine::RectTransform* rectangle, Engine::Vec2 pivot);

private:
    std::array<Engine::RectTransform*, 4> MovingParts() const;

    std::array<Engine::Ref<Engine::RectTransform>, 4> saved;
    Engine::Tween movingTween;
};

namespace Mosaiq {

void BuildStickerFold(Engine::SceneObject& root);

}  // namespace Mosaiq
