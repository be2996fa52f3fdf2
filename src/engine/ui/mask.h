#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The objects below this one are seen and touched only inside its rectangle, however that is turned.
class Mask final : public Component {
public:
    UiRole RoleInUi() const final { return UiRole::Mask; }
};

}  // namespace Engine
