#include <nlohmann/json.hpp>

#include "engine/core/checksum.h"
#include "engine/core/files.h"
#include "sdk/core/v_device_info.h"
#include "sdk/storage/player_params.h"
#include "sdk/storage/v_data.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Engine::DateTime;
namespace Files = Engine::Files;

using Store = Testing::SdkTest;

TEST_F(Store, KeepsJsonTextsAndTheFirstStartAcrossRuns) {
    Start();
    EXPECT_TRUE(log.Has("If this is the first time you run game with SDK"));
    VData::Instance().Save("word", std::string("a \"b\""));
    VData::Instance().Save("when", *DateTime::Parse("2026-01-02T03:04:05.1200000Z"));
    EXPECT_EQ(PlayerParams::SessionId(), 1);
    PlayerParams::SetMaxPassedLevel(5);
    PlayerParams::SetMaxPassedLevel(3);

    fake.device->Advance(Engine::TimeSpan::FromDays(2));
    Start();
    EXPECT_THAT(Files::Read(StoreFile()), testing::HasSubstr(R"("Session_Count":"1")"));
    EXPECT_EQ(Stored("when"), "2026-01-02T03:04:05.12Z");
    EXPECT_EQ(Stored("FIRST_DATE"), "2026-03-05T14:07:09+00:00");
    EXPECT_EQ(VDeviceInfo::Current().FirstLogInMillis, 1772719629000);
    EXPECT_EQ(VData::Instance().GetOrDefault<std::string>("word", ""), "a \"b\"");
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 5);
    EXPECT_EQ(PlayerParams::SessionId(), 2);
    EXPECT_EQ(PlayerParams::SessionId(), 2);
}

TEST_F(Store, TreatsAValueOfAnotherTypeAsMissing) {
    VData& data = VData::Instance();
    const auto spoil = [&] { data.Save("key", std::string("text")); };

    spoil();
    EXPECT_EQ(data.GetOrDefault("key", 7), 7);
    EXPECT_EQ(data.GetOrDefault<std::string>("key", ""), "text");
    EXPECT_EQ(data.GetOrSet("key", 41), 41);
    EXPECT_EQ(data.ComputeIfPresent<int>("key", [](int value) { return value + 1; }), std::pair(true, 41));
    EXPECT_EQ(data.ComputeIfAbsent<int>("key", [] { return 9; }), std::pair(false, 0));
    EXPECT_EQ(data.GetOrSet("key", 0), 42);

    spoil();
    EXPECT_EQ(data.Compute<int>("key", [](auto value) { return value.value_or(0) + 1; }), 1);
    spoil();
    data.ComputeIfPresent<int>("key", [](int) { ADD_FAILURE(); });
    EXPECT_FALSE(data.HasKey("key"));
    EXPECT_EQ(log.Count("Not a whole number"), 4);
    // What each change replaced is kept, the same text once.
    EXPECT_EQ(data.GetOrDefault<std::string>("key.damaged", ""), "text");
    EXPECT_FALSE(data.HasKey("key.damaged.2"));
    data.Save("key", std::string("other"));
    data.GetOrSet("key", 0);
    EXPECT_EQ(data.GetOrDefault<std::string>("key.damaged.2", ""), "other");
}

TEST_F(Store, KeepsAnUnreadableFileFromBeforeTheCopyAside) {
    for (const std::string content : {R"({"Session_Count":"3)", "[1]", ""}) {
        Quit();
        std::filesystem::remove(StoreCopy());
        Files::Write(StoreFile(), content);
        Start();
        Quit();
        const auto aside = StoreFile().string() + ".damaged";
        EXPECT_EQ(Files::Read(aside), content);
        EXPECT_EQ(Stored("Session_Count"), 1);
        std::filesystem::remove(aside);
    }
}

TEST_F(Store, ACutOrAFlippedBitAnywhereInEitherFileCostsNothing) {
    // A file as the versions before the copy wrote it reads as it did, and gains the copy at the next save.
    const std::string text = R"({"FIRST_DATE":"\"2026-03-05T14:07:09+00:00\"","Session_Count":"3"})";
    Files::Write(StoreFile(), text);
    VData().SaveData();
    ASSERT_EQ(Files::Read(StoreFile()), text);
    const std::string copy = Files::Read(StoreCopy());

    for (const auto& file : {StoreFile(), StoreCopy()}) {
        const std::string sound = Files::Read(file);
        const auto aside = file.string() + ".damaged";
        for (std::size_t at = 0; at < sound.size(); ++at) {
            std::vector<std::string> damages{sound.substr(0, at)};
            for (int bit = 0; bit < 8; ++bit) {
                damages.push_back(sound);
                damages.back()[at] = static_cast<char>(sound[at] ^ (1 << bit));
            }
            for (const std::string& damage : damages) {
                Files::Write(StoreFile(), text);
                Files::Write(StoreCopy(), copy);
                Files::Write(file, damage);
                VData().SaveData();
                ASSERT_EQ(Files::Read(StoreFile()), text) << file << " at " << at << ": " << damage;
                ASSERT_EQ(Files::Read(aside), damage) << file << " at " << at;
                std::filesystem::remove(aside);
            }
        }
    }
    EXPECT_EQ(Files::Read(StoreCopy()), copy);
}

