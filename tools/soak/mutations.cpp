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
#include "engine/core/strings.h"
#include "game/data/items/items.h"
#include "services/http_client.h"
#include "services/services.h"
#include "soak/mutator.h"
#include "soak/pages.h"
#include "soak/rows.h"
#include "support/temp_folder.h"

namespace Soak {
namespace {

namespace fs = std::filesystem;
using Rows::Table;
using Rows::Where;

constexpr auto kPrefsFile = "prefs.db";
constexpr auto kStoreFile = "data/Sdk/Data.txt";
constexpr auto kInventory = "ItemInventorySaveData";
constexpr auto kHasDataKey = "HAS_LOCAL_DATA_KEY";
constexpr auto kVersionKey = "PIPELINE_LOCAL_SAVE_VERSION_KEY";
/// Deeper than any limit that a reader could set for our documents.
constexpr int kSurelyTooDeep = 10'000;
/// Longer than any value that the game writes, which the store must keep out of the way.
constexpr std::size_t kLongestValue = 1 << 20;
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

/// The folder that every mutation starts from, and where its rows lie in prefs.db.
struct Sound {
    /// Those that a start leaves as they were.
    Table rows;
    std::string prefsBytes;
    Pages::Layout layout;
    /// Whether each row is kept twice, in a table of its own, stamped with a serial and a checksum.
    bool hasCopies = false;
};

/// In a file with copies, mostly one of them; in one without, its only row.
Where PickWhere(const Sound& sound, Dice& dice) {
    constexpr Where kWheres[] = {Where::Main, Where::Main, Where::Copy, Where::Both, Where::Unstamped};
    return sound.hasCopies ? dice.Pick(kWheres) : Where::Unstamped;
}

bool OneCopyHolds(Where where) {
    return where == Where::Main || where == Where::Copy;
}

std::string Detail(Where where) {
    constexpr const char* kDetails[] = {"in the main row only", "in the copy only", "in both copies",
                                        "as a row from before the copies"};
    return kDetails[static_cast<int>(where)];
}

/// What the game must keep of a damaged value: its text, or any original where it was no text.
std::optional<std::string> KeptAs(const Rows::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? std::optional(*text) : std::nullopt;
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
    const Sound& sound;
    /// Rows that must read the same afterwards.
    Table untouched = sound.rows;
    /// Whether the rows came through a damaged file, which the game may have had to copy into a fresh one.
    bool throughDamagedFile = false;
    /// Keys whose damaged value must be kept beside the originals there were: its text, or any where it was no text.
    std::map<std::string, std::optional<std::string>> kept;
    /// The damaged originals that were there before.
    Table earlier;
    /// A value too long to be loaded, which must be kept in a file of its own under the data folder.
    std::optional<std::string> movedOut;
    /// What was done, for the trial's figures.
    std::vector<std::string> kinds;

    void Damaged(const std::string& key) {
        untouched.erase(key);
        // Stickers that the damage has put into the inventory rightly open levels.
        if (key == kInventory) untouched.erase("AlbumModeSaveData"), untouched.erase("PictureModeSaveData");
    }

    /// Where the damage reached only one copy of a row, with the other whole, nothing is lost; and where it was the
    /// main row, the store keeps what it held. A text far longer than any of ours the store keeps in a file instead,
    /// whichever row held it.
    void DamagedRow(const std::string& key, Where where, const std::optional<Rows::Value>& damaged) {
        const auto* text = damaged ? std::get_if<std::string>(&*damaged) : nullptr;
        if (sound.hasCopies && text && text->size() > kLongestValue) {
            movedOut = *text;
        } else if (where == Where::Main && damaged && *damaged != sound.rows.at(key)) {
            kept.emplace(key, KeptAs(*damaged));
        }
        if (!OneCopyHolds(where)) Damaged(key);
    }

    void Check(const fs::path& folder) const {
        const Table after = Rows::Read(folder / kPrefsFile);
        for (const auto& [key, value] : untouched) {
            const auto found = after.find(key);
            if (found == after.end() && throughDamagedFile)
                throw std::runtime_error(key + " lay on pages that the damage left alone, and did not come across");
            if (found == after.end()) throw std::runtime_error(key + " was lost");
            if (found->second != value)
                throw std::runtime_error(key + " has changed from " + Rows::Describe(value) + " to " +
                                         Rows::Describe(found->second));
        }
        for (const auto& [name, value] : earlier) {
            if (!after.contains(name) || after.at(name) != value)
                throw std::runtime_error(fmt::format("The damaged original {} was lost", name));
        }
        for (const auto& [key, keptText] : kept) {
            const Table originals = OriginalsOf(after, key);
            // Not the binding itself, which a lambda can't capture in every compiler.
            const std::optional<std::string>& text = keptText;
            const auto keepsIt = [&](const auto& original) {
                const bool isNew = !sound.rows.contains(original.first) && !earlier.contains(original.first);
                return isNew && (!text || original.second == Rows::Value(*text));
            };
            if (std::ranges::none_of(originals, keepsIt))
                throw std::runtime_error(fmt::format("The damaged original of {} was not kept", key));
        }
        if (movedOut && !HoldsFile(folder, *movedOut))
            throw std::runtime_error("The long value was not kept in a file of its own");
    }

private:
    static bool HoldsFile(const fs::path& folder, const std::string& bytes) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.file_size() == bytes.size() &&
                Engine::Files::Read(entry.path()) == bytes)
                return true;
        }
        return false;
    }
};

