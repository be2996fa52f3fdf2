#include <stdexcept>

#include "drive/player.h"
#include "engine/core/files.h"
#include "host/storage/sqlite_preferences.h"
#include "services/http_client.h"
#include "services/services.h"
#include "soak/mutator.h"
#include "support/temp_folder.h"

namespace Soak {
namespace {

namespace fs = std::filesystem;
using Documents = std::map<std::string, std::string>;

constexpr auto kStoreFile = "data/Sdk/Data.txt";
constexpr auto kInventory = "ItemInventorySaveData";
constexpr auto kGatewayReply = R"({"runningABTesting": "consent", "configs": [
    {"name": "v_ump_consent", "value": "2", "abTesting": true},
    {"name": "v_reset_cmp", "value": false, "abTesting": false},
    {"name": "vCoreAnalyticActionLogEnable", "value": "true", "abTesting": false},
    {"name": "v_core_popupUpdate_minVersion_android", "value": "1.0.0", "abTesting": false}]})";

/// The gateway gives this reply; the warehouse is down, so that the store file holds a queue.
class Servers : public Services::HttpClient {
public:
    explicit Servers(std::string reply) : reply(std::move(reply)) {}

    Services::HttpReply Send(const Services::HttpMessage& message) override {
        if (message.url.ends_with("getRemoteConfigsByFilters")) return {.body = reply};
        throw Services::HttpError("The warehouse is down");
    }

private:
    std::string reply;
};

/// From the start to the first scene, a few moves if asked for, and out again.
void Visit(const fs::path& folder, const std::string& gatewayReply, int moves = 0) {
    ExceptionWatch exceptions;
    Drive::Driver game = MakeGame(folder, 1);
    game.defineGame = [&gatewayReply] {
        Services::Provide<Services::HttpClient>(std::make_shared<Servers>(gatewayReply));
        return Mosaiq::DefineGame();
    };
    game.Start();
    WaitForScene(game);
    Drive::Player(game).Place(moves);
    game.Quit();
    exceptions.ThrowIfAny();
}

Documents DocumentsIn(const fs::path& folder) {
    Documents documents;
    for (const auto& [key, value] : Host::SqlitePreferences(folder).Load()) {
        if (key.ends_with("SaveData")) documents[key] = std::get<std::string>(value);
    }
    return documents;
}

void MutateFile(const fs::path& file, std::string (*mutate)(std::string, Dice&), Dice& dice) {
    Engine::Files::Write(file, mutate(Engine::Files::Read(file), dice));
}

/// Damages one thing, visits, and checks all that was not damaged.
void Try(const fs::path& folder, Documents undamaged, Dice& dice, std::string& what) {
    std::string reply = kGatewayReply;
    if (const int kind = dice.Below(20); kind < 12) {
        const auto [key, document] = dice.Pick(undamaged);
        const std::string damaged = Mutate(document, dice);
        what = key + " = " + damaged;
        Host::SqlitePreferences(folder).Commit({{key, damaged}});
        undamaged.erase(key);
        // Stickers that the damage has put into the inventory rightly open levels.
        if (key == kInventory) undamaged.erase("AlbumModeSaveData"), undamaged.erase("PictureModeSaveData");
    } else if (kind < 16) {
        what = kStoreFile;
        MutateFile(folder / kStoreFile, Mutate, dice);
    } else if (kind < 19) {
        reply = Mutate(reply, dice);
        what = "the gateway's reply " + reply;
    } else {
        what = "prefs.db";
        MutateFile(folder / what, MutateBytes, dice);
        undamaged.clear();
    }

    Visit(folder, reply);
    for (Documents after = undamaged.empty() ? Documents() : DocumentsIn(folder);
         const auto& [key, document] : undamaged) {
        if (after[key] != document) throw std::runtime_error(key + " has changed");
    }
}

}  // namespace

std::string RunMutations(std::uint64_t seed, int mutations) {
    const Testing::TempFolder sound;
    Visit(sound.Path(), kGatewayReply, 5);
    // What a start changes by itself has then changed.
    Visit(sound.Path(), kGatewayReply);
    const Documents documents = DocumentsIn(sound.Path());

    Dice dice(seed);
    for (int mutation = 1; mutation <= mutations; ++mutation) {
        const Testing::TempFolder folder;
        fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
        std::string what;
        try {
            Try(folder.Path(), documents, dice, what);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Mutation {}: {}, with {:.600}", mutation, error.what(), what));
        }
    }
    return fmt::format("{} mutations: every start reached its first scene, and the other {} documents were untouched",
                       mutations, documents.size() - 1);
}

}  // namespace Soak