TEST_F(Store, ASaveCutShortBetweenItsTwoFilesLeavesTheNewerText) {
    VData::Instance().Save("count", 1);
    VData::Instance().SaveData();
    const std::string older = Files::Read(StoreFile());
    // The files as a kill between the two writes of the next save leaves them.
    std::map<std::filesystem::path, std::string> cutShort;
    VCheckedFile::betweenWrites = [&] {
        for (const auto& file : {StoreFile(), StoreCopy()}) cutShort[file] = Files::Read(file);
    };
    VData::Instance().Save("count", 2);
    VData::Instance().SaveData();
    VCheckedFile::betweenWrites = {};
    Quit();
    for (const auto& [file, text] : cutShort) Files::Write(file, text);
    Start();
    EXPECT_EQ(VData::Instance().GetOrDefault("count", 0), 2);
    EXPECT_EQ(Files::Read(StoreFile().string() + ".damaged"), older);
}

TEST_F(Store, ADeepValueCostsOnlyItsKey) {
    // An ordered object copies its members as it grows, so a deep one with a member after it is the worst case.
    const std::string deep = R"({"a":)" + std::string(70'000, '[') + std::string(70'000, ']') + R"(,"b":1})";
    const std::string queue =
        R"([{"MessageType":"DwhPropertyLog","URL":"/property-log","data":"{}","x":)" + deep + "}]";
    Quit();
    Files::Write(StoreFile(),
                 Engine::Json{{"Session_Count", "3"}, {"FIRST_DATE", deep}, {"Request_Queue", queue}}.dump());
    Start();
    Quit();
    EXPECT_FALSE(std::filesystem::exists(StoreFile().string() + ".damaged"));
    EXPECT_EQ(Stored("Session_Count"), 4);
    EXPECT_EQ(Stored("FIRST_DATE"), "2026-03-05T14:07:09+00:00");
    EXPECT_EQ(log.Count("nested deeper than"), 2);
    // Their texts are kept, as texts, so that the file still reads.
    EXPECT_EQ(Engine::Json::parse(Files::Read(StoreFile())).at("FIRST_DATE.damaged"), deep);
    EXPECT_EQ(Engine::Json::parse(Files::Read(StoreFile())).at("Request_Queue.damaged"), queue);
    Start();
    Quit();
    EXPECT_EQ(Stored("Session_Count"), 5);
}

TEST_F(Store, AStoreTextNestedTooDeepIsDamageInEitherFile) {
    // The members are texts, so a deep one is damage: the reader stops at its limit, before it builds the rest.
    const std::string deep = R"({"Session_Count":"3","x":)" + std::string(70'000, '[') + std::string(70'000, ']') + "}";
    Start();
    Quit();
    // A copy whose checksum holds, though no game wrote it: the file is read.
    const std::string checked = fmt::format("{}\n{}", Engine::Crc32(deep), deep);
    Files::Write(StoreCopy(), checked);
    Start();
    Quit();
    EXPECT_EQ(Stored("Session_Count"), 2);
    EXPECT_EQ(Files::Read(StoreCopy().string() + ".damaged"), checked);
    // A file from before the copy: it is kept aside, and the store starts afresh as it always did.
    std::filesystem::remove(StoreCopy());
    Files::Write(StoreFile(), deep);
    Start();
    Quit();
    EXPECT_EQ(Stored("Session_Count"), 1);
    EXPECT_EQ(Files::Read(StoreFile().string() + ".damaged"), deep);
    EXPECT_EQ(log.Count("nested deeper than 256"), 2);
}

TEST_F(Store, ACopyThatCantBeWrittenNeitherHoldsBackTheStoreNorWinsOverIt) {
    // Its name taken by a folder; or its draft's, so that the copy of the first start stays behind, older each time.
    for (const auto& taken : {StoreCopy(), std::filesystem::path(StoreCopy().string() + ".tmp")}) {
        Start();
        Quit();
        std::filesystem::remove(taken);
        std::filesystem::create_directories(taken / "folder");
        for (int session = 2; session <= 4; ++session) {
            Start();
            Quit();
            EXPECT_EQ(Stored("Session_Count"), session) << taken;
        }
        EXPECT_EQ(log.TakeErrors("Failed to save data to: " + StoreCopy().string()), 3) << taken;
        EXPECT_EQ(log.TakeErrors(), 3);
        std::filesystem::remove_all(StoreFile().parent_path());
    }
}

TEST_F(Store, LeavesTheFileWholeAndClaimsNoSuccessWhenASaveFails) {
    VData::Instance().Save("count", 1);
    VData::Instance().SaveData();

    std::filesystem::create_directory(StoreFile().string() + ".tmp");
    VData::Instance().Save("count", 2);
    VData::Instance().SaveData();

    EXPECT_EQ(Stored("count"), 1);
    EXPECT_EQ(log.Count("Save Data finished"), 1);
    EXPECT_EQ(log.TakeErrors("Failed to save data to: "), 1);
    EXPECT_EQ(log.TakeErrors(), 1);
}

TEST_F(Store, FilesGetOneEndingAndCanGrow) {
    const VFile file("notes/a.txt");
    EXPECT_EQ(file.GetFilePath(), VFile("notes/a").GetFilePath());
    file.SaveJson(1);
    file.AppendJson(2);
    EXPECT_EQ(file.Load<int>(), 12);
    file.Delete();
    EXPECT_EQ(file.Load(), std::nullopt);
}

}  // namespace
}  // namespace Vantor