void MutateFile(const fs::path& file, std::string (*mutate)(std::string, Dice&), Dice& dice) {
    Engine::Files::Write(file, mutate(Engine::Files::Read(file), dice));
}

/// Sometimes the document has been damaged before, and those originals must stay.
void KeepEarlierDamage(const fs::path& prefs, const std::string& key, Promises& promises, Dice& dice) {
    for (int earlier = dice.OneIn(3) ? 1 + dice.Below(2) : 0; earlier > 0; --earlier) {
        const std::string name = Engine::Strings::DamagedCopyName(key, [&](const std::string& name) {
            return promises.sound.rows.contains(name) || promises.earlier.contains(name);
        });
        const std::string text = fmt::format(R"({{"damaged before":{})", earlier);
        Rows::Write(prefs, name, text);
        promises.earlier.emplace(name, text);
    }
}

std::string DamageDocument(const Sound& sound, const fs::path& prefs, Promises& promises, Dice& dice) {
    std::vector<std::pair<std::string, std::string>> documents;
    for (const auto& [key, value] : promises.untouched) {
        if (IsDocument(key)) documents.emplace_back(key, std::get<std::string>(value));
    }
    const auto [key, document] = dice.Pick(documents);
    KeepEarlierDamage(prefs, key, promises, dice);
    const Where where = PickWhere(sound, dice);

    Rows::Value damaged;
    std::string kind;
    // What the game's salvage of a damaged document must keep, should the damage reach every copy.
    std::optional<std::optional<std::string>> original;
    if (dice.OneIn(6)) {
        // Not a text, or an empty one: SQLite keeps what it is given, and how the game keeps it is the game's choice.
        const Rows::Value kOthers[] = {std::int64_t{5}, 0.5, std::monostate(), std::string()};
        damaged = dice.Pick(kOthers);
        original.emplace();
        kind = "documents of another type";
    } else {
        const std::string text = Mutate(document, dice);
        if (IsSurelyDamaged(text)) original = text;
        kind = NestingDepth(text) > kSurelyTooDeep ? "deep documents" : "documents";
        damaged = text;
    }
    Rows::Write(prefs, key, damaged, where);
    promises.kinds.push_back(kind + ": " + Detail(where));
    promises.DamagedRow(key, where, damaged);
    // A text that the store keeps in a file never reaches the game.
    if (!OneCopyHolds(where) && original && !promises.movedOut) promises.kept.emplace(key, *original);
    return fmt::format("{} {} = {}", key, Detail(where), Rows::Describe(damaged));
}

