/*
 * Runs the two built programs as child processes and judges them by exit code, error text and
 * output. Refused starts go through one shared helper, while the driver's command loop is fed a
 * whole script at once and its answers are read back line by line as JSON. Files that the runs
 * write go under a temporary folder belonging to the fixture, so one test's data can't reach
 * another.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "host/media/sdl_codecs.h"
#include "host/storage/sqlite_preferences.h"
#include "play/process.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class ProgramsTest : public testing::Test {
protected:
    // MatchesRegex has to match the whole text, so a second line of errors, or a last line without
    // its newline, fails the check just as a wrong cause does.
    static void ExpectRefusal(const std::vector<std::string>& command, int exitCode, const std::string& cause) {
        SCOPED_TRACE(testing::PrintToString(command));
        Process program(command);
        EXPECT_EQ(program.ExitCode(), exitCode);
        EXPECT_THAT(program.Errors(), testing::AllOf(testing::MatchesRegex("[^\n]+\n"), HasSubstr(cause)));
        EXPECT_EQ(program.Output(), "");
    }

    TempFolder folder;
    // The path is not created here. The refusal test relies on that when it checks that the folder
    // still doesn't exist.
    fs::path data = folder.Path() / "data";
    std::string game = ProgramPath("mosaiq");
    std::string driver = ProgramPath("mosaiq-drive");
};

TEST_F(ProgramsTest, ABadCommandLineIsOneLineAndExitCodeTwo) {
    const std::vector<std::string> cases[] = {
        {game, "--colour"},          {game, "stray"},           {game, "--size"},
        {game, "--size", "540"},     {game, "--size", "0x960"}, {game, "--size", "540x960x"},
        {game, "--data-dir", ""},    {game, "--seed", "1"},     {game, "--gateway-url", "file:///etc/hosts"},
        {driver, "--size", "-5x-5"}, {driver, "--seed", "-1"},  {driver, "--now", "2026-02-30T00:00:00"}};
    // The expected cause is the first argument without its first two characters: "--size" must be
    // answered by a line with "size" in it, and "stray" by one with "ray". A new case therefore
    // needs an argument of at least two characters there, or substr throws.
    for (const auto& command : cases) ExpectRefusal(command, 2, command[1].substr(2));
}

TEST_F(ProgramsTest, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "mosaiq 1.0.26\n"}}) {
        Process program({"env", "-u", "DISPLAY", game, option});
        EXPECT_EQ(program.ExitCode(), 0);
        EXPECT_THAT(program.Output(), HasSubstr(answer));
    }
}

TEST_F(ProgramsTest, WhatStandsInTheWayIsNamedAndNoSaveIsTouched) {
    ExpectRefusal({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", game, "--data-dir", data}, 1, "No display");

    const fs::path moved = folder.Path() / "bin/mosaiq-drive";
    fs::create_directory(moved.parent_path());
    fs::copy_file(driver, moved);
    ExpectRefusal({moved, "--data-dir", data}, 1, "Missing asset");
    Engine::Files::Write(folder.Path() / "assets/contents.txt", "ui/lost.png\n");
    ExpectRefusal({moved, "--data-dir", data}, 1, "ui/lost.png");
    // Covers the three runs above that were given this folder: none of them got as far as creating
    // it.
    EXPECT_FALSE(fs::exists(data));

    // The parent of this path is a regular file, so the folder can't be made whatever rights the
    // user running the tests has.
    ExpectRefusal({driver, "--data-dir", moved / "below-a-file"}, 1, "Cannot write to the data folder");

    // Must stay alive during the next run, because it is what makes the driver find the folder in
    // use. Its own load afterwards shows that the refused copy left no preferences behind.
    Host::SqlitePreferences firstCopy(data);
    ExpectRefusal({driver, "--data-dir", data}, 1, "Another copy");
    EXPECT_TRUE(firstCopy.Load().empty());
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineAndSurvivesBadOnes) {
    // The space in the name checks that "shot" takes the rest of the line as its path.
    const fs::path shot = folder.Path() / "a shot.png";
    // The order matters, since the lines share one pointer state: "up 0" and "move 0" are refused
    // until "down 0" has succeeded, and a second "down 0" is refused while the first still holds.
    // The byte \xff is not valid UTF-8, yet the answer to it must still parse as JSON.
    const std::pair<std::string, bool> script[] = {
        {"wait 0.5", true},   {"wait -1", false},    {"wait nan", false},  {"wait", false},
        {"", false},          {"dance\xff", false},  {"tap 1", false},     {"tap 1 2 3", false},
        {"up 0", false},      {"move 0 1 1", false}, {"down 0 5 5", true}, {"down 0 5 5", false},
        {"move 0 9 9", true}, {"up 0", true},        {"tap 5 5\r", true},  {"key space", false},
        {"key enter", true},  {"type a b", true},    {"pause", true},      {"resume", true},
        {"offline", true},    {"online", true},      {"shot /", false},    {"shot " + shot.string(), true},
        {"place all", false}, {"place 2", true},     {"tree", true},       {"quit", true}};
    std::string input;
    for (const auto& [line, ok] : script) input += line + "\n";
    Engine::Files::Write(data / "prefs.db", "damaged beyond all hope");
    // The extra "wait 1" comes after "quit", so it must get no answer; the getline after the loop
    // checks that.
    Process program({driver, "--data-dir", data, "--size", "300x500"}, input + "wait 1\n");
    EXPECT_EQ(program.ExitCode(), 0) << program.Errors();

    std::istringstream answers(program.Output());
    std::string text;
    for (const auto& [line, ok] : script) {
        ASSERT_TRUE(std::getline(answers, text)) << line;
        const auto answer = nlohmann::json::parse(text);
        EXPECT_EQ(answer.at("ok"), ok) << line << ": " << text;
        EXPECT_EQ(answer.contains("error"), !ok) << line;
        EXPECT_EQ(answer.contains("objects"), line == "tree");
    }
    EXPECT_FALSE(std::getline(answers, text));
    EXPECT_EQ(Host::SdlCodecs().ReadImage(shot).size, Engine::Vec2i(300, 500));
}

}  // namespace
}  // namespace Testing
