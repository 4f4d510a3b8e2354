// The generated floor maps, read back through the game's own reader: every cell a floor must
// offer is walkable and reached from the floor's arrival cell, the files have the exact layout,
// two runs write the same bytes and a player's automap is never overwritten.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <queue>
#include <string>

#include "KitTest.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/core/CoreTestSupport.h"
#include "tools/gen_content/FloorMaps.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FloorMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
        std::string error;
        ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
        events = std::make_unique<CEventManager>();
        lab = std::make_unique<CLabyrinth>();
        lab->events = events.get();
    }
    void TearDown() override
    {
        lab.reset();
        events.reset();
        KitTest_Reset();
    }
    // Reads a floor (210: floor 21's later form) through the game's reader.
    void Read(int floor)
    {
        events->eventFlags[4720] = floor == 210 ? 2 : 0;
        lab->ReadFloorGrids(floor == 210 ? 21 : floor);
    }
    // Every cell reached from (x, y) by steps between passable neighbours.
    std::vector<std::vector<bool>> Reach(int x0, int y0) const
    {
        std::vector<std::vector<bool>> seen(128, std::vector<bool>(128, false));
        std::queue<std::pair<int, int>> open;
        if (lab->TerrainGrid[x0][y0] <= 0) return seen;
        seen[x0][y0] = true;
        open.push({x0, y0});
        constexpr int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            for (int d = 0; d < 4; ++d) {
                const int nx = x + dx[d], ny = y + dy[d];
                if (nx < 0 || nx > 127 || ny < 0 || ny > 127 || seen[nx][ny] || lab->TerrainGrid[nx][ny] <= 0) continue;
                seen[nx][ny] = true;
                open.push({nx, ny});
            }
        }
        return seen;
    }
    coretest::ScopedGameDir dir;
    std::unique_ptr<CEventManager> events;
    std::unique_ptr<CLabyrinth> lab;
};

TEST_F(FloorMaps, EveryRequiredCellIsWalkableAndReachedFromTheArrival)
{
    for (int floor : GeneratedFloors()) {
        Read(floor);
        const FloorMapCells need = RequiredFloorCells(floor);
        ASSERT_FALSE(need.cells.empty()) << "floor " << floor;
        const auto seen = Reach(need.cells[0].x, need.cells[0].y);
        for (const Cell& c : need.cells) {
            EXPECT_TRUE(seen[c.x][c.y]) << "floor " << floor << " (" << c.x << ", " << c.y << ")";
        }
        // Corridors and rooms, not an open field.
        int open = 0;
        for (int x = 0; x < 128; ++x) {
            for (int y = 0; y < 128; ++y) open += lab->TerrainGrid[x][y] > 0;
        }
        EXPECT_LT(open, 128 * 128 / 4) << "floor " << floor;
    }
}

// The cells the stairs, the start and the rest floor fix are among those joined.
TEST_F(FloorMaps, FixedArrivalCellsAreOpen)
{
    struct Case {
        int floor, x, y;
    };
    const Case cases[] = {{1, 65, 65}, {1, 71, 65}, {2, 84, 60}, {2, 74, 54}, {5, 60, 67}, {21, 60, 109},
                          {22, 60, 66}, {99, 60, 67}, {99, 60, 53}, {99, 62, 62}, {210, 60, 83}};
    for (const Case& c : cases) {
        Read(c.floor);
        EXPECT_GT(lab->TerrainGrid[c.x][c.y], 0) << c.floor << " (" << c.x << ", " << c.y << ")";
    }
    // Floor 1's stairs up (code 100) stand a straight walk east of the start.
    Read(1);
    const Cell* stairs = FindFloorSpot(1, 1);
    ASSERT_NE(stairs, nullptr);
    EXPECT_EQ(stairs->y, 65);
    for (int x = 65; x <= stairs->x; ++x) EXPECT_GT(lab->TerrainGrid[x][65], 0) << x;
    // A floor without files stays rock.
    Read(30);
    EXPECT_EQ(lab->TerrainGrid[60][66], 0);
}

TEST_F(FloorMaps, FilesHaveTheLayoutAndRunsAreIdenticalAndQuick)
{
    const std::string first = ReadAll("data/TD05.txt");
    ASSERT_EQ(first.size(), 16640u);
    for (int y = 0; y < 128; ++y) {
        EXPECT_EQ(first[y * 130 + 128], '\r');
        EXPECT_EQ(first[y * 130 + 129], '\n');
    }
    EXPECT_EQ(ReadAll("data/MD05.txt").size(), 16640u);
    EXPECT_EQ(ReadAll("data/TD21G.txt").size(), 16640u);
    EXPECT_EQ(ReadAll("data/OD99.txt").size(), 16640u);
    EXPECT_EQ(ReadAll("data/OD50.txt"), ReadAll("data/OD99.txt"));

    // A player's automap survives a second run; the rest is written again byte for byte.
    std::ofstream("data/OD05.txt", std::ios::binary) << "mine";
    const std::clock_t start = std::clock();
    fs::create_directories("again");
    std::string error;
    ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
    ASSERT_TRUE(WriteFloorMaps("again", error)) << error;
    // Two runs under the sanitizers; an optimised run of all floors takes a fraction of this.
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 6.0);
    EXPECT_EQ(ReadAll("data/OD05.txt"), "mine");
    for (const char* name : {"TD01.txt", "TD05.txt", "TD13.txt", "TD21G.txt", "TD47.txt", "TD99.txt", "MD99.txt"}) {
        EXPECT_EQ(ReadAll(fs::path("data") / name), ReadAll(fs::path("again/data") / name)) << name;
    }
}

// Floors 1 and 5 drawn cell by cell (rock dark, walkable light, required cells red, the arrival
// green) for a person to look at.
TEST_F(FloorMaps, RendersFloorsOneAndFive)
{
    const fs::path shots = "/work/shots/maps";
    std::error_code ec;
    fs::create_directories(shots, ec);
    if (ec) GTEST_SKIP() << "no shots folder";
    for (int floor : {1, 5}) {
        Read(floor);
        constexpr int kScale = 4;
        const int picture = KitTest_MakePicture(128 * kScale, 128 * kScale, 0xFF202020);
        const FloorMapCells need = RequiredFloorCells(floor);
        auto paint = [&](int x, int y, uint32_t argb) {
            for (int i = 0; i < kScale; ++i) {
                for (int j = 0; j < kScale; ++j) KitTest_SetPixel(picture, x * kScale + i, y * kScale + j, argb);
            }
        };
        for (int x = 0; x < 128; ++x) {
            for (int y = 0; y < 128; ++y) {
                if (lab->TerrainGrid[x][y] > 0) paint(x, y, 0xFFC8C0A8);
            }
        }
        for (const Cell& c : need.cells) paint(c.x, c.y, 0xFFD03020);
        paint(need.cells[0].x, need.cells[0].y, 0xFF20C040);
        const std::string path = (shots / ("floor" + std::to_string(floor) + ".png")).string();
        EXPECT_EQ(KitTest_SavePng(picture, path.c_str()), 0);
    }
}

}  // namespace