/// The flag that data was saved, and the version that the documents were saved in.
std::string DamageBookkeeping(const Sound& sound, const fs::path& prefs, Promises& promises, Dice& dice) {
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
    const Where where = PickWhere(sound, dice);
    promises.kinds.push_back((key == kHasDataKey ? "flags: " : "versions: ") + Detail(where));
    Rows::Write(prefs, key, damaged, where);
    promises.DamagedRow(key, where, damaged);
    return fmt::format("{} {} = {}", key, Detail(where), damaged ? Rows::Describe(*damaged) : "missing");
}

/// A serial or a checksum that no longer fits its row, whose value is whole.
std::string DamageStamp(const fs::path& prefs, Promises& promises, Dice& dice) {
    const std::string key = dice.Pick(promises.untouched).first;
    const char* column = dice.OneIn(2) ? "serial" : "checksum";
    constexpr Where kWheres[] = {Where::Main, Where::Copy, Where::Both};
    const Where where = dice.Pick(kWheres);
    Rows::Restamp(prefs, key, column, where);
    promises.kinds.push_back(fmt::format("{}s: {}", column, Detail(where)));
    return fmt::format("the {} of {} {}", column, key, Detail(where));
}

/// Longer than the store keeps among its rows. A document stays one, with spaces after it.
std::string DamageLength(const Sound& sound, const fs::path& prefs, Promises& promises, Dice& dice) {
    const auto [key, value] = dice.Pick(promises.untouched);
    std::string text = KeptAs(value).value_or("");
    text.resize(kLongestValue + 1 + dice.Below(kLongestValue), ' ');
    const Where where = PickWhere(sound, dice);
    Rows::Write(prefs, key, text, where);
    promises.kinds.push_back("values over 1 MiB: " + Detail(where));
    promises.DamagedRow(key, where, text);
    return fmt::format("{} {} = {} bytes", key, Detail(where), text.size());
}

std::set<std::string> TablesWhole(const std::string& key, const Sound& sound, const std::vector<bool>& whole) {
    std::set<std::string> tables;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        if (whole[at] && sound.layout.cells[at].key == key) tables.insert(sound.layout.cells[at].table);
    }
    return tables;
}

