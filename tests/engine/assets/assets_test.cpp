/*
 * Checks how sprites, data, templates and texts are loaded from a folder, shared, and freed again.
 * The fixture writes a small asset folder, and the tests load from it directly or through handles
 * that finish in later frames. A texture lives while a sprite or a load holds it, and after that
 * until an unload, so the tests count the fake renderer's textures to see what is still held.
 * Dropping or releasing a handle gives up its hold, which makes the order of reset, unload and
 * Step matter.
 */
#include "engine/assets/assets.h"

#include <nlohmann/json.hpp>

#include "engine/assets/data_asset.h"
#include "engine/assets/localization.h"
#include "engine/assets/template_assets.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Matches a callable that throws any std::exception whose message contains the text, so a test can
// demand that the error names the culprit.
auto ThrowsAbout(const std::string& text) {
    return testing::ThrowsMessage<std::exception>(HasSubstr(text));
}

struct Herd : DataAsset {
    int size = 0;

    void Read(const Json& document) override { size = document.at("size"); }
};

// Never the type of a stored asset; it serves to ask for an existing path with the wrong type.
struct Flock : DataAsset {};

class AssetsTest : public Testing::EngineTest {
protected:
    // The base class is built before the folder exists, so the path can be set no earlier than
    // here, and the restart lets the application begin with it.
    AssetsTest() {
        platform.assetFolder = folder.Path();
        Restart();
        // The cow and the hen share one image while the sky has its own. Loading the whole folder
        // therefore gives three sprites but two textures, numbers that the tests below rely on.
        Write("maps/yard/sprites.json", R"({
            "cow": {"image": "animals.png", "rect": [16, 32, 32, 16], "size": [200, 100], "border": [1, 2, 3, 4]},
            "hen": {"image": "animals.png", "rect": [0, 0, 8, 8], "size": [8, 8]},
            "sky": {"image": "sky.jpg", "rect": [0, 0, 64, 64], "size": [64, 64]}})");
        Write("maps/yard/animals.png", "");
        Write("maps/yard/sky.jpg", "");
    }

    void Write(const std::string& file, std::string_view content) { Files::Write(folder.Path() / file, content); }
    std::size_t TextureCount() const { return fake.renderer->textures.size(); }

    Testing::TempFolder folder;
    Template barn{"Barn", [](SceneObject& root) { root.AddChild("Door"); }};
};

TEST_F(AssetsTest, ASpriteLoadsOnlyItsOwnImageAndOnlyOnce) {
    const Sprite cow = Assets::LoadSprite("maps/yard/cow");
    // The rectangle is in pixels of a 64 by 64 texture: 16/64 = 0.25 and 32/64 = 0.5 for the
    // corner, 32/64 = 0.5 and 16/64 = 0.25 for the size.
    EXPECT_EQ(cow->uv, (Rect{{0.25F, 0.5F}, {0.5F, 0.25F}}));
    EXPECT_EQ(cow->size, Vec2(200, 100));
    EXPECT_EQ(cow->border, (Edges{1, 2, 3, 4}));
    EXPECT_EQ(Assets::LoadSprite("maps/yard/cow"), cow);
    // A second sprite of the same image shares its texture, and the sky's image is never read, so
    // one texture exists.
    EXPECT_EQ(Assets::LoadSprite("maps/yard/hen")->texture, cow->texture);
    EXPECT_EQ(TextureCount(), 1);
}

TEST_F(AssetsTest, ErrorsNameTheFile) {
    Write("broken/sprites.json", R"({"cow": {"image": "a.png", "rect": [1, 2]}})");
    Write("cut.json", "{");
    // Valid JSON without the "size" that Herd::Read asks for, so the failure comes from the reader
    // and must still name the file.
    Write("herd.json", "{}");
    // An unknown name in an existing folder is reported by its sprite path; a missing or malformed
    // description is reported by the path of its sprites.json.
    EXPECT_THAT([] { Assets::LoadSprite("maps/yard/yak"); }, ThrowsAbout("maps/yard/yak"));
    EXPECT_THAT([] { Assets::LoadSprite("maps/moon/cow"); }, ThrowsAbout("maps/moon/sprites.json"));
    EXPECT_THAT([] { Assets::LoadSprite("broken/cow"); }, ThrowsAbout("broken/sprites.json"));
    EXPECT_THAT([] { Assets::LoadJson("cut"); }, ThrowsAbout("cut.json"));
    EXPECT_THAT([] { Assets::LoadData<Herd>("herd"); }, ThrowsAbout("herd.json"));
}

