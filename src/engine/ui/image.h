#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A sprite in its object's rectangle, or plain colour without one.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// Stretches the middle and keeps the sprite's border.
        Sliced,
        /// The whole sprite, undistorted and centred.
        PreserveAspect,
        /// The whole rectangle, undistorted: the sprite is cropped.
        Cover,
    };
    enum class FillFrom { Left, Right, Bottom, Top };

    Sprite sprite;
    /// Shown in place of `sprite` while it is set.
    Sprite overrideSprite;
    Fit fit = Fit::Stretch;
    /// Multiplies a sliced image's border.
    float borderScale = 1;
    /// Rounds the corners of an image that is not sliced.
    float cornerRadius = 0;
    /// The part that shows, from 0 to 1, measured from the side that `fillFrom` names.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    Image() = default;
    explicit Image(Sprite sprite, Fit fit = Fit::Stretch) : sprite(std::move(sprite)), fit(fit) {}
    explicit Image(Color plain) { color = plain; }

    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    /// Joins the anchors and takes the sprite's own size; nothing without a sprite.
    void SetNativeSize();

    void Paint(Painter& painter) override;
    float PreferredLength(Axis axis) const override;
    void CopyTo(SceneObject& target) const override;

private:
    Rect FilledPart(Rect area) const;
    void PaintSliced(Painter& painter, const Rect& area, const Brush& brush) const;
};

}  // namespace Engine