/// Every key with a row whose cells lie wholly on pages that the damage left alone, or on what a cut left of the page
/// where the file ends, must come across as it was. What the trial believes of each row is checked against the bytes
/// first, so that a slip there can't make it expect less. Where the file still reads whole to SQLite, its main rows
/// are taken as they are: the store keeps one that is damaged beside a whole copy, and the game a document that is
/// surely damaged.
std::string ExpectOfDamagedFile(const Sound& sound, const fs::path& prefs, Promises& promises) {
    const std::string damaged = Engine::Files::Read(prefs);
    const Pages::Damage damage = Pages::Compare(sound.prefsBytes, damaged, sound.layout.pageBytes);
    const std::vector<bool> whole = Pages::WholeCells(sound.layout, damage);
    Pages::CheckWholeCells(sound.prefsBytes, damaged, sound.layout, whole);
    // What was expected before the game read what a cut leaves of a page.
    const std::vector<bool> onWholePages = Pages::WholeCells(sound.layout, {.changed = damage.changed});
    const bool readsWhole = Rows::ReadsWhole(prefs);
    promises.throughDamagedFile = true;
    if (!readsWhole) promises.kinds.push_back(promises.kinds.back() + ": SQLite found damaged");
    if (damaged.size() < sound.prefsBytes.size() && sound.prefsBytes.starts_with(damaged)) {
        promises.kinds.push_back(damage.cutPage != 0 ? "files cut and otherwise whole: inside a page"
                                                     : "files cut and otherwise whole: where a page ends");
    }

    for (const auto& [key, value] : Table(promises.untouched)) {
        const bool comesAcross = !TablesWhole(key, sound, whole).empty();
        const bool onAWholePage = !TablesWhole(key, sound, onWholePages).empty();
        promises.kinds.push_back(!comesAcross   ? "keys of damaged files: with every row on damaged pages"
                                 : onAWholePage ? "keys of damaged files: with a row on pages left alone"
                                                : "keys of damaged files: with a row on what a cut left of a page");
        if (!comesAcross) promises.Damaged(key);
    }
    std::string pages = fmt::format("{} pages changed", damage.changed.size());
    if (damage.cutPage != 0)
        pages += fmt::format(", cut {} bytes into page {}", damaged.size() % sound.layout.pageBytes, damage.cutPage);
    // A damaged file with copies starts afresh from the rows whose stamps hold, and the others are lost.
    if (!readsWhole && sound.hasCopies) return pages;
    for (const auto& [key, value] : Rows::Read(prefs)) {
        if (!sound.rows.contains(key) || sound.rows.at(key) == value) continue;
        const auto* text = std::get_if<std::string>(&value);
        if (readsWhole && TablesWhole(key, sound, whole).contains(Rows::kCopy)) {
            promises.kept.emplace(key, KeptAs(value));
        } else if (text && IsDocument(key) && IsSurelyDamaged(*text)) {
            promises.kept.emplace(key, *text);
        }
    }
    return pages;
}

/// One bit of a document's key or value in one of its rows.
std::string FlipInRow(const Sound& sound, std::string& bytes, Promises& promises, Dice& dice) {
    std::vector<const Pages::Cell*> cells;
    for (const Pages::Cell& cell : sound.layout.cells) {
        if (IsDocument(cell.key) && sound.rows.contains(cell.key)) cells.push_back(&cell);
    }
    const Pages::Cell& cell = *dice.Pick(cells);
    const bool inKey = dice.OneIn(3);
    const Pages::Stretch& stretch = inKey ? cell.keyBytes : cell.valueBytes;
    bytes.at(Pages::FileOffset(cell.record, stretch.at + dice.Below(stretch.length))) ^=
        static_cast<char>(1 << dice.Below(8));
    promises.kinds.push_back(
        fmt::format("files with a flipped bit in a document's row: in a {}", inKey ? "key" : "value"));
    return fmt::format("a bit in the {} of {} in {}", inKey ? "key" : "value", cell.key, cell.table);
}

