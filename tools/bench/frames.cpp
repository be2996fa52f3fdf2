/*
 * Plays scripted touches on the largest map and in the level list, and reports what the resulting
 * frames cost. Each measure builds its own rig, brings the game to a scene at rest and then passes
 * its touches as a closure to `Rig::Watch`, which delivers one `Cost` per frame. The costs gather
 * in vectors and are reduced to percentiles at the end. Panning is compared twice: with the same
 * pictures drawn by plain OpenGL, and with a second run on a map that has ten times the slots.
 */
#include <nlohmann/json.hpp>

#include "bench/measures.h"
#include "bench/rig.h"
#include "drive/player.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"

namespace Bench {
namespace {

using Engine::Vec2;

constexpr double kLongestFrameMilliseconds = 16;
constexpr int kCrowding = 10;

/// Zooms all the way in, circles over the picture and zooms out again, a few times.
void PanAndZoom(Drive::Driver& game) {
    constexpr int kRounds = 3;
    constexpr int kPinchFrames = 50;
    const Vec2 centre = Vec2(kWindowSize) * Vec2(0.5F, 0.45F);
    // The fingers start `from` pixels left and right of the centre and end about `to` pixels away
    // from it. From 40 to 160 their distance grows from 80 to nearly 320, and the second pinch of
    // a round undoes this.
    const auto pinch = [&](float from, float to) {
        game.Down(0, centre - Vec2(from, 0));
        game.Down(1, centre + Vec2(from, 0));
        // Counting from 1 makes the last step reach `to`, as 50 / 50 is 1. Odd steps move finger 1
        // and even ones finger 0, so finger 1 stops at step 49: at 157.6 on the way from 40 to
        // 160.
        for (int frame = 1; frame <= kPinchFrames; ++frame) {
            const float reach = Engine::Lerp(from, to, static_cast<float>(frame) / kPinchFrames);
            game.Move(frame % 2, centre + Vec2(frame % 2 ? reach : -reach, 0));
        }
        game.Up(1);
        game.Up(0);
    };
    for (int round = 0; round < kRounds; ++round) {
        pinch(40, 160);
        game.Down(0, centre + Vec2(180, 0));
        for (int degrees = 0; degrees <= 360; degrees += 3) {
            game.Move(0, centre + 180.0F * Engine::Direction(static_cast<float>(degrees)));
        }
        game.Up(0);
        pinch(160, 40);
    }
}

/// The frames in which the picture moved.
struct MovingFrames {
    std::vector<Cost> whole;
    std::vector<Cost> own;
    std::vector<Cost> plain;
    std::int64_t mostDrawCalls = 0;

    /// The game and plain OpenGL take turns, so that a busy machine slows both alike.
    explicit MovingFrames(Rig& rig) {
        WatchedRenderer& renderer = *rig.renderer;
        std::int64_t drawCalls = renderer.DrawCalls();
        rig.Watch([&] { PanAndZoom(rig.game); },
                  [&](const Cost& frame) {
                      // An unchanged count means that the frame drew nothing. Such frames are
                      // cheap and would pull the medians down.
                      if (renderer.DrawCalls() == drawCalls) return;
                      mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls() - drawCalls);
                      drawCalls = renderer.DrawCalls();
                      whole.push_back(frame);
                      // `Watch` clears `drawing` before each frame, so what is subtracted belongs
                      // to this frame alone.
                      own.push_back(frame - renderer.drawing);
                      // The frame's cost has been taken by now, so the plain drawing isn't part of
                      // it. The three vectors stay aligned: one index stands for one picture.
                      plain.push_back(Cost::Of([&] { renderer.PresentPlainly(); }));
                  });
    }
};

/// Has the game read its assets from a copy in `folder`, where each slot of this map has many neighbours.
void CrowdMap(const std::string& mapId, const std::filesystem::path& folder) {
    const std::string path = "maps/" + mapId + "/map";
    Engine::Json map = Engine::Assets::LoadJson(path);
    // A copy, because the loop below appends to the array in `map`. Walking that array itself
    // would mean iterating over something that grows.
    const Engine::Json slots = map["slots"];
    for (int copy = 1; copy < kCrowding; ++copy) {
        for (Engine::Json slot : slots) {
            // Nine copies stand 4 to 36 further along the first axis: a slot at 100 gets
            // neighbours at 104, 108 and so on up to 136.
            slot["centre"][0] = slot["centre"][0].get<float>() + static_cast<float>(4 * copy);
            slot["subPicture"] = -1;
            slot["isSubSticker"] = false;
            map["slots"].push_back(slot);
        }
    }
    // A reference to the platform's own setting, so assigning to it at the end redirects later
    // reads. That has to come last, since the folder is also the source of the copy, and the
    // changed map has to be written over the copied one.
    auto& assets = Engine::Platform::Current().assetFolder;
    std::filesystem::copy(assets, folder, std::filesystem::copy_options::recursive);
    Engine::Files::Write(folder / (path + ".json"), map.dump());
    assets = folder;
}

/// Runs `play`, and adds the cost of each of its frames.
void Record(Rig& rig, std::vector<Cost>& frames, const Engine::Action& play) {
    rig.Watch(play, [&](const Cost& frame) { frames.push_back(frame); });
}

void ReportWorst(const std::vector<Cost>& frames) {
    Report("median frame", Percentile(frames, &Cost::elapsed, 50), "ms");
    Report("worst frame", Percentile(frames, &Cost::elapsed, 100), "ms", kLongestFrameMilliseconds);
    Report("worst frame, processor time of the main thread", Percentile(frames, &Cost::mainThread, 100), "ms");
}

}  // namespace

