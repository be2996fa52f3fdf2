#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <regex>
#include <stdexcept>
#include <thread>

#include <fmt/ranges.h>

#include "drive/player.h"
#include "engine/core/files.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/shell/scenes/level_starts.h"
#include "soak/pages.h"
#include "soak/rows.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace Soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr auto kPrefs = "prefs.db";
constexpr auto kLog = "prefs.db-wal";
/// What a salvage that is under way leaves: its new file while it is written, and once it is whole.
constexpr const char* kUnderWay[] = {"prefs.db.salvaging", "prefs.db.salvaged"};
/// The names under which a salvage keeps the damaged file.
const std::regex kKeptName(R"(prefs\.db\.damaged(\.\d+)?)");
/// The kills that one damaged save is given before the next is made.
constexpr int kKillsPerSave = 10;
/// How many starts without a kill measure a salvage.
constexpr int kUnkilledStarts = 3;
/// Damage that SQLite takes for sound is no trial of a salvage, and is made again, at most this often.
constexpr int kTriesAtDamage = 30;

/// Both tables of prefs.db, as SQLite reads them.
struct Tables {
    Rows::Table main;
    Rows::Table copy;
};

Tables ReadTables(const fs::path& folder) {
    return {Rows::Read(folder / kPrefs, Rows::kMain), Rows::Read(folder / kPrefs, Rows::kCopy)};
}

/// Sees from outside what the game does in a folder: when it first opens prefs.db, and when it last renames a file of
/// its family.
class FolderWatch {
public:
    explicit FolderWatch(const fs::path& folder)
        : descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), start(Clock::now()) {
        if (descriptor < 0 || inotify_add_watch(descriptor, folder.c_str(), IN_OPEN | IN_MOVED_TO) < 0)
            throw std::runtime_error("Can't watch " + folder.string());
    }
    ~FolderWatch() { close(descriptor); }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    /// Takes in what has happened since the last look.
    void Look() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(descriptor, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const std::string name = event->len > 0 ? event->name : "";
                const auto since = std::chrono::duration_cast<microseconds>(Clock::now() - start);
                if ((event->mask & IN_OPEN) != 0 && name == kPrefs && !opened) opened = since;
                if ((event->mask & IN_MOVED_TO) != 0 && name.starts_with(kPrefs)) lastMoved = since;
                at += sizeof(inotify_event) + event->len;
            }
        }
    }

    /// Since the watch began: when prefs.db was first opened, and when a file of its family was last renamed, which a
    /// salvage does last as it puts the new file or the damaged one in its place.
    std::optional<microseconds> opened;
    std::optional<microseconds> lastMoved;

private:
    int descriptor;
    Clock::time_point start;
};

/// Drops pieces in the level on the screen, or else in the first that is open.
void Drop(Drive::Driver& game, int count) {
    using namespace Mosaiq;
    if (!Drive::Player::Board()) {
        const auto& levels = Saved<NormalModeSaveData>().NormalLevels();
        const auto open = std::ranges::find_if(levels, [](const auto& level) { return level->IsPlayable(); });
        if (open == levels.end()) throw std::runtime_error("No level is open");
        LevelStarts::Normal(*open, LevelStarts::Lessons::None);
        WaitForScene(game);
    }
    Drive::Player(game).Place(count);
}

void Quit(Drive::Driver& game) {
    game.Quit();
}

/// A played save whose first page is damaged, and sometimes with the log of the last moves beside it.
struct DamagedSave {
    const fs::path& folder;
    std::string prefs;
    std::optional<std::string> log;
    std::string damage;

    std::string Describe() const {
        return fmt::format("a save damaged in {}{}", damage, log ? ", with a log beside it" : "");
    }
};

/// What a start that no kill stops makes of a copy of the damaged folder.
struct Salvaged {
    Tables tables;
    /// From the first open of prefs.db to the last rename, and from the start of the process to that.
    microseconds salvage{};
    microseconds untilSalvaged{};
};

