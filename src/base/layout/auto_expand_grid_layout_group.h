#pragma once

#include "engine/ui/layout/grid_layout.h"

namespace Zeltor::Base {

enum class ExpandSetting { x, y, both, none };

/// A grid whose cells stretch to fill it. The padding is not taken off their size.
class AutoExpandGridLayoutGroup : public Engine::GridLayout {
public:
    ExpandSetting expandSetting = ExpandSetting::x;

protected:
    Engine::Vec2 PlacedCellSize(Engine::Vec2i columnsAndRows, int childCount) const override;
};

}  // namespace Zeltor::Base
