/*
 * Finds objects on the screen by what a player sees and touches them only where a finger would
 * reach them. FindAll filters the visible objects and keeps their back-to-front order, which is
 * why the last match counts as the frontmost. The waiting loops step the game frame by frame, so
 * their limits are counted in game frames and not in real seconds. A step that cannot be done ends
 * in GiveUp.
 */
#include "play/play_test.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/label.h"

namespace Testing {
namespace {

using Engine::SceneObject;

/// Slower than this is no harder to tap than standing still.
constexpr float kRestingPixelsPerFrame = 1;

const Engine::Label* ShownLabel(const SceneObject& object) {
    const auto* label = object.Get<Engine::Label>();
    return label && label->IsEnabled() && label->color.a > 0 && !label->text.empty() ? label : nullptr;
}

bool Matches(const SceneObject& object, std::string_view what) {
    const Engine::Label* label = ShownLabel(object);
    // The added slashes let only whole parts of a path match: "Back" finds "Header/Back" but not
    // "Header/GoBack".
    return (label && label->text == what) || ("/" + object.Path()).ends_with(fmt::format("/{}", what));
}

const SceneObject* HitAt(Engine::Vec2 windowPoint) {
    return Engine::EventSystem::Current().HitAt(Engine::Screen::FromWindow(windowPoint));
}

/// The nearest object, from this one upwards, that does something with touches.
const SceneObject* HandlerOf(const SceneObject* object) {
    while (object && !object->Get<Engine::ClickHandler>() && !object->Get<Engine::PressHandler>()) {
        object = object->Parent();
    }
    return object;
}

bool TakesTouches(const SceneObject& hit) {
    const auto* raycaster = hit.GetInParents<Engine::Raycaster>();
    // While the event system is off, a hit counts only beneath a raycaster that is always on.
    return Engine::EventSystem::Current().IsEnabled() || (raycaster && raycaster->alwaysOn);
}

}  // namespace

PlayTest::PlayTest() : game(*Engine::DateTime::Parse("2026-03-05T14:07:09")) {
    // The folder is set before the test calls game.Start(). Restart leaves it alone, so saves
    // carry over.
    game.options.dataFolder = dataFolder.Path();
}

std::vector<SceneObject*> PlayTest::FindAll(std::string_view what) {
    std::vector<SceneObject*> found = Drive::VisibleObjects();
    std::erase_if(found, [what](const SceneObject* object) { return !Matches(*object, what); });
    return found;
}

SceneObject& PlayTest::Find(std::string_view what) {
    const std::vector<SceneObject*> found = FindAll(what);
    if (found.empty()) GiveUp(fmt::format("\"{}\" is not on the screen", what));
    return *found.back();
}

std::vector<std::string> PlayTest::VisibleTexts() {
    std::vector<std::string> texts;
    for (const SceneObject* object : Drive::VisibleObjects()) {
        if (const Engine::Label* label = ShownLabel(*object)) texts.push_back(label->text);
    }
    return texts;
}

bool PlayTest::CanTouch(const SceneObject& object) {
    const SceneObject* hit = HitAt(CentreOf(object));
    if (!hit || !TakesTouches(*hit)) return false;
    // The hit may also lie outside the object, such as the background of a button whose label was
    // asked for, as long as both lead to the same handler. The null check keeps two objects
    // without a handler from passing as equal.
    return hit->Transform().IsWithin(object.Transform()) || (HandlerOf(hit) && HandlerOf(hit) == HandlerOf(&object));
}

void PlayTest::Tap(const SceneObject& object) {
    if (!CanTouch(object)) GiveUp(DescribeObstacle(object));
    game.Tap(CentreOf(object));
}

void PlayTest::Tap(std::string_view what) {
    Engine::Ref<SceneObject> target;
    Engine::Vec2 place;
    for (int frame = 0; frame < kPatienceSeconds * Drive::Driver::kFramesPerSecond; ++frame, game.Step()) {
        std::vector<SceneObject*> found = FindAll(what);
        std::erase_if(found, [](const SceneObject* object) { return !CanTouch(*object); });
        if (found.empty()) continue;
        SceneObject& frontmost = *found.back();
        // A tap needs the same frontmost object in two looks, less than a pixel apart. The first
        // look finds no earlier target and so only notes the place.
        if (target == &frontmost && glm::distance(place, CentreOf(frontmost)) < kRestingPixelsPerFrame) {
            return Tap(frontmost);
        }
        target = frontmost;
        place = CentreOf(frontmost);
    }
    // Patience has run out: Find gives up if there is no match, Tap if something covers it. A
    // match that merely keeps moving is tapped all the same.
    Tap(Find(what));
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, std::string_view meaning, double seconds) {
    // The condition is asked before the first step, so one that already holds costs no frame, and
    // it is asked once more after the last frame allowed.
    for (int frame = 0; !condition(); ++frame, game.Step()) {
        if (frame >= seconds * Drive::Driver::kFramesPerSecond) {
            GiveUp(fmt::format("Waited {} s in vain for {}", seconds, meaning));
        }
    }
}

SceneObject& PlayTest::WaitFor(std::string_view what, double seconds) {
    WaitUntil([what] { return Sees(what); }, fmt::format("\"{}\"", what), seconds);
    return Find(what);
}

void PlayTest::WaitUntilGone(std::string_view what, double seconds) {
    WaitUntil([what] { return !Sees(what); }, fmt::format("\"{}\" to go", what), seconds);
}

void PlayTest::Restart(Engine::TimeSpan away) {
    game.Quit();
    // The clock moves while the game is closed, so the game meets the new time at its start
    // instead of living through it.
    game.Device().Advance(away);
    game.Start();
}

void PlayTest::Shot(const std::string& name) {
    if (const char* folder = std::getenv("MOSAIQ_SHOTS"))
        game.SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

std::string PlayTest::DescribeObstacle(const SceneObject& object) {
    const SceneObject* hit = HitAt(CentreOf(object));
    if (hit && !TakesTouches(*hit)) return fmt::format("Cannot touch {}: input is switched off", object.Path());
    return fmt::format("Cannot touch {}: the finger meets {}", object.Path(), hit ? hit->Path() : "nothing");
}

void PlayTest::GiveUp(const std::string& reason) {
    // An exception leaves the whole test even from a nested helper, where a fatal gtest assertion
    // would leave only the function it stands in.
    throw std::runtime_error(fmt::format("{}. The screen reads: {}", reason, fmt::join(VisibleTexts(), " | ")));
}

}  // namespace Testing
