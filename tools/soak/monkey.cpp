#include <numeric>
#include <set>
#include <stdexcept>

#include "drive/inspect.h"
#include "drive/obstacles.h"
#include "drive/player.h"
#include "engine/app/screen.h"
#include "engine/ui/controls/control.h"
#include "game/data/items/items.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/scenes/scene_loader.h"
#include "modules/console/command_manager.h"
#include "soak/soak.h"
#include "standins/ads/local_mediation.h"
#include "standins/ads/local_mobile_ads.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

namespace Soak {
namespace {

using Engine::Vec2;
using namespace Mosaiq;

constexpr int kEventsBetweenWalksHome = 500;
/// By then every screen has been seen, and the memory that they take has been taken.
constexpr int kSettledEvents = 10'000;
/// How much more the game may hold at the end, at home, after any number of events.
constexpr double kAllowedGrowthMegabytes = 30;
/// How much more may stay allocated once the game has quit at the end than once it had quit after its first start:
/// 0.2 MB after 1,500 events, 0.6 to 0.7 MB after 100,000, of which 0.4 MB came with OpenGL when it first drew a saved
/// picture. A leak of 2 KB per event goes past it within the short run that the tests make.
constexpr double kAllowedLeftoverMegabytes = 2;
/// The driver's own gestures use the lowest fingers.
constexpr int kLooseFinger = 10;
constexpr int kPinchFinger = 20;
constexpr Engine::Vec2i kWindowSizes[] = {{540, 960}, {768, 1024}, {411, 960}, {1280, 720}};

/// What a player who wants to go home presses, besides the back key, by the ends of their paths.
constexpr std::string_view kWaysHome[] = {"/Retry", "/CloseAd", "/close", "/Continue", "/home", "/Next", "/Claim"};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : dice(seed), game(MakeGame(folder.Path(), seed)) { Start(); }

    std::string Run(int events) {
        const double leftAtFirst = LeftoverMegabytes();
        Start();
        for (int event = 1; event <= events; ++event) {
            const Prank& prank = Draw();
            try {
                (this->*prank.play)();
                Check();
                if (event % kEventsBetweenWalksHome == 0 || event == events) WalkHome();
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("Event {} ({}): {}", event, prank.name, error.what()));
            }
            if (event == kSettledEvents) settledMegabytes = HeldMegabytes();
        }
        const std::string heldFigures = MemoryFigures(events);
        const double leftAtEnd = LeftoverMegabytes();
        if (leftAtEnd > leftAtFirst + kAllowedLeftoverMegabytes) {
            throw std::runtime_error(
                fmt::format("The game left {:.1f} MB allocated after its first start and {:.1f} MB "
                            "after {} events",
                            leftAtFirst, leftAtEnd, events));
        }
        return fmt::format(
            "{} events, {} kinds of frame seen, {} walks home: no exception, no negative amount{}; {:.2f} MB left "
            "allocated after the first start and {:.2f} MB at the end",
            events, framesSeen.size(), walksHome, heldFigures, leftAtFirst, leftAtEnd);
    }

private:
    struct Prank {
        const char* name;
        int weight;
        void (Monkey::*play)();
    };

    const Prank& Draw() {
        static constexpr Prank kPranks[] = {
            {"tap a control", 300, &Monkey::TapControl},
            {"tap anywhere", 100, &Monkey::TapAnywhere},
            {"drag", 80, &Monkey::DragAnywhere},
            {"drop on the slot", 150, &Monkey::MakeRightMove},
            {"pinch", 40, &Monkey::Pinch},
            {"loose finger", 60, &Monkey::MoveLooseFinger},
            {"back key", 25, &Monkey::PressBack},
            {"wait", 200, &Monkey::Wait},
            {"play on", 10, &Monkey::PlayOn},
            {"pause", 10, &Monkey::Pause},
            {"clock jump", 6, &Monkey::JumpClock},
            {"network", 6, &Monkey::ChangeNetwork},
            {"ads", 8, &Monkey::ChangeAds},
            {"resize", 2, &Monkey::Resize},
            {"console", 2, &Monkey::Cheat},
            {"restart", 1, &Monkey::Restart},
        };
        const auto addWeight = [](int sum, const Prank& prank) { return sum + prank.weight; };
        int left = dice.Below(std::accumulate(std::begin(kPranks), std::end(kPranks), 0, addWeight));
        return *std::ranges::find_if(kPranks, [&left](const Prank& prank) { return (left -= prank.weight) < 0; });
    }

