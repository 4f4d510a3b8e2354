// The labyrinth record as built, and the three floor grid files: reading by byte count,
// the characters of each grid, short and missing files, floor 21's later terrain and the
// automap writer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "KitTest.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

namespace {

using MapLines = std::vector<std::string>;

// 128 lines of 128 '.' ended by CR LF, with the given characters put in.
struct GridFile {
    // Rows are indexed [y][x], so one string is one file line; a full file is 128 × (128 + 2) =
    // 16640 bytes with the CR LF.
    MapLines lines = MapLines(128, std::string(128, '.'));
    GridFile& Put(int x, int y, char c)
    {
        // x picks the column and y the row, the reverse of the labyrinth grids, which are indexed
        // [x][y].
        lines[y][x] = c;
        return *this;
    }
    // A lineCount under 128 writes only the first lines, which gives the short files the damage
    // tests need.
    void Write(const std::string& path, int lineCount = 128) const
    {
        // Binary mode keeps "\r\n" byte for byte, so file sizes match the 16640 the tests assert.
        std::ofstream out(path, std::ios::binary);
        for (int y = 0; y < lineCount; ++y) out << lines[y] << "\r\n";
    }
};

class FloorFiles : public ::testing::Test {
protected:
    // The labyrinth reads event flags through lab->events, so the manager must exist before any
    // floor is read; floor 21's terrain choice depends on it.
    void SetUp() override
    {
        KitTest_Reset();
        dir.MakeDirs("data");
        events = std::make_unique<CEventManager>();
        lab = std::make_unique<CLabyrinth>();
        lab->events = events.get();
    }
    // The labyrinth goes first because it holds a plain pointer into the event manager.
    void TearDown() override
    {
        lab.reset();
        events.reset();
        KitTest_Reset();
    }
    // Every cell of the three grids set to a value no file gives, so a read must overwrite it.
    void Soil()
    {
        // The grids are indexed [x][y]. A 7 left anywhere after a read shows a cell the read did
        // not touch.
        for (int x = 0; x < 128; ++x) {
            for (int y = 0; y < 128; ++y) lab->TerrainGrid[x][y] = lab->DecorationGrid[x][y] = lab->AutomapGrid[x][y] = 7;
        }
    }

    // The tests' relative "data/..." paths resolve inside this scoped game directory, which SetUp
    // gives a data folder.
    coretest::ScopedGameDir dir;
    std::unique_ptr<CEventManager> events;
    std::unique_ptr<CLabyrinth> lab;
};

TEST_F(FloorFiles, AutomapIsWrittenAsTheFullLayoutAndReadsBack)
{
    lab->AutomapGrid[0][0] = 1;
    lab->AutomapGrid[5][7] = 10;
    lab->AutomapGrid[127][127] = 20;
    lab->AutomapGrid[64][3] = 7;
    // Floor 9 gives the file name OD09.txt, with the floor number in two digits.
    lab->WriteAutomap(9);
    const std::string bytes = content_test::ReadText("data/OD09.txt");
    // 16640 = 128 lines × 130 bytes.
    ASSERT_EQ(bytes.size(), 16640u);
    for (int y = 0; y < 128; ++y) {
        // Row y starts at 130 * y, so its CR sits at column 128 and its LF at 129.
        EXPECT_EQ(bytes[130 * y + 128], '\r') << y;
        EXPECT_EQ(bytes[130 * y + 129], '\n') << y;
    }
    EXPECT_EQ(bytes[0], '#');
    // Offset 130 * 7 + 5 is row 7, column 5, so AutomapGrid[5][7] lands there: the first grid
    // index is the column. Value 1 writes '#', 10 writes '>' and 20 writes 'D'.
    EXPECT_EQ(bytes[130 * 7 + 5], '>');
    EXPECT_EQ(bytes[130 * 127 + 127], 'D');
    // 7 has no character of its own and is written as '.', the same as 0.
    EXPECT_EQ(bytes[130 * 3 + 64], '.');
    EXPECT_EQ(bytes[1], '.');

    // TD09 and MD09 do not exist, so only the automap file is read back over the 7s.
    Soil();
    lab->ReadFloorGrids(9);
    EXPECT_EQ(lab->AutomapGrid[0][0], 1);
    EXPECT_EQ(lab->AutomapGrid[5][7], 10);
    EXPECT_EQ(lab->AutomapGrid[127][127], 20);
    // Because 7 was written as '.', it comes back as 0 and does not survive the round trip.
    EXPECT_EQ(lab->AutomapGrid[64][3], 0);
    EXPECT_EQ(lab->AutomapGrid[1][0], 0);
}

TEST_F(FloorFiles, EachGridKeepsOnlyItsOwnCharacters)
{
    // Terrain row 0 holds '#' '.' 'D' 'd' ' ' '0' '1' '>' '2'; the decoration and automap files
    // hold the same row, each read by its own rule.
    const std::string row = "#.Dd 01>2";
    GridFile file;
    for (int x = 0; x < int(row.size()); ++x) file.Put(x, 0, row[x]);
    // The lone '#' at column 5, row 7 checks the axes: TerrainGrid[5][7] must be 1 and [7][5] must
    // be 0.
    file.Put(5, 7, '#');
    file.Write("data/TD04.txt");
    file.Write("data/MD04.txt");
    file.Write("data/OD04.txt");
    Soil();
    lab->ReadFloorGrids(4);
    // Only '#' → 1, '>' → 10 and 'D' → 20 count for terrain. 'd', the digits and the space all
    // read as 0.
    const int terrain[] = {1, 0, 20, 0, 0, 0, 0, 10, 0};
    const int decoration[] = {0, 0, 0, 0, 0, 0, 0, 0, 2};
    for (int x = 0; x < int(row.size()); ++x) {
        EXPECT_EQ(lab->TerrainGrid[x][0], terrain[x]) << "terrain '" << row[x] << "'";
        // The automap file is read with terrain's table, so a '#', '>' or 'D' gives the same value
        // in both grids.
        EXPECT_EQ(lab->AutomapGrid[x][0], terrain[x]) << "automap '" << row[x] << "'";
        // Decoration takes only '2' → 2 from this row. '0' and '1' read as 0 like every other
        // character.
        EXPECT_EQ(lab->DecorationGrid[x][0], decoration[x]) << "decoration '" << row[x] << "'";
    }
    EXPECT_EQ(lab->TerrainGrid[5][7], 1);
    EXPECT_EQ(lab->TerrainGrid[7][5], 0);
}

TEST_F(FloorFiles, ShortAndMissingFilesReadAsZero)
{
    GridFile passages;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) passages.Put(x, y, '#');
    }
    // 100 lines of 130 bytes make a 13000-byte terrain file.
    passages.Write("data/TD06.txt", 100);
    Soil();
    lab->ReadFloorGrids(6);  // no decoration and no automap file
    for (int y = 0; y < 128; ++y) {
        // Rows past the end of the short file read as rock (0), not as the earlier 7, so a short
        // read still clears the whole grid.
        const int expected = y < 100 ? 1 : 0;
        EXPECT_EQ(lab->TerrainGrid[0][y], expected) << y;
        EXPECT_EQ(lab->TerrainGrid[127][y], expected) << y;
    }
    int decorated = 0, known = 0;
    for (int x = 0; x < 128; ++x) {
        for (int y = 0; y < 128; ++y) {
            decorated += lab->DecorationGrid[x][y] != 0;
            known += lab->AutomapGrid[x][y] != 0;
        }
    }
    EXPECT_EQ(decorated, 0);
    EXPECT_EQ(known, 0);
}

