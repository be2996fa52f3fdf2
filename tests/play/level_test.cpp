/*
 * Helpers that start a level, read its board and move fingers over its picture. Open and
 * OpenChallenge prepare a saved record, hand it to LevelStarts and then wait until the level scene
 * is there. Room, ShowsInRoom and HoldPicture read Board(), so they need a level that is already
 * running. Positions given to the game's touches are window pixels.
 */
#include "play/level_test.h"

#include "engine/app/screen.h"
#include "engine/ui/events/event_system.h"
#include "support/analytics_file.h"

namespace Testing {

using namespace Mosaiq;
using Engine::Vec2;

std::shared_ptr<NormalLevelSaveData> LevelTest::Record(const std::string& mapId) {
    // The suffix only chooses the list: "farm-hard" looks in ListOf(true), "farm" in
    // ListOf(false). The whole id, suffix included, must then equal GameplayMap.
    const auto& list = Saved<NormalModeSaveData>().ListOf(mapId.ends_with("-hard"));
    return list.Find([&](const auto& level) { return level->Config().GameplayMap == mapId; });
}

Engine::Rect LevelTest::Room() {
    const Engine::Rect view = Drive::WindowRect(Board().scroller->Owner());
    const float pixelsPerUnit = view.size.x / Board().scroller->RectTransform().Size().x;
    // A view 540 pixels wide over a scroller of 1080 units gives 0.5 pixels per unit, so a
    // widthExtend of 40 leaves 10 pixels on either side.
    const float side = Board().widthExtend / 2 * pixelsPerUnit;
    // Window pixels run downwards.
    return Engine::Edges{.left = side,
                         .bottom = Board().topExtend * pixelsPerUnit,
                         .right = side,
                         .top = Board().botExtend * pixelsPerUnit}
        .Shrink(view);
}

bool LevelTest::ShowsInRoom(const Engine::SceneObject& object) {
    // Shrinking by -1 widens the room by a pixel all round, so that rounding does not push out an
    // object flush with its edge.
    const Engine::Rect room = Engine::Edges::All(-1).Shrink(Room()), shown = Drive::WindowRect(object);
    return room.Contains(shown.min) && room.Contains(shown.Max());
}

void LevelTest::Open(const std::string& mapId) {
    if (Record(mapId)->IsLocked()) Record(mapId)->ForceUnlockLevel(true);
    LevelStarts::Normal(Record(mapId), LevelStarts::Lessons::None);
    AwaitLevel();
}

void LevelTest::OpenChallenge(int mapIndex) {
    const auto day = Saved<DailyChallengeModeSaveData>().GetDailyChallenge(5);
    day->SetMapIndex(mapIndex);
    LevelStarts::Challenge(day);
    AwaitLevel();
}

void LevelTest::DoubleTap(std::string_view what) {
    game.Wait(0.5);
    // The centre is taken once, so both taps land on the same spot even if the first moves the
    // object.
    const Vec2 at = CentreOf(Find(what));
    game.Tap(at);
    game.Tap(at);
}

long LevelTest::Tracked(std::string_view text) {
    return std::ranges::count_if(AnalyticsLines("product"), [text](const Engine::Json& line) {
        return line.dump().find(text) != std::string::npos;
    });
}

std::string LevelTest::Count() {
    return Find("Count/Collected").Get<Engine::Label>()->text + "/" + Find("Count/Total").Get<Engine::Label>()->text;
}

float LevelTest::HoldPicture(Vec2 at, Vec2 way, double seconds) {
    const auto windowPoint = [](Vec2 inPicture) {
        return Engine::Screen::ToWindow(Engine::Screen::FromWorld(Board().map->ToWorld(inPicture)));
    };
    // Past the distance at which a touch becomes a drag, the picture follows.
    game.Down(0, at - glm::normalize(way) * 2.0F * Engine::EventSystem::Current().DragThreshold());
    game.Move(0, at);
    const Vec2 held = Board().map->ToLocal(Engine::Screen::ToWorld(Engine::Screen::FromWindow(at)));
    float stray = 0;
    const int frames = static_cast<int>(seconds * Drive::Driver::kFramesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        // Rises from 0 to 1 and falls back: of 60 frames, frame 30 gives 1 and frame 60 gives 0,
        // which returns the finger to `at`.
        const float out = 1 - std::abs(2.0F * static_cast<float>(frame) / static_cast<float>(frames) - 1);
        const Vec2 finger = at + way * out;
        game.Move(0, finger);
        stray = std::max(stray, glm::distance(windowPoint(held), finger));
    }
    return stray;
}

void LevelTest::Pinch(Vec2 centre, float spread) {
    // The fingers stay at least 30 pixels from the centre and never cross. Each moves by half the
    // spread in two steps: for -200 from 130 to 30, for 200 from 30 to 130.
    const Vec2 reach{std::max(-spread / 2, 0.0F) + 30, 0};
    const Vec2 step{spread / 4, 0};
    game.Down(0, centre - reach);
    game.Down(1, centre + reach);
    for (const float part : {1.0F, 2.0F}) {
        game.Move(0, centre - reach - step * part);
        game.Move(1, centre + reach + step * part);
    }
    game.Up(1);
    game.Up(0);
}

}  // namespace Testing
