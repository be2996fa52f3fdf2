/*
 * Lets another program play the game through text: one command a line comes in, and one line of
 * JSON goes back for each. `Words` splits the line, `Parse` checks all of it and returns an
 * action, and `RunCommands` runs that and sends the answer. Mistakes in a command are thrown as
 * exceptions and become answers with `ok` false, after which the next line is read.
 */
#include "drive/commands.h"

#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/parse_number.h"
#include "drive/inspect.h"
#include "drive/player.h"

namespace Drive {
namespace {

using Engine::Json;

constexpr double kLongestWaitSeconds = 1e6;
constexpr float kFurthestPixels = 1e6;
constexpr int kLastFinger = 1'000'000;
constexpr int kMostPieces = 1000;
constexpr float kMostNotches = 1000;

/// The words of a line, read from left to right.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {
        // Lines that end in CR LF keep the CR after `getline`, and it would otherwise stick to the
        // last word.
        if (rest.ends_with('\r')) rest.remove_suffix(1);
    }

    bool IsEmpty() const { return rest.find_first_not_of(kBlanks) == std::string_view::npos; }

    std::string Next(const std::string& meaning) {
        if (IsEmpty()) throw std::invalid_argument("Missing " + meaning);
        rest.remove_prefix(rest.find_first_not_of(kBlanks));
        const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
        rest.remove_prefix(word.size());
        return word;
    }

    /// All after the next blank, with its own blanks.
    std::string Rest(const std::string& meaning) {
        // What is left begins with the blank after the command, so fewer than two characters means
        // no text. "type  hi" with two blanks yields " hi". Emptying `rest` lets the later check
        // for surplus arguments pass.
        if (rest.size() < 2) throw std::invalid_argument("Missing " + meaning);
        return std::string(std::exchange(rest, {}).substr(1));
    }

    // `T` follows from the limits: 0.0 reads a double, 0 an int. Both limits need the same type.
    template <class T>
    T Number(const std::string& meaning, T min, T max) {
        const std::string word = Next(meaning);
        const auto number = Launcher::ParseNumber(word, min, max);
        if (!number) throw std::invalid_argument("Bad " + meaning + ": " + word);
        return *number;
    }

    int Finger() { return Number("ID", 0, kLastFinger); }
    Engine::Vec2 Point() {
        // Braces guarantee that X is read before Y, which the arguments of a function call would
        // not.
        return {Number("X", -kFurthestPixels, kFurthestPixels), Number("Y", -kFurthestPixels, kFurthestPixels)};
    }

private:
    static constexpr const char* kBlanks = " \t";

    std::string_view rest;
};

Engine::Key KeyNamed(const std::string& name) {
    if (name == "back") return Engine::Key::Back;
    if (name == "enter") return Engine::Key::Enter;
    throw std::invalid_argument("Unknown key: " + name);
}

/// Reads a command and its arguments. Nothing happens until the result is called, which may add to `answer`.
Engine::Action Parse(Words& words, Driver& driver, Json& answer) {
    const auto call = [&driver](auto method, auto... arguments) -> Engine::Action {
        // Binds copies of the arguments, so the action no longer needs the words. It does keep a
        // pointer to the driver.
        return std::bind_front(method, &driver, arguments...);
    };
    const auto touch = [&](auto method) {
        // Read in a statement of its own, because the order in which call arguments are evaluated
        // is unspecified and the ID comes before the point. The notches of "wheel" are read ahead
        // for the same reason.
        const int finger = words.Finger();
        return call(method, finger, words.Point());
    };
    // Two stages: calling an entry reads its arguments, and calling what it returns does the work.
    // A bad argument therefore fails before the game is touched.
    const std::map<std::string, std::function<Engine::Action()>> commands{
        {"wait", [&] { return call(&Driver::Wait, words.Number("SECONDS", 0.0, kLongestWaitSeconds)); }},
        {"down", [&] { return touch(&Driver::Down); }},
        {"move", [&] { return touch(&Driver::Move); }},
        {"up", [&] { return call(&Driver::Up, words.Finger()); }},
        {"tap", [&] { return call(&Driver::Tap, words.Point()); }},
        {"wheel",
         [&] {
             const auto notches = words.Number("NOTCHES", -kMostNotches, kMostNotches);
             return call(&Driver::Wheel, notches, words.Point());
         }},
        {"key", [&] { return call(&Driver::Press, KeyNamed(words.Next("key"))); }},
        {"type", [&] { return call(&Driver::Type, words.Rest("TEXT")); }},
        {"pause", [&] { return call(&Driver::SetPaused, true); }},
        {"resume", [&] { return call(&Driver::SetPaused, false); }},
        {"offline", [&] { return [&driver] { driver.Device().online = false; }; }},
        {"online", [&] { return [&driver] { driver.Device().online = true; }; }},
        {"tree", [&] { return [&answer] { answer["objects"] = DescribeObjects(); }; }},
        {"place",
         [&] { return [&driver, count = words.Number("N", 0, kMostPieces)] { Player(driver).Place(count); }; }},
        {"shot", [&] { return call(&Driver::SaveScreenshot, words.Rest("FILE")); }},
        {"quit", [&] { return call(&Driver::Quit); }},
    };

    const std::string name = words.Next("command");
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::invalid_argument("Unknown command: " + name);
    Engine::Action action = command->second();
    // Refuses "tap 10 20 30" before anything has happened.
    if (!words.IsEmpty()) throw std::invalid_argument("Too many arguments for " + name);
    return action;
}

void Send(const Json& answer, std::ostream& answers) {
    // Written compactly, so that an answer stays on one line. Invalid UTF-8 is replaced, where the
    // default would throw. The flush matters to a reader that waits for each answer before it
    // sends more.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

void RunCommands(Driver& driver, std::istream& input, std::ostream& answers) {
    // Asks first whether the game still runs, so that after "quit" it doesn't wait for another
    // line.
    for (std::string line; driver.IsRunning() && std::getline(input, line);) {
        try {
            Words words(line);
            Json answer{{"ok", true}};
            // Runs the action at once, while `answer`, which it may fill, still exists. An empty
            // line fails in `Parse` and is answered with "Missing command".
            Parse(words, driver, answer)();
            Send(answer, answers);
        } catch (const std::exception& error) {
            Send({{"ok", false}, {"error", error.what()}}, answers);
            // If the game has stopped, the error is answered and then also passed to the caller,
            // as no further command could run.
            if (!driver.IsRunning()) throw;
        }
    }
    // The input may end without a "quit", and then the game is still running.
    driver.Quit();
}

}  // namespace Drive
