/*
 * Checks that JSON past the limits on depth, bytes or members is refused with a reason, and that a
 * value within them can be handled on a small stack. Nested builds texts of an exact depth, so
 * both sides of the limit are tried. ReadJson throws the reason, while TryReadJson returns nothing
 * and puts it into a string. OnStackOf runs work on a thread with a chosen stack, because copying,
 * writing and destroying nested values may recurse once per level.
 */
#include <pthread.h>

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.h"

namespace Engine {
namespace {

constexpr int kDepth = JsonLimits{}.depth;

/// `depth` arrays, or objects under "k", one inside the other, around a number.
std::string Nested(int depth, bool objects = false) {
    // Nested(2) gives "[[1]]", and with objects {"k":{"k":1}}; the number itself adds no level.
    std::string text;
    for (int level = 0; level < depth; ++level) text += objects ? R"({"k":)" : "[";
    text += '1';
    for (int level = 0; level < depth; ++level) text += objects ? '}' : ']';
    return text;
}

/// Runs `work` on a thread with a stack of this size, as small as a worker's may be.
void OnStackOf(std::size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    // The thread gets its own copy on the heap and deletes it through the unique_ptr in run, also
    // when the work throws.
    auto* job = new std::function<void()>(work);
    const auto run = [](void* argument) -> void* {
        const std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(argument));
        (*owned)();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, job), 0);
    // Waiting here lets the work refer to the caller's local variables.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(BoundedJson, RefusesTextsPastTheLimitsBeforeBuildingThem) {
    struct Case {
        std::string text;
        bool readable;
        JsonLimits limits = {};
    };
    // The depth sits under the first member and a shallow one follows, so a check that looked at
    // the last member alone would miss it.
    const std::string deepUnderEarlierMember = R"({"nls":)" + Nested(70'000) + R"(,"hls":[]})";
    // Arrays and objects count towards the same depth, so one array around kDepth - 1 objects just
    // fits. The member limit holds for each object by itself: two inside two passes with a limit
    // of 2. Array elements are not members, so [1,2,3] passes too, but a repeated key counts each
    // time. The byte limit is inclusive, and ["abc"] has 7 bytes.
    const Case cases[] = {
        {Nested(kDepth), true},
        {Nested(kDepth + 1), false},
        {Nested(kDepth, true), true},
        {Nested(kDepth + 1, true), false},
        {"[" + Nested(kDepth - 1, true) + "]", true},
        {"[" + Nested(kDepth, true) + "]", false},
        {deepUnderEarlierMember, false},
        {R"({"a":1,"b":[)", false},
        {"", false},
        {R"({"a":1,"b":{"c":2,"d":3}})", true, {.members = 2}},
        {R"([{"a":1,"b":2},{"a":1,"b":2},[1,2,3]])", true, {.members = 2}},
        {R"({"a":1,"b":{"c":2,"d":3,"e":4}})", false, {.members = 2}},
        {R"({"a":1,"a":2,"a":3})", false, {.members = 2}},
        {R"(["abc"])", true, {.bytes = 7}},
        {R"(["abc"])", false, {.bytes = 6}},
    };
    for (const auto& [text, readable, limits] : cases) {
        // Shortened because the deepest text would flood the output of a failed check.
        const std::string shown = text.substr(0, 40) + "... of " + std::to_string(text.size()) + " bytes";
        std::string problem;
        EXPECT_EQ(TryReadJson<Json>(text, problem, limits).has_value(), readable) << shown;
        // A reason must be given exactly when the text is refused.
        EXPECT_EQ(problem.empty(), readable) << shown << ": " << problem;
        EXPECT_EQ(TryReadJson<nlohmann::json>(text, problem, limits).has_value(), readable) << shown;
    }
}

TEST(BoundedJson, SaysWhyATextIsRefused) {
    EXPECT_THAT([] { ReadJson(Nested(kDepth + 1)); },
                testing::ThrowsMessage<UnreadableJson>(testing::HasSubstr("nested deeper than")));
    // The text is also cut short, so the message shows that its size is checked before it is
    // parsed.
    EXPECT_THAT([] { ReadJson("[1,", {.bytes = 2}); },
                testing::ThrowsMessage<UnreadableJson>(testing::HasSubstr("3 bytes, more than the 2")));
    EXPECT_THAT([] { ReadJson(R"({"a":1,"b":2})", {.members = 1}); },
                testing::ThrowsMessage<UnreadableJson>(testing::HasSubstr("more than 1 members")));
    EXPECT_THAT([] { ReadJson("[1,"); }, testing::ThrowsMessage<UnreadableJson>(testing::HasSubstr("parse error")));
    // The parser quotes the token that it stopped in.
    std::string problem;
    // An unclosed string of a thousand letters is one token; the message must not repeat it in
    // full.
    TryReadJson('"' + std::string(1'000, 'x'), problem);
    EXPECT_THAT(problem, testing::AllOf(testing::HasSubstr("parse error"), testing::SizeIs(testing::Lt(300))));
}

TEST(BoundedJson, AValueAtTheLimitIsCopiedWrittenComparedAndDestroyedOnASmallStack) {
    // A member after a deep one makes an ordered object move its members, which copies them.
    const std::string text = R"({"deep":)" + Nested(kDepth - 1, true) + R"(,"later":[1]})";
    // One mebibyte of stack. The outer object adds a level to kDepth - 1, so the document sits
    // exactly at the limit and each step here meets the deepest value allowed, including the
    // destructors at the end.
    OnStackOf(std::size_t{1} << 20, [&] {
        Json document = ReadJson(text);
        document["again"] = document["deep"];
        const Json copy = document;
        EXPECT_EQ(ReadJson(copy.dump()), document);
    });
}

}  // namespace
}  // namespace Engine
