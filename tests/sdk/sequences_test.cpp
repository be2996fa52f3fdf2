/*
 * Drives the step sequences by hand, and once through the engine's frames, and checks what each
 * step leaves behind. Small coroutines append to a shared `trace` string as they advance, so its
 * text shows which bodies ran, in what order and how far. `Around` puts a body about another
 * source, and `RunToEnd` counts the steps until a source has no more. The last test swaps the
 * trace for the loopback server's list of requests.
 */
#include "sdk/core/vantor_main.h"
#include "sdk/sequences/group_sequences.h"
#include "sdk/sequences/wait_sequences.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Sequencing = Testing::SdkTest;

/// Writes one letter a step, and throws at a "!".
Steps Spell(std::string letters, std::string& trace) {
    // The coroutine's frame holds its own copy of `letters`, but `trace` is a reference, so the
    // string must outlive the steps.
    for (const char letter : letters) {
        if (letter == '!') throw VSdkException("broken");
        trace += letter;
        co_yield nullptr;
    }
}

std::shared_ptr<Sequence> Speller(std::string letters, std::string& trace) {
    return std::make_shared<SequenceWrap>(Spell(std::move(letters), trace));
}

Steps Around(Steps inner, std::string& trace) {
    co_yield inner;
    trace += "after";
    co_yield 12;
}

int RunToEnd(IStepSource& source) {
    int steps = 0;
    while (source.MoveNext()) ++steps;
    return steps;
}

TEST_F(Sequencing, SeesANestedSourceThroughBeforeTheBodyGoesOn) {
    std::string trace;
    SeqWrap<double> sequence(Around(Spell("abc", trace), trace));
    // The inner source spells "abc" in three steps, yet after five the outer body hasn't gone on.
    // The sixth step runs it up to its 12.
    for (int step = 0; step < 5; ++step) sequence.MoveNext();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(sequence.Current().type(), typeid(Steps));
    sequence.MoveNext();
    EXPECT_EQ(sequence.Value(), 12.0);

    WaitForFrame frames(2);
    // `RunToEnd` counts the calls that returned true, which is three for a wait of 2. `Reset`
    // makes the finished wait run its full length again.
    EXPECT_EQ(RunToEnd(frames), 3);
    frames.Cancel();
    EXPECT_FALSE(frames.Failed());
    frames.Reset();
    EXPECT_EQ(RunToEnd(frames), 3);
}

TEST_F(Sequencing, StopsAtAFailureUntilToldToContinue) {
    std::string trace;
    SeqWrap<int> sequence(Around(Speller("a!b", trace), trace));
    RunToEnd(sequence);
    // The throw at "!" ends the speller for good, so "b" is never written. Continuing resumes the
    // outer body after its yield, hence "aafter".
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(log.Has("Action cancelled : broken"));
    EXPECT_THROW(sequence.Value(), SequenceCancelException);

    EXPECT_TRUE(sequence.TryContinue());
    RunToEnd(sequence);
    EXPECT_EQ(trace, "aafter");
    EXPECT_FALSE(sequence.TryContinue());
}

TEST_F(Sequencing, GroupsFailWithAMember) {
    struct Case {
        bool sideBySide;
        std::string first, expected;
    };
    for (const auto& [sideBySide, first, expected] :
         {Case{false, "ab", "abxyz"}, {false, "a!", "a"}, {true, "ab", "axbyz"}, {true, "a!", "ax"}}) {
        std::string trace;
        const Sequences members{Speller(first, trace), Speller("xyz", trace)};
        // Both groups are built over the same members, but just one of them runs in each case,
        // since a run uses the members up. With "ab" the chain gives "abxyz" and the side-by-side
        // group takes turns, "axbyz". With "a!" the chain never reaches "xyz", and the other group
        // stops in its second round, before "y".
        ChainSequence chain(members);
        MultiSequence multi(members);
        Sequence& group = sideBySide ? static_cast<Sequence&>(multi) : chain;
        RunToEnd(group);
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(group.Failed(), first.ends_with('!')) << expected;
    }
}

TEST_F(Sequencing, ARaceCancelsTheSlowerMembers) {
    std::string trace;
    const Sequences members{Speller("a", trace), Speller("wxyz", trace)};
    MultiSequence race(members);
    RunToEnd(*race.WaitOne().Source());
    // The first round writes "a" and "w". In the second the short member ends while the other
    // still writes "x", and then the race cancels it.
    EXPECT_EQ(trace, "awx");
    EXPECT_FALSE(members[0]->Failed());
    EXPECT_TRUE(members[1]->Failed());
}

Steps Pause() {
    co_yield Engine::Seconds(1);
}

TEST_F(Sequencing, WaitsForTheEngineAndForTheNetwork) {
    Launch();
    server.Answer("/bad", {500});
    const auto good = std::make_shared<HttpSequence>("PUT", server.Url() + "/good", "{}");
    const auto bad = std::make_shared<HttpSequence>("GET", server.Url() + "/bad");
    const Sequences members{std::make_shared<SequenceWrap>(Pause()), good, bad};
    VantorMain::Instance().StartRoutine(StepEachFrame(std::make_shared<ChainSequence>(members)));

    // The chain holds both requests back behind the pause of one second: none at 0.9, both
    // answered by 1.5. The status 500 counts as a failure of `bad`.
    Wait(0.9);
    EXPECT_TRUE(server.Received("/good").empty());
    Wait(0.6);
    EXPECT_EQ(server.Received("/good").at(0).method, "PUT");
    EXPECT_EQ(good->Value(), "SS");
    EXPECT_TRUE(bad->Failed());
}

}  // namespace
}  // namespace Vantor