/// Throws unless the folder keeps the damaged file exactly once, under a kept name with the bytes that it had, with its
/// log beside it when it had one (and at most an empty one otherwise), and holds nothing else of prefs.db's family but
/// prefs.db, its own log, and the logs' indexes.
void CheckKept(const fs::path& folder, const DamagedSave& save) {
    std::vector<std::string> kept;
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, kKeptName)) {
            kept.push_back(name);
        } else if (name.starts_with(kPrefs) && name != kPrefs && name != kLog && name != "prefs.db-shm") {
            others.push_back(name);
        }
    }
    if (kept.size() != 1)
        throw std::runtime_error(
            fmt::format("The damaged file is kept {} times: {}", kept.size(), fmt::join(kept, ", ")));
    if (Engine::Files::Read(folder / kept[0]) != save.prefs)
        throw std::runtime_error(fmt::format("{} does not hold the damaged file's bytes", kept[0]));
    const fs::path keptLog = folder / (kept[0] + "-wal");
    // The index of the log, which SQLite makes again from the log, keeps nothing.
    std::erase(others, kept[0] + "-wal");
    std::erase(others, kept[0] + "-shm");
    if (save.log && (!fs::exists(keptLog) || Engine::Files::Read(keptLog) != *save.log))
        throw std::runtime_error(fmt::format("{} lacks the damaged file's log beside it", kept[0]));
    // SQLite makes an empty log as it opens a file that its header says keeps one.
    if (!save.log && fs::exists(keptLog) && fs::file_size(keptLog) != 0)
        throw std::runtime_error(fmt::format("{} has a log beside it that the damaged file lacked", kept[0]));
    if (!others.empty()) throw std::runtime_error(fmt::format("The folder also holds {}", fmt::join(others, ", ")));
}

/// The steps of a salvage that a kill can stop, in their order, as the names that it leaves tell them.
constexpr const char* kWindows[] = {
    "before the new file was begun",
    "while the new file was written",
    "with the new file whole, before the damaged one was kept",
    "with the damaged file kept, before its log was",
    "with the damaged file and its log kept, before the log was removed",
    "with the damaged file kept, before the new file took its place",
    "with the damaged file kept and a new prefs.db in its place",
    "after the start had ended",
};

/// Which step of the salvage the kill stopped, told by the names that it left.
std::string WindowOf(const fs::path& folder, const DamagedSave& save) {
    std::optional<std::string> kept;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, kKeptName)) kept = name;
        if (name.starts_with(kPrefs)) names.push_back(name);
    }
    const bool writing = fs::exists(folder / kUnderWay[0]);
    const bool whole = fs::exists(folder / kUnderWay[1]);
    const bool damagedInPlace = fs::exists(folder / kPrefs) && Engine::Files::Read(folder / kPrefs) == save.prefs;
    const bool keptLog = kept && fs::exists(folder / (*kept + "-wal"));
    const bool logBeside = fs::exists(folder / kLog);
    if (!kept && !writing && !whole && damagedInPlace) return kWindows[0];
    if (!kept && writing && !whole && damagedInPlace) return kWindows[1];
    if (!kept && !writing && whole && damagedInPlace) return kWindows[2];
    if (kept && !writing && whole && damagedInPlace) {
        if (save.log && !keptLog) return kWindows[3];
        return kWindows[save.log && logBeside ? 4 : 5];
    }
    if (kept && !writing && !whole && !damagedInPlace) return kWindows[6];
    std::ranges::sort(names);
    return fmt::format("with only {} left{}", fmt::join(names, ", "),
                       damagedInPlace ? ", prefs.db the damaged file" : "");
}