/// Bytes anywhere, bits in the key's index or on the first page, a bit of a document's row in one table, or the end cut
/// off: a few bytes short of the end, where a table's page ends, or at any byte of a page that holds rows.
std::string DamageFile(const Sound& sound, const fs::path& prefs, Promises& promises, Dice& dice) {
    std::string bytes = sound.prefsBytes;
    std::string what;
    std::string kind;
    const auto flipBits = [&](std::size_t start, std::size_t length, int flips) {
        for (; flips > 0; --flips) bytes.at(start + dice.Below(length)) ^= static_cast<char>(1 << dice.Below(8));
    };
    switch (dice.Below(7)) {
        case 0:
            bytes = MutateBytes(bytes, dice);
            kind = "files with damaged bytes";
            break;
        case 1: {
            const auto [start, length] = Rows::IndexPage(prefs);
            flipBits(start, length, 1 + dice.Below(8));
            what = "bits in its index";
            kind = "files with a damaged index";
            break;
        }
        case 2: {
            const int cut = 1 + dice.Below(16);
            bytes.erase(bytes.size() - cut);
            what = fmt::format("{} bytes cut off its end", cut);
            kind = "files cut short";
            break;
        }
        case 3:
            what = FlipInRow(sound, bytes, promises, dice);
            kind = "files with a flipped bit in a document's row";
            break;
        case 4: {
            const auto& inUse = sound.layout.firstPageInUse;
            flipBits(Pages::FileOffset(inUse, dice.Below(Pages::Length(inUse))), 1, 1);
            what = "a bit on its first page";
            kind = "files with a flipped bit on the first page";
            break;
        }
        case 5: {
            // A row's page, so that a leaf of many short rows is cut as often as they are many.
            const std::size_t pageBytes = sound.layout.pageBytes;
            const std::size_t cut =
                (dice.Pick(dice.Pick(sound.layout.cells).pages) - 1) * pageBytes + 1 + dice.Below(pageBytes - 1);
            bytes.resize(cut);
            kind = "files cut inside a page of rows";
            break;
        }
        default: {
            std::vector<std::uint32_t> pages;
            for (const std::uint32_t page : sound.layout.tablePages) {
                if (page * sound.layout.pageBytes < bytes.size()) pages.push_back(page);
            }
            const std::uint32_t page = dice.Pick(pages);
            bytes.resize(page * sound.layout.pageBytes);
            what = fmt::format("cut after page {}", page);
            kind = "files cut where a table's page ends";
        }
    }
    Engine::Files::Write(prefs, bytes);
    // Last, to be counted again with what SQLite made of it.
    promises.kinds.push_back(kind);
    return fmt::format("prefs.db, {}: {}", what.empty() ? kind : what, ExpectOfDamagedFile(sound, prefs, promises));
}

/// Damages one thing, visits, and checks what was promised.
std::vector<std::string> Try(const Sound& sound, const fs::path& folder, Dice& dice, std::string& what) {
    const fs::path prefs = folder / kPrefsFile;
    Promises promises{.sound = sound};
    std::string reply = kGatewayReply;
    int kind = dice.Below(30);
    // A file without copies has no stamps, and its store no longest value.
    if (!sound.hasCopies && (kind == 14 || kind == 15)) kind = 0;
    if (kind < 12) {
        what = DamageDocument(sound, prefs, promises, dice);
    } else if (kind < 14) {
        what = DamageBookkeeping(sound, prefs, promises, dice);
    } else if (kind < 15) {
        what = DamageStamp(prefs, promises, dice);
    } else if (kind < 16) {
        what = DamageLength(sound, prefs, promises, dice);
    } else if (kind < 20) {
        what = kStoreFile;
        MutateFile(folder / kStoreFile, Mutate, dice);
        const bool deep = NestingDepth(Engine::Files::Read(folder / kStoreFile)) > kSurelyTooDeep;
        promises.kinds.emplace_back(deep ? "deep store files" : "store files");
    } else if (kind < 23) {
        reply = Mutate(reply, dice);
        what = "the gateway's reply " + reply;
        promises.kinds.emplace_back("gateway replies");
        // The reply rightly changes the consent that is kept beside the documents.
        std::erase_if(promises.untouched, [](const auto& row) {
            return !IsDocument(row.first) && row.first != kHasDataKey && row.first != kVersionKey;
        });
    } else {
        what = DamageFile(sound, prefs, promises, dice);
    }

    Visit(folder, reply);
    promises.Check(folder);
    if (!promises.kept.empty()) promises.kinds.emplace_back("damaged originals kept");
    return promises.kinds;
}