TEST_F(FloorFiles, AGridFileThatIsThereButDamagedIsNamedOnceAndAMissingOneNotAtAll)
{
    GridFile whole;
    whole.Put(3, 3, '#');
    whole.Write("data/TD07.txt");
    // MD07 is 13000 bytes, short by its last 28 lines.
    whole.Write("data/MD07.txt", 100);  // cut short
    {
        // Full length, but one line ends in a line feed alone: every later line reads shifted.
        std::ofstream out("data/OD07.txt", std::ios::binary);
        for (int y = 0; y < 128; ++y) out << whole.lines[y] << (y == 40 ? ".\n" : "\r\n");
    }
    // The size is right, so this damage can only be found from where the line ends fall.
    ASSERT_EQ(std::filesystem::file_size("data/OD07.txt"), 16640u);
    testing::internal::CaptureStderr();
    lab->ReadFloorGrids(7);
    // Reading floor 7 again adds no second message, and floor 8, with no files at all, adds none
    // either.
    lab->ReadFloorGrids(7);
    lab->ReadFloorGrids(8);  // no files at all
    const std::string told = testing::internal::GetCapturedStderr();
    // Only the two damaged files are named, in the order decoration then automap; the sound TD07
    // is not.
    EXPECT_EQ(told,
              "duskhollow: data/MD07.txt: damaged or unreadable\n"
              "duskhollow: data/OD07.txt: damaged or unreadable\n");
    // The game goes on with what could be read.
    EXPECT_EQ(lab->TerrainGrid[3][3], 0);  // floor 8 was read last: all rock
    lab->ReadFloorGrids(7);
    // TD07 was whole, so re-reading floor 7 brings back its '#' despite the damaged companions.
    EXPECT_EQ(lab->TerrainGrid[3][3], 1);
}

TEST_F(FloorFiles, FloorTwentyOneTakesItsLaterTerrainOnceEvent4720IsDone)
{
    // TD21G is the later terrain: its 'D' reads as 20, against the 1 from TD21's '#'.
    GridFile().Put(0, 0, '#').Write("data/TD21.txt");
    GridFile().Put(0, 0, 'D').Write("data/TD21G.txt");
    GridFile().Put(1, 0, '2').Write("data/MD21.txt");
    GridFile().Put(2, 0, '>').Write("data/OD21.txt");
    struct Case {
        int flag4720;
        int terrain;
    };
    // Flag values 0 and 1 keep TD21; 2 and 3 switch to TD21G, so the switch starts at 2.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}};
    for (const Case& c : cases) {
        events->eventFlags[4720] = c.flag4720;
        Soil();
        lab->ReadFloorGrids(21);
        EXPECT_EQ(lab->TerrainGrid[0][0], c.terrain) << c.flag4720;
        // The decoration and automap files have no later variant and read the same in every case.
        EXPECT_EQ(lab->DecorationGrid[1][0], 2) << c.flag4720;
        EXPECT_EQ(lab->AutomapGrid[2][0], 10) << c.flag4720;
    }
}