/// Starts the game on a copy of the folder without a kill, and watches when the salvage begins and ends. The watch sees
/// a change only when it looks, which may be late on a busy machine, so the longest of a few starts is taken, and each
/// must give the same rows.
std::optional<Salvaged> SalvageUnkilled(const DamagedSave& save, std::uint64_t seed) {
    std::optional<Salvaged> salvaged;
    for (int start = 0; start < kUnkilledStarts; ++start) {
        const Testing::TempFolder copy;
        fs::copy(save.folder, copy.Path(), fs::copy_options::recursive);
        FolderWatch watch(copy.Path());
        const pid_t game = Spawn(copy.Path(), seed, Quit);
        while (!HasEnded(game)) {
            watch.Look();
            std::this_thread::sleep_for(microseconds(20));
        }
        watch.Look();
        if (StatusOf(game) != 0) throw std::runtime_error("it failed");
        // Damage that SQLite reads past costs no salvage.
        if (!fs::exists(copy.Path() / "prefs.db.damaged")) return std::nullopt;
        CheckKept(copy.Path(), save);
        if (!watch.opened || !watch.lastMoved) throw std::runtime_error("the salvage was not seen");
        const Salvaged again{.tables = ReadTables(copy.Path()),
                             .salvage = *watch.lastMoved - *watch.opened,
                             .untilSalvaged = *watch.lastMoved};
        if (!salvaged) {
            salvaged = again;
        } else if (again.tables.main != salvaged->tables.main || again.tables.copy != salvaged->tables.copy) {
            throw std::runtime_error("two starts salvaged different rows");
        }
        salvaged->salvage = std::max(salvaged->salvage, again.salvage);
        salvaged->untilSalvaged = std::max(salvaged->untilSalvaged, again.untilSalvaged);
    }
    return salvaged;
}

/// Plays a few pieces and quits, then in some saves plays a few more and is killed, so that its log holds them; and
/// damages a few bytes on the first page of prefs.db, among those that hold something: its header, the page's own, the
/// schema. Gives what an unkilled start makes of it.
Salvaged MakeDamagedSave(DamagedSave& save, std::uint64_t seed, Dice& dice) {
    const int played = 2 + dice.Below(4);
    if (StatusOf(Spawn(save.folder, seed, [played](Drive::Driver& game) {
            Drop(game, played);
            Quit(game);
        })) != 0)
        throw std::runtime_error("The save could not be played");
    const fs::path prefs = save.folder / kPrefs;
    const std::vector<Pages::Stretch> inUse = Pages::Read(prefs).firstPageInUse;
    if (dice.OneIn(2)) {
        const int more = 1 + dice.Below(6);
        const int status = StatusOf(Spawn(save.folder, seed, [more](Drive::Driver& game) {
            Drop(game, more);
            raise(SIGKILL);
        }));
        if (!WIFSIGNALED(status)) throw std::runtime_error("The save could not be played on");
        save.log = Engine::Files::Read(save.folder / kLog);
        if (save.log->empty()) throw std::runtime_error("The moves left no log");
    }
    const std::string sound = Engine::Files::Read(prefs);
    for (int tries = 0; tries < kTriesAtDamage; ++tries) {
        save.prefs = sound;
        save.damage.clear();
        for (int runs = 1 + dice.Below(3); runs > 0; --runs) {
            const std::size_t at = Pages::FileOffset(inUse, dice.Below(Pages::Length(inUse)));
            const std::size_t length = std::min<std::size_t>(1 + dice.Below(16), sound.size() - at);
            for (std::size_t byte = at; byte < at + length; ++byte)
                save.prefs[byte] = static_cast<char>(dice.Below(256));
            save.damage += fmt::format("{}{} bytes at {}", save.damage.empty() ? "" : ", ", length, at);
        }
        Engine::Files::Write(prefs, save.prefs);
        try {
            if (std::optional<Salvaged> salvaged = SalvageUnkilled(save, seed)) return *salvaged;
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("An unkilled start on {}: {}", save.Describe(), error.what()));
        }
    }
    throw std::runtime_error("No damage to the first page made the game salvage the save");
}

/// Throws unless the start after the kill made of the folder what an unkilled one makes of it.
void CheckAfterKill(const fs::path& folder, const DamagedSave& save, const Salvaged& unkilled) {
    const Tables tables = ReadTables(folder);
    for (const auto& [name, found, expected] : {std::tuple("prefs", &tables.main, &unkilled.tables.main),
                                                {"prefs_copy", &tables.copy, &unkilled.tables.copy}}) {
        for (const auto& [key, value] : *expected) {
            if (!found->contains(key)) throw std::runtime_error(fmt::format("{} lost {}", name, key));
            if (found->at(key) != value)
                throw std::runtime_error(fmt::format("{} holds {} = {}, where an unkilled salvage gives {}", name, key,
                                                     Rows::Describe(found->at(key)), Rows::Describe(value)));
        }
        for (const auto& [key, value] : *found) {
            if (!expected->contains(key))
                throw std::runtime_error(fmt::format("{} holds {}, which an unkilled salvage does not", name, key));
        }
    }
    CheckKept(folder, save);
}

}  // namespace

