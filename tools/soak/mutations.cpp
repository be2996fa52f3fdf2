#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "drive/player.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/data/items/items.h"
#include "services/http_client.h"
#include "services/services.h"
#include "soak/mutator.h"
#include "soak/rows.h"
#include "support/temp_folder.h"

namespace Soak {
namespace {

namespace fs = std::filesystem;
using Rows::Table;

constexpr auto kPrefsFile = "prefs.db";
constexpr auto kStoreFile = "data/Sdk/Data.txt";
constexpr auto kInventory = "ItemInventorySaveData";
constexpr auto kHasDataKey = "HAS_LOCAL_DATA_KEY";
constexpr auto kVersionKey = "PIPELINE_LOCAL_SAVE_VERSION_KEY";
/// Deeper than any limit that a reader could set for our documents.
constexpr int kSurelyTooDeep = 10'000;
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

void CheckAmounts() {
    using namespace Mosaiq::ItemInventoryConstantID;
    for (const int id : {MEDAL_ID, GLASS_ID, COMPASS_ID}) {
        if (Mosaiq::OwnedAmount(id) < 0)
            throw std::runtime_error(fmt::format("The player holds {} of item {}", Mosaiq::OwnedAmount(id), id));
    }
}

void Play(const fs::path& folder, const std::string& gatewayReply, int moves) {
    ExceptionWatch exceptions;
    Drive::Driver game = MakeGame(folder, 1);
    game.defineGame = [&gatewayReply] {
        Services::Provide<Services::HttpClient>(std::make_shared<Servers>(gatewayReply));
        return Mosaiq::DefineGame();
    };
    game.Start();
    WaitForScene(game);
    CheckAmounts();
    Drive::Player(game).Place(moves);
    game.Quit();
    exceptions.ThrowIfAny();
}

/// From the start to the first scene, a few moves if asked for, and out again. In a process of its own, so that a
/// crash breaks a promise as plainly as an exception does.
void Visit(const fs::path& folder, const std::string& gatewayReply, int moves = 0) {
    std::FILE* complaint = std::tmpfile();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Can't start a process");
    if (child == 0) {
        try {
            Play(folder, gatewayReply, moves);
            _exit(0);
        } catch (const std::exception& error) {
            fmt::print(complaint, "{}", error.what());
            std::fflush(complaint);
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::string message(4096, '\0');
    std::rewind(complaint);
    message.resize(std::fread(message.data(), 1, message.size(), complaint));
    std::fclose(complaint);
    if (WIFSIGNALED(status)) throw std::runtime_error(fmt::format("The game died of signal {}", WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0) throw std::runtime_error(message);
}

bool IsDocument(const std::string& key) {
    return key.ends_with("SaveData");
}

/// Text that no reader may take as a document: not JSON, or JSON nested far too deep.
bool IsSurelyDamaged(const std::string& text) {
    return NestingDepth(text) > kSurelyTooDeep || !Engine::Json::accept(text);
}

/// The damaged originals of a document: KEY.damaged, KEY.damaged.2, KEY.damaged.3, ...
Table OriginalsOf(const Table& rows, const std::string& key) {
    const std::regex original(std::regex_replace(key, std::regex(R"(\W)"), R"(\$&)") + R"(\.damaged(\.\d+)?)");
    Table originals;
    for (const auto& [name, value] : rows) {
        if (std::regex_match(name, original)) originals.emplace(name, value);
    }
    return originals;
}

/// What must still hold once the game has started on the damaged folder.
struct Promises {
    /// Rows that must read the same afterwards.
    Table untouched;
    /// Whether the rows came through a damaged file, which the game may have had to copy into a fresh one.
    bool throughDamagedFile = false;
    /// Documents that were surely damaged, with what they held: each must be kept beside the originals there were.
    std::map<std::string, std::optional<std::string>> kept;
    /// The damaged originals that were there before.
    Table earlier;
    /// What was done, for the trial's figures.
    std::vector<std::string> kinds;

    void Damaged(const std::string& key) {
        untouched.erase(key);
        // Stickers that the damage has put into the inventory rightly open levels.
        if (key == kInventory) untouched.erase("AlbumModeSaveData"), untouched.erase("PictureModeSaveData");
    }

    void Check(const Table& after) const {
        for (const auto& [key, value] : untouched) {
            const auto found = after.find(key);
            if (found == after.end() && throughDamagedFile)
                throw std::runtime_error(key + " still read in the damaged file, and did not come across");
            if (found == after.end()) throw std::runtime_error(key + " was lost");
            if (found->second != value) throw std::runtime_error(key + " has changed");
        }
        for (const auto& [name, value] : earlier) {
            if (!after.contains(name) || after.at(name) != value)
                throw std::runtime_error(fmt::format("The damaged original {} was lost", name));
        }
        for (const auto& [key, text] : kept) {
            const Table originals = OriginalsOf(after, key);
            const auto isNew = [&](const auto& original) {
                return !earlier.contains(original.first) && (!text || original.second == Rows::Value(*text));
            };
            if (std::ranges::none_of(originals, isNew))
                throw std::runtime_error(fmt::format("The damaged original of {} was not kept", key));
        }
    }
};

void MutateFile(const fs::path& file, std::string (*mutate)(std::string, Dice&), Dice& dice) {
    Engine::Files::Write(file, mutate(Engine::Files::Read(file), dice));
}

/// Sometimes the document has been damaged before, and those originals must stay.
void KeepEarlierDamage(const fs::path& prefs, const std::string& key, Promises& promises, Dice& dice) {
    for (int earlier = dice.OneIn(3) ? 1 + dice.Below(2) : 0; earlier > 0; --earlier) {
        const std::string name = key + ".damaged" + (promises.earlier.empty() ? "" : ".2");
        const std::string text = fmt::format(R"({{"damaged before":{})", earlier);
        Rows::Write(prefs, name, text);
        promises.earlier.emplace(name, text);
    }
}

std::string DamageDocument(const fs::path& prefs, Promises& promises, Dice& dice) {
    std::vector<std::pair<std::string, std::string>> documents;
    for (const auto& [key, value] : promises.untouched) {
        if (IsDocument(key)) documents.emplace_back(key, std::get<std::string>(value));
    }
    const auto [key, document] = dice.Pick(documents);
    KeepEarlierDamage(prefs, key, promises, dice);
    promises.Damaged(key);

    Rows::Value damaged;
    if (dice.OneIn(6)) {
        // Not a text, or an empty one: SQLite keeps what it is given, and how the game keeps it is the game's choice.
        const Rows::Value kOthers[] = {std::int64_t{5}, 0.5, std::monostate(), std::string()};
        damaged = dice.Pick(kOthers);
        promises.kept.emplace(key, std::nullopt);
        promises.kinds.emplace_back("documents of another type");
    } else {
        const std::string text = Mutate(document, dice);
        if (IsSurelyDamaged(text)) promises.kept.emplace(key, text);
        promises.kinds.emplace_back(NestingDepth(text) > kSurelyTooDeep ? "deep documents" : "documents");
        damaged = text;
    }
    Rows::Write(prefs, key, damaged);
    return key + " = " + Rows::Describe(damaged);
}

/// The flag that data was saved, and the version that the documents were saved in.
std::string DamageBookkeeping(const fs::path& prefs, Promises& promises, Dice& dice) {
    std::optional<Rows::Value> damaged;
    std::string key = kHasDataKey;
    if (dice.OneIn(2)) {
        const std::optional<Rows::Value> kFlags[] = {std::nullopt, std::int64_t{0}, std::int64_t{2}, "1"};
        damaged = dice.Pick(kFlags);
    } else {
        key = kVersionKey;
        const std::int64_t version = std::get<std::int64_t>(promises.untouched.at(key));
        const std::int64_t kVersions[] = {0, -1, version ^ (std::int64_t{1} << dice.Below(31)), std::int64_t{1} << 32,
                                          1'000'017};
        damaged = dice.Pick(kVersions);
    }
    promises.untouched.erase(key);
    promises.kinds.emplace_back(key == kHasDataKey ? "flags" : "versions");
    Rows::Write(prefs, key, damaged);
    return key + " = " + (damaged ? Rows::Describe(*damaged) : "missing");
}

/// Bytes anywhere, bits in the key's index, or the end cut off.
std::string DamageFile(const fs::path& prefs, Promises& promises, Dice& dice) {
    std::string what = "prefs.db";
    if (const int kind = dice.Below(3); kind == 0) {
        MutateFile(prefs, MutateBytes, dice);
        promises.kinds.emplace_back("files with damaged bytes");
    } else if (kind == 1) {
        const auto [start, length] = Rows::IndexPage(prefs);
        std::string bytes = Engine::Files::Read(prefs);
        for (int flips = 1 + dice.Below(8); flips > 0; --flips)
            bytes.at(start + dice.Below(length)) ^= static_cast<char>(1 << dice.Below(8));
        Engine::Files::Write(prefs, bytes);
        what += ", its index";
        promises.kinds.emplace_back("files with a damaged index");
    } else {
        const int cut = 1 + dice.Below(16);
        fs::resize_file(prefs, fs::file_size(prefs) - cut);
        what += fmt::format(", {} bytes cut off its end", cut);
        promises.kinds.emplace_back("files cut short");
    }

    // What still reads must come across, as it reads now.
    const Table readable = Rows::Read(prefs);
    promises.throughDamagedFile = true;
    for (const auto& [key, value] : Table(promises.untouched)) {
        const auto found = readable.find(key);
        if (found != readable.end() && found->second == value) continue;
        promises.Damaged(key);
        const auto* text = found == readable.end() ? nullptr : std::get_if<std::string>(&found->second);
        if (text && IsDocument(key) && IsSurelyDamaged(*text)) promises.kept.emplace(key, *text);
    }
    return fmt::format("{}, of which {} rows still read", what, readable.size());
}

/// Damages one thing, visits, and checks what was promised.
std::vector<std::string> Try(const fs::path& folder, const Table& sound, Dice& dice, std::string& what) {
    const fs::path prefs = folder / kPrefsFile;
    Promises promises{.untouched = sound};
    std::string reply = kGatewayReply;
    if (const int kind = dice.Below(24); kind < 12) {
        what = DamageDocument(prefs, promises, dice);
    } else if (kind < 14) {
        what = DamageBookkeeping(prefs, promises, dice);
    } else if (kind < 18) {
        what = kStoreFile;
        MutateFile(folder / kStoreFile, Mutate, dice);
        const bool deep = NestingDepth(Engine::Files::Read(folder / kStoreFile)) > kSurelyTooDeep;
        promises.kinds.emplace_back(deep ? "deep store files" : "store files");
    } else if (kind < 21) {
        reply = Mutate(reply, dice);
        what = "the gateway's reply " + reply;
        promises.kinds.emplace_back("gateway replies");
        // The reply rightly changes the consent that is kept beside the documents.
        std::erase_if(promises.untouched, [](const auto& row) {
            return !IsDocument(row.first) && row.first != kHasDataKey && row.first != kVersionKey;
        });
    } else {
        what = DamageFile(prefs, promises, dice);
    }

    Visit(folder, reply);
    promises.Check(Rows::Read(prefs));
    if (!promises.kept.empty()) promises.kinds.emplace_back("damaged originals kept");
    return promises.kinds;
}

/// The rows that a start on a sound folder leaves as they were.
Table SettledRows(const fs::path& folder) {
    Visit(folder, kGatewayReply, 5);
    // What a start changes by itself has then changed.
    Visit(folder, kGatewayReply);
    Table rows = Rows::Read(folder / kPrefsFile);
    Visit(folder, kGatewayReply);
    const Table again = Rows::Read(folder / kPrefsFile);
    std::erase_if(
        rows, [&again](const auto& row) { return !again.contains(row.first) || again.at(row.first) != row.second; });
    return rows;
}

}  // namespace

std::string RunMutations(std::uint64_t seed, int mutations) {
    const Testing::TempFolder sound;
    const Table rows = SettledRows(sound.Path());

    Dice dice(seed);
    std::map<std::string, int> reached;
    for (int mutation = 1; mutation <= mutations; ++mutation) {
        const Testing::TempFolder folder;
        fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
        std::string what;
        try {
            for (const std::string& kind : Try(folder.Path(), rows, dice, what)) ++reached[kind];
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Mutation {}: {}, with {:.600}", mutation, error.what(), what));
        }
    }
    std::string kinds;
    for (const auto& [kind, count] : reached) kinds += fmt::format("{}{} {}", kinds.empty() ? "" : ", ", count, kind);
    return fmt::format(
        "{} mutations ({}): every start reached its first scene, every damaged original was kept, and of the {} rows "
        "all that were not damaged came through",
        mutations, kinds, rows.size());
}

}  // namespace Soak
