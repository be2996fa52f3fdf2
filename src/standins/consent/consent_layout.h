/*
 * Declares the builder of the consent dialog that LocalConsent shows.
 */
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace StandIns {

void BuildConsentDialog(Engine::SceneObject& root, const std::function<void(bool accepted)>& answer);

}  // namespace StandIns