std::string RunSalvageKills(std::uint64_t seed, int kills) {
    Dice dice(seed);
    std::map<std::string, int> windows;
    int saves = 0;
    int withLog = 0;
    std::pair<microseconds, microseconds> salvage{microseconds::max(), microseconds::zero()};
    std::pair<microseconds, microseconds> untilSalvaged = salvage;
    for (int done = 0; done < kills; ++saves) {
        const Testing::TempFolder folder;
        DamagedSave save{.folder = folder.Path()};
        const Salvaged unkilled = MakeDamagedSave(save, seed + saves, dice);
        withLog += save.log.has_value();
        for (auto [range, time] : {std::pair(&salvage, unkilled.salvage), {&untilSalvaged, unkilled.untilSalvaged}})
            *range = {std::min(range->first, time), std::max(range->second, time)};
        do {
            const Testing::TempFolder killed;
            fs::copy(folder.Path(), killed.Path(), fs::copy_options::recursive);
            // Mostly while the salvage is under way, from the first open of prefs.db; sometimes anywhere in the start.
            const bool fromOpen = !dice.OneIn(8);
            const auto span = (fromOpen ? unkilled.salvage : unkilled.untilSalvaged) * 5 / 4;
            const microseconds delay(dice.Below(static_cast<std::size_t>(span.count()) + 1));
            FolderWatch watch(killed.Path());
            const pid_t game = Spawn(killed.Path(), seed + saves, Quit);
            const auto start = Clock::now();
            while (fromOpen && !watch.opened && !HasEnded(game)) {
                watch.Look();
                std::this_thread::sleep_for(microseconds(20));
            }
            std::this_thread::sleep_until((fromOpen ? Clock::now() : start) + delay);
            kill(game, SIGKILL);
            const int status = StatusOf(game);
            if (!WIFSIGNALED(status) && WEXITSTATUS(status) != 0)
                throw std::runtime_error(fmt::format("Start {} failed by itself", done + 1));
            const std::string window = WIFSIGNALED(status) ? WindowOf(killed.Path(), save) : kWindows[7];
            ++windows[window];
            try {
                if (StatusOf(Spawn(killed.Path(), seed + saves, Quit)) != 0)
                    throw std::runtime_error("The next start failed");
                CheckAfterKill(killed.Path(), save, unkilled);
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format(
                    "After kill {}, {} µs after {}, of {}, which left the folder {}: {}", done + 1, delay.count(),
                    fromOpen ? "prefs.db was opened" : "the start", save.Describe(), window, error.what()));
            }
        } while (++done < kills && done % kKillsPerSave != 0);
    }
    std::string counts;
    const auto count = [&](const std::string& window) {
        counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", windows[window], window);
        windows.erase(window);
    };
    for (const char* window : kWindows) count(window);
    // Any other, which an order of steps other than ours leaves.
    while (!windows.empty()) count(windows.begin()->first);
    const auto milliseconds = [](const std::pair<microseconds, microseconds>& range) {
        return fmt::format("{:.1f} to {:.1f} ms", range.first.count() / 1e3, range.second.count() / 1e3);
    };
    return fmt::format(
        "{} kills of starts that salvaged {} saves with a damaged first page ({} with a log beside it), whose salvage "
        "took {} from the first open of prefs.db and ended {} into the start; the kills came {}: every start "
        "succeeded, the rows were those of an unkilled salvage, the damaged file was kept once with its log, and "
        "nothing of a salvage under way was left",
        kills, saves, withLog, milliseconds(salvage), milliseconds(untilSalvaged), counts);
}

}  // namespace Soak
