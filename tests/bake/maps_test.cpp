/*
 * Bakes small made-up maps in a temporary folder and checks either the JSON that comes out or the
 * fault that stops the bake. The fixture writes the source files, reads them back as maps and
 * bakes them into an output folder, so the tests go through files at both ends. Stickers and props
 * come from the project's asset sources, so the expected sizes and look-alikes depend on those
 * pictures.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/fault.h"
#include "bake/maps/map_baker.h"
#include "support/temp_folder.h"

namespace Bake {
namespace {

using testing::HasSubstr;

const Path kSources = MOSAIQ_ASSET_SOURCES;
// Spliced in right after the sticker list, hence the leading comma.
const std::string kShed = R"(, "subPictures": {"shed": {"stickers": ["key 200 300 100", "bell 400 300 100"]}})";

class Maps : public testing::Test {
protected:
    void BakeYard(const std::string& list, const std::string& more = "", const std::string& scenery = "") {
        // One picture serves as both background and sub-picture. The scenery lands inside its root
        // element, so an unclosed tag there breaks the whole SVG.
        const auto svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 400">)" + scenery + "</svg>";
        WriteFile(yard / "background.svg", svg);
        WriteFile(yard / "shed.svg", svg);
        WriteFile(yard / "map.json", R"({"name": "Yard", "stickers": [)" + list + "]" + more + "}");
        for (const auto& map : ReadMaps(yard.parent_path())) BakeMap(map, kSources / "props", stickers, output);
    }

    // Has to stay the first member, because the two paths below are built from it.
    Testing::TempFolder folder;
    Path yard = folder.Path() / "maps/yard";
    Path output = folder.Path() / "out";
    StickerLibrary stickers{kSources};
};

TEST_F(Maps, SlotsAreMeasuredFromTheCentreWithYUpAndTheLowerOneIsInFront) {
    BakeYard(R"("soccer-ball 200 350 100", "house 250 300 200")", R"(, "scale": 2)");
    const auto map = ReadJson(output / "maps/yard/map.json");
    const auto& ball = map["slots"][0];
    EXPECT_EQ(map["size"], Json({2000, 800}));
    EXPECT_NEAR(map["defaultZoomMapValue"], 0.54, 1e-4);
    // An entry's y is the bottom edge of its slot. The ball's centre is at 350 - 100 / 2 = 300, so
    // y becomes (200 - 300) * 2 = -200, and x becomes (200 - 500) * 2 = -600.
    EXPECT_NEAR(ball["centre"][0], -600, 1);
    EXPECT_NEAR(ball["centre"][1], -200, 1);
    EXPECT_NEAR(ball["size"][0], 205, 5);
    EXPECT_GT(ball["order"], map["slots"][1]["order"]);
}

TEST_F(Maps, ANumberStepsAsideForTheStickerInFront) {
    // The ball's bottom edge is one unit lower, which puts it in front, and it covers the middle
    // of the square.
    BakeYard(R"("blue-square 500 350 300", "soccer-ball 500 351 230")");
    const auto map = ReadJson(output / "maps/yard/map.json");
    const auto &square = map["slots"][0], &ball = map["slots"][1];
    auto gap = [&](int axis) {
        return square["centre"][axis].get<float>() + square["numberOffset"][axis].get<float>() -
               ball["centre"][axis].get<float>();
    };
    // The ball's radius is 230 / 2 = 115, less two units of slack. Half the number's size is added
    // because its near edge, not just its centre, has to clear the ball.
    EXPECT_GE(std::hypot(gap(0), gap(1)), 113 + square["numberSize"].get<float>() / 2);
}

TEST_F(Maps, FaultsNameTheFileTheEntryAndTheReason) {
    const struct {
        std::string stickers, more, scenery, fault;
    } cases[] = {
        {R"("cwo 200 300 100")", "", "", "map.json: cwo: unknown sticker"},
        {R"("cow 200 300 100",)", "", "", "map.json: malformed JSON"},
        {R"("cow 200 3oo 100")", "", "", "map.json: cow 200 3oo 100: '3oo' is not a number"},
        {R"("cow 200 300 100 flop")", "", "", "unknown option 'flop'"},
        {R"("cow 200 300 100")", "", "<g>", "background.svg: malformed SVG"},
        {R"("cow 200 300 100")", "", "\n<prop is=\"tre\" at=\"1 2\"/>", "background.svg: line 2: unknown prop 'tre'"},
        {R"("cow 980 300 100")", "", "", "map.json: cow: the slot is off the picture"},
        {R"("ant 500 250 60", "house 500 350 300")", "", "", "map.json: ant: its number is covered"},
        {R"("cow 200 300 100", "cow 600 300 200 flip")", "", "", "map.json: cow: looks like the slot of 'cow'"},
        {R"("red-heart 200 300 99", "blue-heart 600 300 200")", "", "",
         "blue-heart: looks like the slot of 'red-heart'"},
        {R"("soccer-ball 200 300 99", "basketball 600 300 99")", "", "", "no fault"},
        {R"("soccer-ball 200 300 99", "basketball 600 300 99")", R"(, "challenge": true)", "", "looks like"},
        {R"("shed: key bell", "hut 200 300 100 opens=shed")", kShed, "", "shed: key bell: comes before the slot"},
        {R"("hut 200 300 100 opens=shed", "shed: key")", kShed, "", "map.json: bell: has no twin on the board"},
        {R"("hut 200 300 100 opens=shed", "shed: key bell key")", kShed, "", "'key' already has a twin"},
        {R"("hut 200 300 100 opens=barn")", "", "", "unknown sub-picture 'barn'"},
    };
    // The cases share one folder, and each bake overwrites the sources of the one before.
    for (const auto& c : cases) {
        EXPECT_THAT(FaultOf([&] { BakeYard(c.stickers, c.more, c.scenery); }), HasSubstr(c.fault)) << c.stickers;
    }
}

}  // namespace
}  // namespace Bake