/// A save that was damaged before keeps the originals, some longer than a page, so that its rows lie on several
/// leaves under an interior page, and on overflow pages.
void KeepOriginalsOfEarlierDamage(const fs::path& prefs, Dice& dice) {
    Table rows = Rows::Read(prefs);
    for (const auto& [key, value] : Table(rows)) {
        if (!IsDocument(key)) continue;
        const auto& document = std::get<std::string>(value);
        for (int originals = dice.Below(3); originals > 0; --originals) {
            // Cut short, as a file is, and written again after itself.
            std::string text;
            for (const std::size_t length = 200 + dice.Below(20'000); text.size() < length;)
                text += document.substr(0, 1 + dice.Below(document.size()));
            const std::string name =
                Engine::Strings::DamagedCopyName(key, [&](const std::string& name) { return rows.contains(name); });
            Rows::Write(prefs, name, text);
            rows.emplace(name, text);
        }
    }
}

/// The rows that a start on a sound folder leaves as they were.
Table SettledRows(const fs::path& folder, Dice& dice) {
    Visit(folder, kGatewayReply, 5);
    KeepOriginalsOfEarlierDamage(folder / kPrefsFile, dice);
    // What a start changes by itself has then changed.
    Visit(folder, kGatewayReply);
    Table rows = Rows::Read(folder / kPrefsFile);
    Visit(folder, kGatewayReply);
    const Table again = Rows::Read(folder / kPrefsFile);
    std::erase_if(
        rows, [&again](const auto& row) { return !again.contains(row.first) || again.at(row.first) != row.second; });
    return rows;
}

/// "3 documents (2 in the copy only, 1 in both copies), 1 store files": the details of a kind follow it after a
/// colon. A kind that is not counted by itself is the sum of its details.
std::string Figures(const std::map<std::string, int>& reached) {
    struct Counts {
        int itself = 0;
        int details = 0;
        std::string text;
    };
    std::map<std::string, Counts> kinds;
    for (const auto& [name, count] : reached) {
        const auto colon = name.find(": ");
        Counts& counts = kinds[name.substr(0, colon)];
        if (colon == std::string::npos) {
            counts.itself += count;
        } else {
            counts.details += count;
            counts.text += fmt::format("{}{} {}", counts.text.empty() ? "" : ", ", count, name.substr(colon + 2));
        }
    }
    std::string figures;
    for (const auto& [kind, counts] : kinds) {
        figures +=
            fmt::format("{}{} {}", figures.empty() ? "" : ", ", counts.itself ? counts.itself : counts.details, kind);
        if (!counts.text.empty()) figures += " (" + counts.text + ")";
    }
    return figures;
}

}  // namespace

std::string RunMutations(std::uint64_t seed, int mutations) {
    const Testing::TempFolder soundFolder;
    const fs::path prefs = soundFolder.Path() / kPrefsFile;
    Dice dice(seed);
    Sound sound{.rows = SettledRows(soundFolder.Path(), dice)};
    // The walk reads the file alone, without the log that SQLite may keep beside it.
    if (fs::exists(prefs.string() + "-wal") && fs::file_size(prefs.string() + "-wal") > 0)
        throw std::runtime_error("prefs.db has changes that were not folded into it");
    sound.prefsBytes = Engine::Files::Read(prefs);
    sound.layout = Pages::Read(prefs);
    sound.hasCopies = Rows::HasCopies(prefs);
    const std::string beliefsCaught = Pages::ProveCheckOfWholeCells(sound.prefsBytes, sound.layout);

    std::map<std::string, int> reached;
    for (int mutation = 1; mutation <= mutations; ++mutation) {
        const Testing::TempFolder folder;
        fs::copy(soundFolder.Path(), folder.Path(), fs::copy_options::recursive);
        std::string what;
        try {
            for (const std::string& kind : Try(sound, folder.Path(), dice, what)) ++reached[kind];
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Mutation {}: {}, with {:.600}", mutation, error.what(), what));
        }
    }
    return fmt::format(
        "{} mutations of a file {} copies, of {} pages and {} rows ({}): every start reached its first scene, every "
        "damaged original was kept, every row that was not damaged came through, and in a damaged file every key with "
        "a row on pages that the damage left alone came across, where what the trial believed of each row agreed with "
        "the file's bytes; that check stopped the wrong beliefs of {}",
        mutations, sound.hasCopies ? "with" : "without", sound.prefsBytes.size() / sound.layout.pageBytes,
        sound.rows.size(), Figures(reached), beliefsCaught);
}

}  // namespace Soak