void MeasurePanAndZoom() {
    // Declared before the rig and so destroyed after it: the game reads from this folder once the
    // map is crowded.
    const Testing::TempFolder crowdedAssets;
    Rig rig;
    rig.StartAtHome();
    rig.OpenLevel(Rig::LargestLevel());
    const MovingFrames frames(rig);
    // Divides one median by the other for the chosen figure. Medians of 6 ms and 4 ms give 1.5.
    const auto ratio = [&](double Cost::*part) {
        return Percentile(frames.whole, part, 50) / Percentile(frames.plain, part, 50);
    };
    Report("slots", Drive::Player::Board()->TotalPiece(), "");
    Report("median frame", Percentile(frames.whole, &Cost::elapsed, 50), "ms");
    Report("against its quads sent straight to GL", ratio(&Cost::elapsed), "x", 2);
    Report("the same in processor time", ratio(&Cost::allThreads), "x", 2);
    Report("most draw calls", static_cast<double>(frames.mostDrawCalls), "", 20);
    Report("the game's own work, median", Percentile(frames.own, &Cost::mainThread, 50), "ms");
    Report("the game's own work, 99th percentile", Percentile(frames.own, &Cost::mainThread, 99), "ms", 1);

    // The level has to be opened again after this, so that the board is built from the crowded
    // map.
    CrowdMap(Rig::MapOf(Rig::LargestLevel()), crowdedAssets.Path());
    rig.OpenLevel(Rig::LargestLevel());
    // `OpenLevel` switches drawing back on, so this can't come earlier. Without drawing, a frame's
    // whole cost compares with `frames.own`, from which the drawing was subtracted.
    rig.renderer->draws = false;
    std::vector<Cost> crowded;
    Record(rig, crowded, [&] { PanAndZoom(rig.game); });
    // The limit equals the growth in slots: with ten times as many, the work may grow tenfold but
    // not faster.
    Report(fmt::format("the median with {} slots, against that", Drive::Player::Board()->TotalPiece()),
           Percentile(crowded, &Cost::mainThread, 50) / Percentile(frames.own, &Cost::mainThread, 50), "x", kCrowding);
}

void MeasureDrops() {
    constexpr int kDrops = 6;
    constexpr double kAfterglowSeconds = 0.5;
    Rig rig;
    rig.StartAtHome();
    rig.OpenLevel(Rig::LargestLevel());
    Drive::Player player(rig.game);
    std::vector<Cost> frames;
    const auto drop = [&] {
        for (int i = 0; i < kDrops; ++i) {
            // Outside `Record`, so that the frames spent on getting ready aren't counted.
            player.Prepare();
            Record(rig, frames, [&] {
                player.Place();
                rig.game.Wait(kAfterglowSeconds);
            });
        }
    };
    drop();
    // The last drops have the most to save. The very last one is left: it ends the level.
    rig.renderer->draws = false;
    const auto& board = *Drive::Player::Board();
    // With 100 pieces and 6 placed, this places 100 - 6 - 6 - 1 = 87. The next round brings the
    // board to 99 and leaves one. The map needs at least 13 pieces, or the count turns negative.
    player.Place(board.TotalPiece() - board.TotalStickerCompleted() - kDrops - 1);
    rig.renderer->draws = true;
    drop();
    ReportWorst(frames);

    // The last drop, the zoom back and the sweep, which uncovers the picture's background.
    std::vector<Cost> completion;
    player.Prepare();
    Record(rig, completion, [&] {
        player.Place();
        rig.StepUntil([&] { return board.CoverImg().fillAmount == 0; });
    });
    Report("worst frame from the last drop to the end of the sweep", Percentile(completion, &Cost::elapsed, 100), "ms",
           kLongestFrameMilliseconds);
    Report("the same, processor time of the main thread", Percentile(completion, &Cost::mainThread, 100), "ms");
}

void MeasureLevelList() {
    constexpr int kFlings = 6;
    constexpr double kGlideSeconds = 0.4;
    Rig rig;
    rig.StartAtHome();
    const Vec2 low = Vec2(kWindowSize) * Vec2(0.3F, 0.75F);
    const Vec2 high = Vec2(kWindowSize) * Vec2(0.3F, 0.3F);
    std::vector<Cost> frames;
    Record(rig, frames, [&] {
        // As many flings one way as the other. The wait after each is recorded too, so the frames
        // of the glide count.
        for (const auto& [from, to] : {std::pair{low, high}, {high, low}}) {
            for (int fling = 0; fling < kFlings; ++fling) {
                rig.game.Drag(from, to);
                rig.game.Wait(kGlideSeconds);
            }
        }
    });
    ReportWorst(frames);
}

}  // namespace Bench