    Vec2 Anywhere() {
        // A little beyond the window too.
        return Vec2{dice.Between(-0.05F, 1.05F), dice.Between(-0.05F, 1.05F)} * Vec2(Engine::Screen::WindowSize());
    }

    void TapControl() {
        std::vector<Vec2> points;
        for (const Engine::SceneObject* object : Drive::VisibleObjects()) {
            // Seldom the way out of a level or a reset of the account, or nothing else would ever happen.
            const bool endsTheFun = object->Name() == "home" || object->Name() == "Reset Account";
            if (!object->Get<Engine::Control>() || (endsTheFun && !dice.OneIn(8))) continue;
            if (const auto point = Drive::TouchPoint(*object)) points.push_back(*point);
        }
        const Vec2 point = points.empty() ? Anywhere() : dice.Pick(points);
        for (int taps = dice.OneIn(4) ? 2 : 1; taps > 0; --taps) game.Tap(point);
    }
    void TapAnywhere() { game.Tap(Anywhere()); }
    void DragAnywhere() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        game.Drag(from, to, 1 + dice.Below(6));
    }

    /// Whatever covers the piece or the slot, and without waiting for the fold.
    void MakeRightMove() {
        auto* board = Drive::Player::Board();
        if (!board || !board->GetNextPiece().first) return TapControl();
        const auto [piece, slot] = board->GetNextPiece();
        const Vec2 target = Drive::WindowRect(slot->Owner()).Centre();
        if (board->CurrentMode() == ModePlay::Challenge) return game.Tap(target);
        game.Drag(Drive::WindowRect(piece->Owner()).Centre(), target, 2);
    }

    /// Carefully, so that levels do get finished.
    void PlayOn() {
        if (!Drive::Player::Board() || !game.Device().online) return;
        LiftFingers();
        try {
            Drive::Player(game).Place(1 + dice.Below(25));
        } catch (const Drive::PlayerIsStuck&) {
            // The level is over, or it was never one that can be played.
        }
    }

    void Pinch() {
        for (const int finger : {kPinchFinger, kPinchFinger + 1}) game.Down(finger, Anywhere());
        for (int moves = dice.Below(4); moves > 0; --moves) {
            const int finger = kPinchFinger + dice.Below(2);
            game.Move(finger, Anywhere());
        }
        for (const int finger : {kPinchFinger, kPinchFinger + 1}) game.Up(finger);
    }

    /// It stays down while other things happen.
    void MoveLooseFinger() {
        if (!looseFingerIsDown && dice.OneIn(6)) {
            game.Down(kLooseFinger, Anywhere());
            looseFingerIsDown = true;
        } else if (looseFingerIsDown && dice.OneIn(4)) {
            game.Move(kLooseFinger, Anywhere());
        } else {
            LiftFingers();
        }
    }
    void LiftFingers() { std::exchange(looseFingerIsDown, false) ? game.Up(kLooseFinger) : game.Step(); }

    void PressBack() { game.Press(Engine::Key::Back); }
    void Wait() { game.Step(dice.OneIn(12) ? 200 : 1 + dice.Below(20)); }
    void Pause() {
        game.SetPaused(true);
        game.Wait(dice.Between(0, 60));
        game.SetPaused(false);
    }
    void JumpClock() {
        const float days = dice.OneIn(2) ? dice.Between(-0.01F, 0.02F) : dice.Between(-20, 40);
        // The player sets the wall clock; the clock that nobody can set runs on.
        auto& device = game.Device();
        device.SetNow(device.UtcNow() + Engine::TimeSpan::FromDays(days));
    }
    void ChangeNetwork() { game.Device().online = !dice.OneIn(5); }
    void ChangeAds() { BreakAds(dice.Below(6)); }
    static void BreakAds(int how) {
        auto& mediation = Testing::StandIn<Services::MediationSdk, StandIns::LocalMediation>();
        auto& mobileAds = Testing::StandIn<Services::MobileAds, StandIns::LocalMobileAds>();
        mediation.noFill = mobileAds.noFill = how == 1;
        mediation.failShow = mobileAds.failShow = how == 2;
    }
    void Resize() { game.Resize(dice.Pick(kWindowSizes)); }
    void Cheat() {
        static constexpr const char* kLines[] = {"add-medal 120", "add-prize-sticker 40", "add-glass 1", "mq"};
        OtherModules::CommandSystem::CommandManager::Instance()->DoCommand(dice.Pick(kLines));
    }
    void Restart() {
        game.Quit();
        Start();
    }
    void Start() {
        looseFingerIsDown = false;
        game.Start();
        WaitForScene(game);
    }

    void Check() {
        exceptions.ThrowIfAny();
        using namespace ItemInventoryConstantID;
        for (const int id : {MEDAL_ID, GLASS_ID, COMPASS_ID}) {
            if (OwnedAmount(id) < 0)
                throw std::runtime_error(fmt::format("The player holds {} of item {}", OwnedAmount(id), id));
        }
        if (const auto* popup = PopupHUD::HasInstance() ? PopupHUD::Instance()->GetFrameOnTop() : nullptr)
            framesSeen.insert(popup->Name());
        if (const auto* panel = PanelHUD::HasInstance() ? PanelHUD::Instance()->GetFrameOnTop() : nullptr)
            framesSeen.insert(panel->Name());
    }

    /// At home, after a run long enough to have settled; throws when the game has kept taking memory since.
    std::string MemoryFigures(int events) {
        if (!settledMegabytes) return "";
        const double held = HeldMegabytes();
        if (held > *settledMegabytes + kAllowedGrowthMegabytes) {
            throw std::runtime_error(fmt::format("The game held {:.0f} MB after {} events and {:.0f} MB after {}",
                                                 *settledMegabytes, kSettledEvents, held, events));
        }
        return fmt::format(", {:.0f} MB held after {} and {:.0f} MB at the end", *settledMegabytes, kSettledEvents,
                           held);
    }

    /// Quits the game: what is allocated then, the game's scenes and modules gone, is what it has leaked.
    double LeftoverMegabytes() {
        game.Quit();
        return AllocatedMegabytes();
    }

    static std::optional<Vec2> PointOn(std::string_view pathEnd) {
        for (const Engine::SceneObject* object : Drive::VisibleObjects()) {
            const auto* control = object->Get<Engine::Control>();
            if (!control || !control->IsInteractable() || !object->Path().ends_with(pathEnd)) continue;
            if (auto point = Drive::TouchPoint(*object)) return point;
        }
        return std::nullopt;
    }

    /// With nothing over it: its settings button can be touched.
    static bool IsHome() {
        const SceneLoader& loader = *SceneLoader::Instance();
        return !loader.IsSwitching() && loader.CurrentScene() == kHomeScene && PointOn("/gear");
    }

    void WalkHome() {
        LiftFingers();
        game.Device().online = true;
        BreakAds(0);
        for (int step = 0; !IsHome(); ++step, game.Wait(0.5)) {
            if (step == 100)
                throw std::runtime_error("The way home is blocked by " + Drive::VisibleObjects().back()->Path());
            std::optional<Vec2> point = Drive::WayPastObstacle();
            for (const std::string_view way : kWaysHome) {
                if (!point) point = PointOn(way);
            }
            point ? game.Tap(*point) : PressBack();
        }
        ++walksHome;
        Check();
    }

    ExceptionWatch exceptions;
    Testing::TempFolder folder;
    Dice dice;
    Drive::Driver game;
    std::set<std::string> framesSeen;
    int walksHome = 0;
    bool looseFingerIsDown = false;
    std::optional<double> settledMegabytes;
};

}  // namespace

std::string RunMonkey(std::uint64_t seed, int events) {
    return Monkey(seed).Run(events);
}

}  // namespace Soak
