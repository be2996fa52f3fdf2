/*
 * Checks the backend that answers the SDK's requests on the device and writes accepted records to
 * files. Replies, exceptions and the files' exact text together tell acceptance, refusal and
 * failure apart. The last test uses `JsonLinesFile` directly to see how it drops old lines.
 */
#include "standins/local_backend.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace StandIns {
namespace {

using Engine::Files::Read;
using Services::HttpError;
using Services::HttpMessage;

class Backend : public Testing::EngineTest {
protected:
    // "data" is JSON inside a string, and the backend writes it to the file as a nested object.
    const HttpMessage record{.url = "/level-log", .body = R"({"MessageType":"DwhLevelLog","data":"{\"level\":3}"})"};
    const std::filesystem::path folder = dataFolder.Path() / "analytics";
};

TEST_F(Backend, WritesDownTheRecordsThatItAccepts) {
    LocalBackend backend;
    EXPECT_EQ(backend.Send(record).body, "SS");
    EXPECT_NE(backend.Send({.url = "/level-log", .body = "{"}).body, "SS");
    // Deep enough to overflow the stack while an ordered object grows around it: turned down for good all the same.
    const std::string deep = R"({"a":)" + std::string(70'000, '[') + std::string(70'000, ']') + R"(,"b":1})";
    // The deep text goes in as a string, so the envelope itself stays shallow and just the parsing
    // of "data" meets the depth.
    const std::string deepRecord = Engine::Json{{"MessageType", "DwhLevelLog"}, {"data", deep}}.dump();
    EXPECT_EQ(backend.Send({.url = "/level-log", .body = deepRecord}).status, 200);
    EXPECT_NE(backend.Send({.url = "/level-log", .body = deepRecord}).body, "SS");
    EXPECT_EQ(backend.Send({.url = "/elsewhere"}).status, 404);

    // Offline and `failing` throw instead of returning a status. The device goes back online in
    // between, so that the second throw can come only from the flag.
    fake.device->online = false;
    EXPECT_THROW(backend.Send(record), HttpError);
    fake.device->online = true;
    backend.failing = true;
    EXPECT_THROW(backend.Send(record), HttpError);

    // Compares the whole file: the single line shows that none of the other requests left anything
    // in it.
    EXPECT_EQ(Read(folder / "warehouse.jsonl"), R"({"path":"/level-log","type":"DwhLevelLog","data":{"level":3}})"
                                                "\n");
}

TEST_F(Backend, ReportsARecordThatItCannotWrite) {
    // A plain file at this path keeps the folder from being created, so the record has nowhere to
    // go.
    Engine::Files::Write(folder, "a file in the folder's place");
    EXPECT_EQ(LocalBackend().Send(record).status, 500);
}

TEST_F(Backend, PassesOnOnlyRequestsWithAHost) {
    struct Network : Services::HttpClient {
        // Echoes the URL, so a reply that holds it proves that the request was passed on.
        Services::HttpReply Send(const HttpMessage& message) override { return {200, message.url}; }
    };
    LocalBackend backend(std::make_shared<Network>());
    EXPECT_EQ(backend.Send({.url = "https://host.example/level-log"}).body, "https://host.example/level-log");
    EXPECT_EQ(Engine::Json::parse(backend.Send({.url = "/a/getRemoteConfigsByFilters"}).body)["configs"],
              Engine::Json::array());
}

TEST_F(Backend, FilesKeepTheNewestLinesWithinTheirCapAcrossRuns) {
    // Each number takes three bytes with its line end, so three lines fill the cap of 9. 13 moves
    // 10 to 12 into the old file, and 16 replaces those with 13 to 15. A new object for each line
    // means that the size has to come from the disk.
    for (int number = 10; number < 18; ++number) JsonLinesFile("events", 9).Append(number);
    // Longer than the cap by itself, so it is refused, and the checks below show that both files
    // stayed as they were.
    EXPECT_THROW(JsonLinesFile("events", 9).Append("far too long"), std::length_error);

    EXPECT_EQ(Read(folder / "events.old.jsonl"), "13\n14\n15\n");
    EXPECT_EQ(Read(folder / "events.jsonl"), "16\n17\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

}  // namespace
}  // namespace StandIns