TEST_F(FloorFiles, AnAutomapThatCannotBeCreatedIsSkipped)
{
    // Removing the data folder takes this file with it, so the next write has neither a folder nor
    // an old map.
    GridFile().Put(3, 3, '#').Write("data/OD02.txt");
    std::filesystem::remove_all("data");
    lab->AutomapGrid[3][3] = 1;
    lab->WriteAutomap(2);  // no data folder: nothing written, nothing else happens
    EXPECT_FALSE(std::filesystem::exists("data/OD02.txt"));
    // An old map is replaced only by a whole new one.
    dir.MakeDirs("data");
    // The old map has '#' at (3, 3). The new grid has 0 there and 20 at (4, 3), so each changed
    // byte shows the new file.
    GridFile().Put(3, 3, '#').Write("data/OD02.txt");
    lab->AutomapGrid[3][3] = 0;
    lab->AutomapGrid[4][3] = 20;
    lab->WriteAutomap(2);
    const std::string bytes = content_test::ReadText("data/OD02.txt");
    // The replacement has the full 16640 bytes, not a mix of old and new.
    ASSERT_EQ(bytes.size(), 16640u);
    EXPECT_EQ(bytes[130 * 3 + 3], '.');
    EXPECT_EQ(bytes[130 * 3 + 4], 'D');
}

TEST(LabyrinthRecord, StartsWithItsInitialValuesAndFixedPictures)
{
    KitTest_Reset();
    // Recording only around the constructor leaves the log with the constructor's own kit calls.
    KitTest_SetRecording(true);
    auto lab = std::make_unique<CLabyrinth>();
    KitTest_SetRecording(false);
    EXPECT_EQ(lab->Floor, 1);
    EXPECT_EQ(lab->PosX, 50);
    EXPECT_EQ(lab->PosY, 50);
    EXPECT_EQ(lab->EncounterFactor, 20);
    EXPECT_EQ(lab->Facing, 4);
    EXPECT_EQ(lab->FramesSinceStep, 18);
    EXPECT_EQ(lab->MapViewOffsetX, 400);
    EXPECT_EQ(lab->MapViewOffsetY, -100);
    EXPECT_EQ(lab->FloorTemperature, 500);
    EXPECT_EQ(lab->EnemyLv, 160);
    // Only the sum of the three channels is checked.
    EXPECT_EQ(lab->FloorTint[0] + lab->FloorTint[1] + lab->FloorTint[2], 3 * 255);
    // No floor pictures are loaded at construction; LoadFloor loads them.
    EXPECT_EQ(lab->pictures.BG, 0);
    EXPECT_EQ(lab->pictures.G[0], 0);

    // Only keeps the two load calls and drops every other kit call from the log.
    const std::vector<std::string> loads =
        coretest::Only(KitTest_TakeLog(), {"LoadGraph", "LoadDivGraph"});
    // In the LoadDivGraph lines the numbers are the piece count, the pieces across and down, and
    // the piece width and height: 16 = 16 × 1 and 32 = 8 × 4.
    const std::vector<std::string> expected = {
        "LoadGraph(\"img1/Dungeon/GridBase.png\", 0)",
        "LoadDivGraph(\"img1/Dungeon/WalkBase.png\", 16, 1, 16, 100, 50, 0)",
        "LoadGraph(\"img1/Dungeon/WalkShadow.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Title0.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Title1.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Title2.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Title3.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap0.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap1.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap2.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap3.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap4.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap5.png\", 0)",
        "LoadGraph(\"img1/Dungeon/MiniMap6.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Back0.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Back1.png\", 0)",
        "LoadGraph(\"img1/Dungeon/Chara.png\", 0)",
        "LoadDivGraph(\"img1/Dungeon/Pc01.png\", 32, 8, 4, 48, 64, 0)",
        "LoadGraph(\"img3/Dungeon/A_RBase.png\", 0)",
        "LoadGraph(\"img3/Dungeon/A_RRisky.png\", 0)",
        "LoadGraph(\"img3/Dungeon/A_RLucky.png\", 0)",
        "LoadGraph(\"img3/Dungeon/A_RFever.png\", 0)",
        "LoadGraph(\"img3/Dungeon/A_RMark.png\", 0)",
        "LoadGraph(\"img3/Dungeon/A_RKey.png\", 0)",
        "LoadGraph(\"img3/Dungeon/F_0.png\", 0)",
        "LoadGraph(\"img3/Dungeon/F_Risky.png\", 0)",
        "LoadGraph(\"img3/Dungeon/F_Lucky.png\", 0)",
        "LoadGraph(\"img3/Dungeon/F_Fever.png\", 0)",
    };
    EXPECT_EQ(loads, expected);
    lab.reset();
    KitTest_Reset();
}

}  // namespace
