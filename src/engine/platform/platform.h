#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/global.h"
#include "engine/platform/audio_device.h"
#include "engine/platform/codecs.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/renderer.h"

namespace Engine {

/// All that a host supplies to the engine. Only the engine and hosts include this file.
struct Platform {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::shared_ptr<Device> device;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<Renderer> renderer;
    std::shared_ptr<Codecs> codecs;
    std::shared_ptr<AudioDevice> audio;

    /// The running application's. It outlives every other global.
    static Platform& Current() { return Global<Platform>(); }
};

}  // namespace Engine
