// The labyrinth screen drawn headless from the placeholder content on floors 1, 5 and 13, in
// the middle of a step, and the map view of floor 1, each saved as a screenshot. The floor's
// grid is carved in memory: a lattice of passages with a slide and a dark cell, half explored.
#include <gtest/gtest.h>

#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "tests/battle/ScreenWorld.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

using partytest::GeneratedContent;
using partytest::ScreenshotDir;
using partytest::World;

namespace {

uint32_t Pixel(int x, int y)
{
    return KitTest_GetPixel(DX_SCREEN_BACK, x, y) & 0xFFFFFFu;
}

void CarveFloor(CLabyrinth& lab)
{
    for (int x = 0; x < kFloorSize; ++x) {
        for (int y = 0; y < kFloorSize; ++y) {
            const bool inside = x >= 30 && x <= 80 && y >= 30 && y <= 80;
            lab.TerrainGrid[x][y] = inside && (x % 4 == 0 || y % 5 == 0) ? CELL_PASSAGE : CELL_ROCK;
            lab.DecorationGrid[x][y] = inside && lab.TerrainGrid[x][y] == 0 && (x + y) % 7 == 0 ? 2 : 0;
            const int dx = x - 52;
            const int dy = y - 50;
            lab.AutomapGrid[x][y] = lab.TerrainGrid[x][y] != 0 && dx * dx + dy * dy <= 60 ? 1 : 0;
        }
    }
    for (int x = 53; x <= 55; ++x) lab.TerrainGrid[x][55] = CELL_SLIDE;
    lab.TerrainGrid[48][50] = CELL_DARK;
    for (int x = 30; x <= 80; ++x) lab.AutomapGrid[x][35] = lab.TerrainGrid[x][35] != 0;  // a far corridor seen
    lab.PosX = 52;
    lab.PosY = 50;
}

TEST(LabyrinthScreenshot, FloorsOneFiveThirteenAndTheMapView)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    auto battle = MakeBattleIn(w);
    CLabyrinth& lab = *w.labyrinth;
    lab.events = w.events.get();
    lab.battle = battle.get();
    w.system->battle = battle.get();
    lab.AmbienceScreen = MakeScreen(800, 600, 0);
    for (int c = 1; c <= 4; ++c) {
        w.Recruit(c, 10 * c);
        w.Formation(c - 1) = c;
    }
    w.system->labyrinthEffect = 0;
    KitTest_SeedRand(33);

    struct Shot {
        int floor;
        int state;
        const char* name;
    };
    const Shot list[] = {{1, 2, "floor01_step"}, {5, 2, "floor05_step"}, {13, 2, "floor13_step"},
                         {1, 3, "floor01_mapview"}};
    for (const Shot& s : list) {
        lab.Floor = s.floor;
        lab.EndlessMode = 0;
        lab.LoadFloor(s.floor);
        CarveFloor(lab);
        lab.EncounterGauge = 123;
        lab.Facing = 2;
        lab.RevealMarks[1] = 1;
        lab.FramesSinceStep = 4;
        lab.WalkPoseFrames = 2;
        // Let the particles gather, as on a walk, then draw one frame in the middle of a step.
        lab.LabyrinthState = 1;
        for (int frame = 0; frame < 120; ++frame) {
            w.system->UpdateTimers();
            lab.FrameCount += 1;
            lab.DrawAmbience(0);
        }
        lab.LabyrinthState = s.state;
        w.system->sceneTimer = s.state == 2 ? 9 : 30;
        if (s.state == 3) {
            lab.MapViewOffsetX = 400 - 6 * lab.PosX + 6 * lab.PosY;
            lab.MapViewOffsetY = 300 - 3 * lab.PosX - 3 * lab.PosY;
        }
        SetDrawScreen(DX_SCREEN_BACK);
        ClsDrawScreen();
        lab.Draw();
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, (shots + "/labyrinth_" + s.name + ".png").c_str()), 0) << s.name;
        // Something stands at the party's place and the panel's corner is drawn.
        EXPECT_NE(Pixel(400, 206), 0u) << s.name;
        EXPECT_NE(Pixel(700, 100), Pixel(5, 590)) << s.name;
    }
}

// The map view of the generated floors 1 and 5 as a new game finds them, with every cell of
// the floor known: the whole network of corridors and the symbols of the armed events.
TEST(LabyrinthScreenshot, GeneratedFloorsOneAndFiveWholeInTheMapView)
{
    const std::string shots = ScreenshotDir();
    const std::string content = GeneratedContent();
    ASSERT_FALSE(content.empty()) << "the content generator did not run";
    content_test::InFolder inContent(content);
    World w(false);
    CLabyrinth& lab = *w.labyrinth;
    lab.events = w.events.get();
    w.events->ArmNewGameFlags();
    w.events->ArmFloors4To6Flags();
    for (int floor : {1, 5}) {
        lab.Floor = floor;
        lab.EndlessMode = 0;
        lab.LoadFloor(floor);
        int known = 0, sumX = 0, sumY = 0;
        for (int x = 0; x < kFloorSize; ++x) {
            for (int y = 0; y < kFloorSize; ++y) {
                lab.AutomapGrid[x][y] = lab.TerrainGrid[x][y] > 0 ? 1 : 0;
                known += lab.AutomapGrid[x][y];
                sumX += lab.AutomapGrid[x][y] * x;
                sumY += lab.AutomapGrid[x][y] * y;
            }
        }
        ASSERT_GT(known, 0) << "floor " << floor;
        lab.PosX = floor == 1 ? 65 : 60;
        lab.PosY = floor == 1 ? 65 : 84;
        // The middle of the known cells at the middle of the screen.
        const int cx = sumX / known, cy = sumY / known;
        lab.MapViewOffsetX = 400 - 6 * cx + 6 * cy;
        lab.MapViewOffsetY = 300 - 3 * cx - 3 * cy;
        lab.LabyrinthState = 3;
        w.system->sceneTimer = 30;
        SetDrawScreen(DX_SCREEN_BACK);
        ClsDrawScreen();
        lab.Draw();
        const std::string name = shots + "/floor0" + std::to_string(floor) + "_whole_mapview.png";
        ASSERT_EQ(KitTest_SavePng(DX_SCREEN_BACK, name.c_str()), 0) << name;
        // The corridors show around the middle of the screen.
        int lit = 0;
        for (int x = 200; x < 600; x += 4) {
            for (int y = 150; y < 450; y += 4) lit += Pixel(x, y) != Pixel(2, 598);
        }
        EXPECT_GT(lit, 50) << "floor " << floor;
    }
}

}  // namespace