TEST_F(AssetsTest, UnloadingFreesWhatNoLoadOrSpriteHolds) {
    auto load = Assets::LoadFolderAsync("maps/yard");
    EXPECT_FALSE(load->IsDone());
    // The load is still running and must keep what it will need; all three sprites have to arrive
    // after this.
    Assets::UnloadUnused();
    Step();
    ASSERT_EQ(load->Sprites().size(), 3);
    EXPECT_EQ(TextureCount(), 2);

    const Sprite hen = Assets::LoadSprite("maps/yard/hen");
    // Leaves the hen as the sole holder, so the unload frees the sky's texture and keeps the
    // shared animals one.
    load.reset();
    const auto unloading = Assets::UnloadUnused();
    Step();
    EXPECT_TRUE(unloading->IsDone());
    EXPECT_THAT(fake.renderer->textures, testing::ElementsAre(testing::Key(hen->texture->Id())));
}

TEST_F(AssetsTest, AFolderLoadReadsNoImageThatOnlyTheSpritesLeftOutNeed) {
    // The second argument names sprites to leave out. Since the sky alone uses sky.jpg, that image
    // must not become a texture.
    const auto load = Assets::LoadFolderAsync("maps/yard", {"maps/yard/sky"});
    Step();
    ASSERT_TRUE(load->IsDone());
    std::vector<std::string> paths;
    for (const Sprite& sprite : load->Sprites()) paths.push_back(sprite->path);
    EXPECT_THAT(paths, testing::ElementsAre("maps/yard/cow", "maps/yard/hen"));
    EXPECT_EQ(TextureCount(), 1);
}

TEST_F(AssetsTest, ALoadDroppedWhileDecodingLeavesNothingBehind) {
    auto dropped = Assets::LoadFolderAsync("maps/yard");
    auto kept = Assets::LoadSpritesAsync({"maps/yard/sky"});
    // Dropped before the first frame, while the other load still wants the sky. The single texture
    // left is the sky's, and nothing of the animals image stays.
    dropped.reset();
    Step(2);
    ASSERT_TRUE(kept->IsDone());
    EXPECT_EQ(TextureCount(), 1);
    kept.reset();
    // An unload that names its sprites takes effect at once, without a Step.
    Assets::UnloadUnused({"maps/yard/sky"});
    EXPECT_EQ(TextureCount(), 0);
}

TEST_F(AssetsTest, UnloadingSomeSpritesFreesOnlyTheirsThatNothingHolds) {
    const Sprite cow = Assets::LoadSprite("maps/yard/cow");
    // A plain pointer, so that the test does not itself hold the texture it watches.
    const Texture* animals = cow->texture.get();
    // The returned sprites are discarded here and on the next line, so nothing in the test holds
    // them.
    Assets::LoadSprite("maps/yard/hen");
    Assets::LoadSprite("maps/yard/sky");
    auto load = Assets::LoadSpritesAsync({"maps/yard/sky"});
    Step();

    // The cow keeps the hen's image; the load keeps the sky.
    Assets::UnloadUnused({"maps/yard/hen", "maps/yard/sky"});
    // Naming a sprite does not free its texture while something else holds it; once the load is
    // reset, the same call frees the sky.
    EXPECT_EQ(TextureCount(), 2);
    load.reset();
    Assets::UnloadUnused({"maps/yard/hen", "maps/yard/sky"});
    EXPECT_THAT(fake.renderer->textures, testing::ElementsAre(testing::Key(animals->Id())));
    // The hen was unloaded, but the cow kept the image alive, so loading the hen again finds the
    // same texture instead of making a second.
    EXPECT_EQ(Assets::LoadSprite("maps/yard/hen")->texture.get(), animals);
    EXPECT_EQ(TextureCount(), 1);
}

TEST_F(AssetsTest, FailedLoadsEndWithTheirError) {
    // From now on any load that needs the sky fails, even if its other sprites could be read.
    std::filesystem::remove(folder.Path() / "maps/yard/sky.jpg");
    // An array parses well but has no members, so the failure arises in Herd::Read.
    Write("herd.json", "[]");
    const Template broken("Broken", [](SceneObject&) { throw std::runtime_error("no timber"); });
    Transform& yard = SceneObject::Create("Yard").Transform();
    // Each load is paired with a text its error must contain. The fifth fails through the load it
    // waits for, the last in the template's own function.
    const std::pair<std::shared_ptr<AssetLoad>, std::string> cases[] = {
        {Assets::LoadFolderAsync("maps/moon"), "maps/moon/sprites.json"},
        {Assets::LoadSpritesAsync({"maps/yard/cow", "maps/yard/sky"}), "sky.jpg"},
        {Assets::LoadJsonAsync("nothing"), "nothing.json"},
        {Assets::LoadDataAsync<Herd>("herd"), "herd.json"},
        {Assets::InstantiateAsync(barn, yard, Assets::LoadFolderAsync("maps/yard")), "sky.jpg"},
        {Assets::InstantiateAsync(broken, yard), "no timber"}};
    Step(2);
    for (const auto& [load, cause] : cases) {
        EXPECT_TRUE(load->IsDone()) << cause;
        EXPECT_THAT(load->Error(), testing::Optional(HasSubstr(cause)));
    }
    // An instance whose load or builder failed must leave no half-built object under its parent.
    EXPECT_TRUE(yard.Children().empty());
    // Failures are also logged, with at least one entry for each load.
    EXPECT_GE(log.TakeErrors("[Assets]"), std::ssize(cases));
}

