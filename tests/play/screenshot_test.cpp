#include "engine/platform/platform.h"
#include "game/shell/screenshot/screen_shot.h"
#include "game/shell/theme/widgets.h"
#include "play/game_test.h"
#include "standins/local_gallery.h"
#include "support/stand_in.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Permission = Services::Gallery::Permission;

struct Screenshots : GameTest {
    Engine::Ref<ScreenShot> camera;

    Screenshots() {
        // Has to be set before Start, which builds the scene and thereby fills in camera.
        game.defineGame = [this] {
            return Engine::GameDefinition{
                .scenes = {[this](Engine::Scene& scene) { camera = BuildScreenShot(scene); }}};
        };
        game.Start();
    }

    static StandIns::LocalGallery& Gallery() { return StandIn<Services::Gallery, StandIns::LocalGallery>(); }

    bool Shoot(const std::string& name, Engine::Color color) {
        Engine::SceneObject& holder = Engine::SceneObject::Create("Holder");
        holder.Transform().SetLocalScale(3);
        // The size of 64.5 by 33.5 ends up as 64 by 34 in the file, and the holder's scale of 3
        // plays no part in it.
        auto& picture = Ui::Sheet(holder, "Picture", At::Centre(50, 50, {64.5F, 33.5F}), color);
        // Empty means that no answer has come yet, which is different from an answer of false. The
        // callback writes to this local, so Shoot can't return before it has been called.
        std::optional<bool> result;
        camera->TakeHiResShot(
            picture.RectTransform(), name, [&](bool saved) { result = saved; }, true);
        WaitUntil([&] { return result.has_value(); });
        return *result;
    }

    Engine::Bitmap Saved(const std::string& file) const {
        return Engine::Platform::Current().codecs->ReadImage(dataFolder.Path() / "gallery/Mosaiq" / file);
    }
};

TEST_F(Screenshots, EachShotShowsOnlyItsOwnPictureAndStaysInTheAlbum) {
    Gallery().permission = Permission::ShouldAsk;
    EXPECT_TRUE(Shoot("Forest", Engine::Color::Rgb(0xff0000)));
    EXPECT_TRUE(Shoot("../up\\\n", Engine::kClear));
    // Two shots but one request: the second finds the permission already granted.
    EXPECT_EQ(log.Count("Permission result: Granted"), 1);

    const Engine::Bitmap forest = Saved("Forest_2026-03-05_14-07-09.png");
    EXPECT_EQ(forest.size, Engine::Vec2i(64, 34));
    // Four bytes a pixel, green second: row 17, column 32 of a picture 64 wide is pixel 1120, so
    // the byte is 4481.
    const std::size_t greenOfMiddle = (17 * 64 + 32) * 4 + 1;
    EXPECT_EQ(forest.pixels[greenOfMiddle], 0);
    // Shoot leaves its holder in the scene, so a leftover of the red sheet would give 0 here. The
    // name shows the slash, the backslash and the newline each turned into an underscore.
    EXPECT_EQ(Saved(".._up___2026-03-05_14-07-09.png").pixels[greenOfMiddle], 255);
}

TEST_F(Screenshots, EveryFailureIsReported) {
    Gallery().permission = Gallery().answer = Permission::Denied;
    EXPECT_FALSE(Shoot("Refused", Engine::kWhite));
    Gallery().failRequests = true;
    EXPECT_FALSE(Shoot("Unasked", Engine::kWhite));
    EXPECT_EQ(log.TakeErrors("can't be asked for"), 1);

    Gallery().permission = Permission::Granted;
    // A link to a device can't have folders beneath it, so the write fails. The two shots before
    // must not have created the gallery folder, or making the link would throw.
    std::filesystem::create_symlink("/dev/null", dataFolder.Path() / "gallery");
    EXPECT_FALSE(Shoot("Unwritten", Engine::kWhite));
    EXPECT_EQ(log.TakeErrors("Can't write"), 1);
}

}  // namespace
}  // namespace Testing
