#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/options.h"
#include "engine/app/application.h"
#include "host/media/sdl_codecs.h"

namespace Launcher {

/// What differs between a desktop and a driven run.
struct Machine {
    std::shared_ptr<Engine::Device> device;
    std::shared_ptr<Engine::Renderer> renderer;
    /// Called once nothing else stands in the way of the start.
    std::function<std::shared_ptr<Engine::AudioDevice>()> openAudio;
    /// Made by `Launch` where missing.
    std::shared_ptr<Engine::Codecs> codecs;
    Engine::Vec2i windowSize;
    std::uint64_t seed = 0;
};

/// Codecs that have begun to read an asset, for a start that has other work to do first, such as opening the window.
std::shared_ptr<Host::SdlCodecs> ReadAhead(const std::string& asset);

/// Plugs platform, outside services and game together, and starts them; `defineGame` is called when the services are
/// in place. A missing asset, and a data folder that is unwritable or in use, throw before any save is touched.
std::unique_ptr<Engine::Application> Launch(const Options& options, const Machine& machine,
                                            const std::function<Engine::GameDefinition()>& defineGame);

}  // namespace Launcher
