/*
 * Checks four small parts of the core: signals, UTF-8 conversion, colours and file writes. Each
 * test stands alone and needs no running application; the file test works in a temporary folder.
 * The tests dwell on edges such as a listener removed while a signal is being raised, malformed
 * bytes, and a write that fails.
 */
#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/signal.h"
#include "engine/core/utf8.h"
#include "support/temp_folder.h"

namespace Engine {
namespace {

struct Ear {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void HearNothing() { heard.push_back(0); }
};

TEST(Signal, AListenerIsItsTargetAndMethodAndMayBeRemovedMidRound) {
    Signal<int> signal;
    Ear left;
    Ear right;
    // Runs first and removes Hear before its turn in the same round, so the 7 never reaches the
    // left ear. HearNothing has the same target but another method, stays, and records 0.
    signal.Add(&left, [&] { signal.Remove(&left, &Ear::Hear); });
    signal.Add(&left, &Ear::Hear);
    signal.Add(&left, &Ear::HearNothing);
    signal.Add(&right, &Ear::Hear);
    signal.Raise(7);
    signal.RemoveAllOf(&left);
    signal.Raise(8);
    EXPECT_THAT(left.heard, testing::ElementsAre(0));
    EXPECT_THAT(right.heard, testing::ElementsAre(7, 8));
}

TEST(Utf8, RoundTripsValidTextAndReplacesTheRest) {
    EXPECT_EQ(Utf8::Decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    // The cut sequence e2 82 becomes one replacement and the "z" after it survives; c0 and 80 can
    // start no character and are replaced one by one.
    EXPECT_EQ(Utf8::Decode("\xe2\x82z\xc0\x80"), U"\ufffd\ufffdz\ufffd\ufffd");
}

TEST(Color, ReadsEveryWrittenForm) {
    // Short forms double each digit, so "1af" becomes 11AAFF, and a missing alpha is read as FF.
    for (auto [text, hex] :
         {std::pair{"#1af", "11AAFFFF"}, {"#12857c", "12857CFF"}, {"#12857c80", "12857C80"}, {"red", "FF0000FF"}}) {
        EXPECT_EQ(Color::Parse(text).value().Hex(), hex);
    }
    for (const char* text : {"", "#", "#12857", "#12857g", "12857c"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Files, NeverOverwritesADamagedFileOrLosesOneToAFailedWrite) {
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "deep/store.txt";
    Files::Write(file, "first");
    const auto first = Files::MoveAside(file);
    // Moving this second file aside must pick a new name, since the first copy would otherwise be
    // lost.
    Files::Write(file, "second");
    EXPECT_EQ(Files::Read(Files::MoveAside(file)), "second");

    // A directory where the temporary file should go makes the write fail before the real file is
    // touched.
    std::filesystem::create_directory(first.string() + ".tmp");
    EXPECT_THROW(Files::Write(first, "lost"), std::system_error);
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_THROW(Files::Read(file), std::system_error);
}

}  // namespace
}  // namespace Engine
