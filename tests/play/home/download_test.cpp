/*
 * Downloads finished pictures from the home scene into a gallery folder and compares the files
 * with the game's own images. SetUp completes three levels before home is built, so their pictures
 * can be downloaded. Download goes through the popup, the ad and the notice, for successes and
 * failures alike, and the tests then read the gallery or the error log.
 */
#include <filesystem>

#include "engine/platform/platform.h"
#include "game/data/configs/data_configs.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/gameplay/maps/map_file.h"
#include "game/home/review/home_screen_shot.h"
#include "play/home/home_test.h"
#include "standins/local_gallery.h"
#include "support/stand_in.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::Bitmap;

class HomeDownload : public HomeTest {
protected:
    void SetUp() override {
        StartAtHome([] {
            for (const int level : {0, 1, 2}) Level(level).CompleteLevel();
        });
    }
    static NormalLevelSaveData& Level(int index) { return *Saved<NormalModeSaveData>().NormalLevels().at(index); }

    /// Closes the popup as soon as the ad has gone, and expects this notice.
    void Download(const std::string& name, std::string_view notice) {
        Tap(name);
        Tap("download");
        Tap("Collect");
        // Closes the popup while the download may still be running. The notice has to come all the
        // same.
        game.Press(Engine::Key::Back);
        WaitFor(notice);
        Tap("OK");
        game.Press(Engine::Key::Back);
        // Whatever was built to take the picture must be gone again, also after a failure.
        EXPECT_TRUE(HomeScreenShot::Instance()->Transform().Children().empty());
    }
    static Bitmap Read(const std::filesystem::path& file) {
        return Engine::Platform::Current().codecs->ReadImage(file);
    }
    Bitmap InGallery(const std::string& name) const {
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path() / "gallery/Mosaiq")) {
            // The file name carries the date of the test clock after the map's name.
            if (file.path().filename().string().starts_with(name + "_2026-03-05_")) return Read(file);
        }
        throw std::runtime_error(name + " is not in the gallery");
    }
    /// The mean difference in blue, from 0 to 255.
    static double Difference(const Bitmap& large, const Bitmap& small) {
        const auto blue = [](const Bitmap& image, Engine::Vec2i at) {
            // Pixels lie row by row in four bytes, of which the third is blue. At (2, 1) in an
            // image 10 wide that is byte (10 + 2) * 4 + 2 = 50.
            return image.pixels[(at.y * image.size.x + at.x) * 4 + 2];
        };
        double sum = 0;
        for (Engine::Vec2i at; at.y < small.size.y; ++at.y) {
            for (at.x = 0; at.x < small.size.x; ++at.x) {
                // Takes the large pixel under the middle of the small one, in whole numbers. From
                // 400 wide to 100 wide, x 10 reads (2 * 10 + 1) * 400 / 200 = 42, within the 40 to
                // 43 that it covers.
                sum += std::abs(blue(small, at) - blue(large, (2 * at + 1) * large.size / (2 * small.size)));
            }
        }
        return sum / (small.size.x * small.size.y);
    }
};

TEST_F(HomeDownload, EachPictureIsSavedFinishedAndAtItsOwnSize) {
    for (const int index : {2, 1}) {
        const LevelConfigData& map = Level(index).Config();
        Download(map.MapName, "A new picture, go to gallery");
        const Bitmap saved = InGallery(map.MapName);
        // The size must be that of the picture in the map file, not that of the smaller image
        // shown at home.
        EXPECT_EQ(Engine::Vec2(saved.size), MapFile::Load(map.GameplayMap).picture.size);
        // A small mean difference allows for scaling and JPEG loss, while an unfinished picture
        // would differ by more.
        EXPECT_LT(Difference(saved, Read(Engine::Assets::File(map.mapImagePath + ".jpg"))), 5) << map.MapName;
    }
}

TEST_F(HomeDownload, ARefusalOrAMissingMapIsReported) {
    auto& gallery = StandIn<Services::Gallery, StandIns::LocalGallery>();
    // Both are denied, so asking for permission does not help either.
    gallery.permission = gallery.answer = Services::Gallery::Permission::Denied;
    Download("Sunny Farm", "Download Failed");

    // Granted again, so that the second failure can come only from the map that does not exist.
    gallery.permission = Services::Gallery::Permission::Granted;
    DataConfigs::NormalMapConfigData()->NormalLevels[2].GameplayMap = "nowhere";
    Download("Sunny Farm", "Download Failed");
    EXPECT_EQ(log.TakeErrors("nowhere"), 1);
}

}  // namespace
}  // namespace Testing