TEST_F(AssetsTest, DataAssetsAreOneForEachPathAndFoundByType) {
    Write("herd.json", R"({"size": 7})");
    // Finding looks among what is already loaded and reads no file, so there is nothing yet.
    EXPECT_EQ(Assets::FindData<Herd>(), nullptr);
    const auto late = Assets::LoadDataAsync<Herd>("herd");
    const auto missing = Assets::LoadDataAsync<Herd>("lost");
    // Loaded directly while the asynchronous load of the same path is pending; both must end with
    // the same object, or holders would see different data.
    Herd* herd = Assets::LoadData<Herd>("herd");
    Step();
    EXPECT_EQ(herd->size, 7);
    EXPECT_EQ(late->As<Herd>(), herd);
    // The wrong type gives null and leaves the stored asset as it is.
    EXPECT_EQ(Assets::LoadData<Flock>("herd"), nullptr);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->As<Herd>(), nullptr);

    // Registered data can be loaded by its path without a file, and finding by type still gives
    // the one that came first.
    Herd& made = Assets::RegisterData(std::make_shared<Herd>(), "made");
    EXPECT_EQ(Assets::LoadData<Herd>("made"), &made);
    EXPECT_EQ(Assets::FindData<Herd>(), herd);
}

TEST_F(AssetsTest, AnInstanceComesAFrameLaterAndGoesWithItsRelease) {
    Assets::RegisterTemplate("Prefabs/Barn", barn);
    // An unregistered path gives an empty template that tests as false, not an exception.
    EXPECT_FALSE(Assets::LoadTemplate("Prefabs/Shed"));
    Transform& yard = SceneObject::Create("Yard").Transform();
    SceneObject& doomed = SceneObject::Create("Doomed");
    const auto built =
        Assets::InstantiateAsync(Assets::LoadTemplate("Prefabs/Barn"), yard, Assets::LoadFolderAsync("maps/yard"));
    const auto cancelled = Assets::InstantiateAsync(barn, yard);
    const auto orphaned = Assets::InstantiateAsync(barn, doomed.Transform());
    EXPECT_FALSE(built->IsDone());
    // Released before the first frame, so this barn must never appear; the next line does the same
    // to the parent of another. That load still has to end, or whoever waits for it would wait
    // forever.
    cancelled->Release();
    doomed.Destroy();
    Step(2);
    EXPECT_THAT(yard.Children(), testing::ElementsAre(&built->Result()->Transform()));
    EXPECT_TRUE(orphaned->IsDone());

    // Destroys the instance and gives up the sprites loaded for it, although the test still keeps
    // the handle. Without that, the textures would survive the unload.
    built->Release();
    Assets::UnloadUnused();
    Step();
    EXPECT_TRUE(yard.Children().empty());
    EXPECT_EQ(TextureCount(), 0);
}

TEST_F(AssetsTest, StringsFallBackToTheFirstLocale) {
    // "BYE" is missing in German and so comes from the first locale; a key that no locale has is
    // returned as it is.
    Write("strings.json", R"({"en": {"HI": "Hello {0}", "BYE": "Bye"}, "de": {"HI": "Hallo {0}"}})");
    const Locale german = Localization::AvailableLocales().at(1);
    EXPECT_EQ(Localization::Text("HI", german, {"Ada"}), "Hallo Ada");
    EXPECT_EQ(Localization::Text("BYE", german), "Bye");
    EXPECT_EQ(Localization::Text("OOPS", german), "OOPS");

    std::string heard;
    Localization::LocaleChanged().Add(this, [&](const Locale& locale) { heard += locale.code; });
    Localization::SelectLocale(german);
    // Selecting the current locale again raises no signal, so "de" is heard once.
    Localization::SelectLocale(german);
    EXPECT_EQ(heard, "de");
}

}  // namespace
}  // namespace Engine
