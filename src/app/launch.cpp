/*
 * Builds a running application from parsed options and a description of the machine. `Launch`
 * resolves the data folder, checks the assets, opens the preferences and the audio, constructs the
 * application, provides the outside services, and only then asks for the game definition and
 * starts it. A step that throws keeps the later ones from running. `ReadAhead` can be called
 * beforehand, and the codecs it returns handed in through the machine.
 */
#include "app/launch.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include "app/outside_services.h"
#include "host/desktop/desktop_device.h"
#include "host/media/sdl_codecs.h"
#include "host/storage/sqlite_preferences.h"

namespace Launcher {
namespace {

/// The assets lie beside the program's folder.
std::filesystem::path AssetFolder() {
    return (Host::ExecutableFolder() / "../assets").lexically_normal();
}

/// With a list of all their files.
std::filesystem::path FindAssets() {
    auto folder = AssetFolder();
    const auto require = [&folder](const std::string& name) {
        auto file = folder / name;
        if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("Missing asset " + file.string());
        return file;
    };
    std::ifstream contents(require("contents.txt"));
    // A blank line in the list fails as well, since it names the folder itself and not a regular
    // file.
    for (std::string name; std::getline(contents, name);) require(name);
    return folder;
}

}  // namespace

std::shared_ptr<Host::SdlCodecs> ReadAhead(const std::string& asset) {
    auto codecs = std::make_shared<Host::SdlCodecs>();
    codecs->ReadAhead(AssetFolder() / asset);
    return codecs;
}

std::unique_ptr<Engine::Application> Launch(const Options& options, const Machine& machine,
                                            const std::function<Engine::GameDefinition()>& defineGame) {
    // A reader or a server that has gone away must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);

    // Made absolute, so that a relative option does not depend on the working directory later on.
    const auto dataFolder =
        std::filesystem::absolute(options.dataFolder ? *options.dataFolder : Host::UserDataFolder());
    // Braced initializers run in the order written, so a missing asset throws before the
    // preferences are opened, and audio comes last.
    Engine::Platform platform{.assetFolder = FindAssets(),
                              .dataFolder = dataFolder,
                              .device = machine.device,
                              .preferences = std::make_shared<Host::SqlitePreferences>(dataFolder),
                              .renderer = machine.renderer,
                              .codecs = machine.codecs ? machine.codecs : std::make_shared<Host::SdlCodecs>(),
                              .audio = machine.openAudio()};
    auto app = std::make_unique<Engine::Application>(
        std::move(platform), Engine::Application::Settings{.windowSize = machine.windowSize, .seed = machine.seed});
    ProvideServices(options);
    app->Start(defineGame());
    return app;
}

}  // namespace Launcher
