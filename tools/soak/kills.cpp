/*
 * Plays the game in one process, kills it after a random time, then checks the save in a second
 * process started on the same data folder. The player reports its progress through shared memory,
 * which the check compares with what the save kept. Up to eight kills in a row hit the same
 * folder, so later lives start from a save that was already cut off before.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "drive/player.h"
#include "game/data/items/items.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/shell/scenes/level_starts.h"
#include "soak/soak.h"
#include "support/temp_folder.h"

namespace Soak {
namespace {

using namespace Mosaiq;

/// A save is played on for this many kills; longer, and it would run out of levels.
constexpr int kKillsPerSave = 8;
constexpr int kLongestLifeMilliseconds = 400;

/// What the playing process had done by its last finished frame, in memory that outlives it.
struct Witness {
    std::atomic<int> moves = 0;
    std::atomic<int> purchases = 0;
    std::atomic<bool> playing = false;
};

// A won level counts in full, whatever its own count of collected stickers says.
int MovesMade() {
    int moves = 0;
    for (const auto& level : Saved<NormalModeSaveData>().NormalLevels()) {
        moves += level->IsWon() ? level->Config().GetMaxStickerNumber : level->CollectedStickerNumber();
    }
    return moves;
}

MedalLevelSaveData& PricedLevel() {
    const auto& levels = Saved<MedalModeSaveData>().Levels();
    return **std::ranges::find(levels, UnlockType::Buy, [](const auto& level) { return level->Config().UnlockType; });
}

bool HoldsThePrice() {
    return OwnedAmount(PricedLevel().Config().UnlockPrice->Id()) == PricedLevel().Config().UnlockPrice->Amount();
}

/// Buys the level or sells it back. Either way the player has exactly one of the level and its price.
void Trade() {
    MedalLevelSaveData& level = PricedLevel();
    // A purchase that fails falls through to the refund, so a player who can't pay gets the price
    // and can buy in the next frame.
    if (level.IsLocked() && level.BuyUnlock("list_map") == ErrorCode::Success) return;
    level.SetState(LevelState::Locked);
    Saved<MedalModeSaveData>().SaveData();
    level.Config().UnlockPrice->Claim("refund");
    SaveInventory();
}

/// Level after level, with a trade in every frame, so that most kills find a save of several parts under way.
void PlayUntilKilled(Drive::Driver& game, Witness& witness) {
    witness.playing = true;
    game.afterFrame = [&witness] {
        witness.moves = MovesMade();
        // Runs before the trade, so a purchase counts only once the frame after it has finished.
        if (!PricedLevel().IsLocked()) ++witness.purchases;
        Trade();
    };
    for (const auto& level : Saved<NormalModeSaveData>().NormalLevels()) {
        if (!level->IsPlayable()) continue;
        LevelStarts::Normal(level, LevelStarts::Lessons::None);
        WaitForScene(game);
        Drive::Player(game).Finish();
    }
    // Running out of levels must not end the process, since only SIGKILL may; the trades go on.
    for (;;) game.Step();
}

void Inspect(const Witness& witness) {
    // The save may be ahead, as a kill can fall between saving a move and reporting it: 42 kept
    // against 41 reported passes, 40 fails.
    if (MovesMade() < witness.moves)
        throw std::runtime_error(fmt::format("{} moves were made and {} kept", witness.moves.load(), MovesMade()));
    // Until a purchase has been counted, a new player may rightly have neither the level nor its
    // price.
    if (witness.purchases > 0 && PricedLevel().IsLocked() != HoldsThePrice()) {
        throw std::runtime_error(PricedLevel().IsLocked() ? "A price was paid for nothing"
                                                          : "A level was not paid for");
    }
}

}  // namespace

std::string RunKills(std::uint64_t seed, int kills) {
    using std::chrono::milliseconds;
    void* shared = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("Can't share memory");

    Dice dice(seed);
    int moves = 0;
    int purchases = 0;
    // The inner loop advances the count: 20 kills take three folders, with 8, 8 and 4 kills.
    for (int done = 0; done < kills;) {
        const Testing::TempFolder folder;
        Witness& witness = *new (shared) Witness;
        do {
            // Left true from the life before, it would end the wait for this start at once.
            witness.playing = false;
            const pid_t player =
                Spawn(folder.Path(), seed + done, [&](Drive::Driver& game) { PlayUntilKilled(game, witness); });
            // One kill in four falls into start-up.
            const bool letItStart = !dice.OneIn(4);
            while (letItStart && !witness.playing && !HasEnded(player)) std::this_thread::sleep_for(milliseconds(2));
            // Counted from the start of play, up to 1600 ms; for a kill in start-up, from the
            // spawn, up to 400 ms.
            std::this_thread::sleep_for(
                milliseconds(dice.Below(letItStart ? 4 * kLongestLifeMilliseconds : kLongestLifeMilliseconds)));
            kill(player, SIGKILL);

            const int status = StatusOf(player);
            if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
                throw std::runtime_error(fmt::format("The game ended by itself before kill {}", done + 1));
            if (StatusOf(Spawn(folder.Path(), seed, [&](Drive::Driver&) { Inspect(witness); })) != 0) {
                throw std::runtime_error(fmt::format("The save did not survive kill {}", done + 1));
            }
        } while (++done < kills && done % kKillsPerSave != 0);
        // Added once per folder, because the witness already holds the total over all its lives.
        moves += witness.moves;
        purchases += witness.purchases;
    }
    munmap(shared, sizeof(Witness));
    return fmt::format("{} kills over {} moves and {} purchases: every start succeeded, nothing was lost", kills, moves,
                       purchases);
}

}  // namespace Soak
