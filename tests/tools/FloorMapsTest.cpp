// The generated floor maps, read back through the game's own reader and walked by the walking
// rules: rock, the grid's edge and every armed blocking event stop the party. Every cell the
// floor's events stand on (in every variant of their guards), every cell the party is put on
// (warp points, stairs, pits, updrafts, drops, teleporters, passages) and every field boss's
// home is reached from the floor's first arrival cell; the files have the exact layout, two runs
// write the same bytes and a player's automap is never overwritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KitTest.h"
#include "battle/EncounterRegions.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventClasses.h"
#include "events/system/EventDestinations.h"
#include "events/system/Stairs.h"
#include "labyrinth/CLabyrinth.h"
#include "tests/core/CoreTestSupport.h"
#include "tools/gen_content/FloorMaps.h"
#include "tests/tools/ContentTestHelpers.h"
#include "town/TownTables.h"

namespace {

namespace fs = std::filesystem;

struct PlacedEvent {
    int number, param, trigger, x, y;
};

// Events that may not share their cell with another event.
constexpr int kAlone[] = {1, 2, 3, 4, 7, 8, 10, 11, 12, 13, 14, 15, 16, 21};

bool Alone(int number) { return std::find(std::begin(kAlone), std::end(kAlone), number) != std::end(kAlone); }

class FloorMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        KitTest_Reset();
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
    static int Number(int floor) { return floor == kLaterFloor21 ? 21 : floor; }
    // Reads a floor's grids through the game's reader.
    void Read(int floor)
    {
        events->eventFlags[4720] = floor == kLaterFloor21 ? 2 : 0;
        lab->ReadFloorGrids(Number(floor));
    }
    // The events the game places on the floor with every guard's flag at `flag` (floor 21
    // keeps the form of `floor`).
    std::vector<PlacedEvent> Place(int floor, int flag)
    {
        for (int& f : events->eventFlags) f = flag;
        events->eventFlags[4720] = floor == kLaterFloor21 ? 2 : 0;
        events->PlaceFloorEvents(Number(floor));
        std::vector<PlacedEvent> out;
        for (CEvent* e : events->placedEvents) {
            if (e != nullptr) out.push_back({e->Number, e->Param, e->Trigger, e->CellX, e->CellY});
        }
        events->PlaceFloorEvents(0);
        return out;
    }
    bool Open(int x, int y) const { return x >= 0 && x < 128 && y >= 0 && y < 128 && lab->TerrainGrid[x][y] > 0; }
    // Every cell reached from (x0, y0) by steps onto open cells that no armed blocker holds, by
    // the jumps of `carries`, and by the winds of `crossings` once their story is done. The
    // cells of `stops` are reached but walked no further: no event need be crossed to reach another.
    struct Carry {
        int fromX, fromY, toX, toY;
    };
    // A placed wind crossing: a step that ends on it carries the party param % 1000 cells on in
    // the direction of that step, whatever lies there, and leaves it facing the same way.
    struct Crossing {
        int x, y, param;
    };
    static std::vector<Crossing> CrossingsOf(const std::vector<PlacedEvent>& placed)
    {
        std::vector<Crossing> out;
        for (const PlacedEvent& e : placed) {
            if (e.number == 21) out.push_back({e.x, e.y, e.param});
        }
        return out;
    }
    static const Crossing* CrossingAt(const std::vector<Crossing>& crossings, int x, int y)
    {
        for (const Crossing& c : crossings) {
            if (c.x == x && c.y == y) return &c;
        }
        return nullptr;
    }
    // The walk may also start from `pockets`, the cells where the party lands in a pocket walled
    // off from the rest of the floor. A step onto a crossing that does not carry the party onto
    // its partner (stepped onto sideways or from its gap) is written to `strays`.
    std::vector<std::vector<bool>> Reach(int x0, int y0, const std::vector<std::vector<bool>>& blocked,
                                         const std::vector<Carry>& carries = {},
                                         const std::vector<std::vector<bool>>* stops = nullptr,
                                         const std::vector<Cell>& pockets = {},
                                         const std::vector<Crossing>& crossings = {},
                                         std::vector<std::string>* strays = nullptr) const
    {
        std::vector<std::vector<bool>> seen(128, std::vector<bool>(128, false));
        if (!Open(x0, y0)) return seen;
        // Where the party has stood; a crossing it only stepped onto was seen but left at once.
        std::vector<std::vector<bool>> stood = seen;
        std::vector<std::pair<int, int>> open;
        auto stand = [&](int x, int y) {
            if (stood[x][y]) return;
            stood[x][y] = seen[x][y] = true;
            open.push_back({x, y});
        };
        stand(x0, y0);
        for (const Cell& c : pockets) {
            if (Open(c.x, c.y)) stand(c.x, c.y);
        }
        constexpr int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
        for (size_t i = 0; i < open.size(); ++i) {
            const auto [x, y] = open[i];
            if (stops != nullptr && (*stops)[x][y] && i > 0) continue;
            for (const Carry& c : carries) {
                if (c.fromX == x && c.fromY == y) stand(c.toX, c.toY);
            }
            for (int d = 0; d < 4; ++d) {
                const int nx = x + dx[d], ny = y + dy[d];
                if (!Open(nx, ny) || blocked[nx][ny]) continue;
                const Crossing* wind = CrossingAt(crossings, nx, ny);
                if (wind == nullptr) {
                    stand(nx, ny);
                    continue;
                }
                seen[nx][ny] = true;
                // The wind stops at the edge of the floor.
                int lx = nx, ly = ny;
                for (int n = 0; n < wind->param % 1000 && lx + dx[d] >= 0 && lx + dx[d] < 128 && ly + dy[d] >= 0 && ly + dy[d] < 128; ++n) {
                    lx += dx[d];
                    ly += dy[d];
                }
                const Crossing* landing = CrossingAt(crossings, lx, ly);
                if ((landing == nullptr || landing->param != wind->param || !Open(lx, ly)) && strays != nullptr) {
                    strays->push_back("the step from (" + std::to_string(x) + ", " + std::to_string(y) + ") onto crossing (" +
                                      std::to_string(nx) + ", " + std::to_string(ny) + ") carries the party to (" +
                                      std::to_string(lx) + ", " + std::to_string(ly) + ")" + (Open(lx, ly) ? "" : ", into rock"));
                }
                if (Open(lx, ly)) stand(lx, ly);
            }
        }
        return seen;
    }
    // The cells where the party lands in the pockets of a floor.
    static std::vector<Cell> Pockets(int floor)
    {
        std::vector<Cell> out;
        for (const FloorGate& gate : GatesOfFloor(floor)) {
            if (gate.count == 0) out.push_back(gate.exit);
        }
        return out;
    }
    coretest::ScopedGameDir dir;
    std::unique_ptr<CEventManager> events;
    std::unique_ptr<CLabyrinth> lab;
};

TEST_F(FloorMaps, EveryCellOfEveryFloorIsReachedPastItsBlockersAndOtherEvents)
{
    std::string error;
    ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
    // Where the party is put on each floor: warp points, then where the events of every floor lead.
    std::map<int, std::vector<std::pair<int, int>>> arrivals;
    for (const WarpPoint& w : kWarpPoints) arrivals[w.floor].push_back({w.x, w.y});
    std::map<int, std::vector<PlacedEvent>> placed;
    for (int floor : GeneratedFloors()) {
        if (floor == kRestFloor) continue;
        placed[floor] = Place(floor, 0);
        const std::vector<PlacedEvent> done = Place(floor, 2);
        placed[floor].insert(placed[floor].end(), done.begin(), done.end());
        for (const PlacedEvent& e : placed[floor]) {
            EventDestination to{};
            if (FindEventDestination(e.number, e.param, Number(floor), e.x, e.y, &to) && to.floor != Number(floor)) {
                arrivals[to.floor].push_back({to.x, to.y});
            }
        }
    }
    EXPECT_EQ(arrivals[22], (std::vector<std::pair<int, int>>{{60, 66}, {60, 66}}));  // floor 21's stairs up
    ASSERT_FALSE(arrivals[16].empty());
    EXPECT_TRUE(std::count(arrivals[16].begin(), arrivals[16].end(), std::make_pair(60, 65)));  // floor 17's drop

    for (int floor : GeneratedFloors()) {
        if (floor == kRestFloor) continue;
        SCOPED_TRACE("floor " + std::to_string(floor));
        Read(floor);
        const int number = Number(floor);
        std::vector<std::vector<bool>> blocked(128, std::vector<bool>(128, false));
        const std::vector<Crossing> crossings = CrossingsOf(placed[floor]);
        for (const PlacedEvent& e : placed[floor]) {
            // The classes that have landed and the generator agree on which events block.
            if (EventClassLanded(e.number)) {
                EXPECT_EQ(e.trigger == 3, EventBlocksItsCell(e.number)) << e.number;
            }
            // The blockers of the story's gates open as the story goes on (the next test holds
            // them shut).
            const bool gate = FloorZone(floor, e.x, e.y) < 0;
            if ((e.trigger == 3 || EventBlocksItsCell(e.number)) && !gate) blocked[e.x][e.y] = true;
        }
        ASSERT_FALSE(arrivals[number].empty());
        std::vector<std::vector<bool>> stops(128, std::vector<bool>(128, false));
        for (const PlacedEvent& e : placed[floor]) stops[e.x][e.y] = e.number != 21 && FloorZone(floor, e.x, e.y) >= 0;
        for (const auto& [x, y] : arrivals[number]) stops[x][y] = false;
        // A gate may stand right past a story event: the party steps on it and faces the gate.
        for (const FloorGate& gate : GatesOfFloor(floor)) stops[gate.approach.x][gate.approach.y] = false;
        std::vector<std::string> strays;
        const auto seen = Reach(arrivals[number][0].first, arrivals[number][0].second, blocked, {}, &stops, Pockets(floor), crossings, &strays);
        // Every crossing the walk steps onto carries the party onto its partner.
        for (const std::string& stray : strays) ADD_FAILURE() << stray;
        // The scene that lets the winds carry is reached, from where the floor is entered, while
        // they cannot carry.
        Cell entry = {arrivals[number][0].first, arrivals[number][0].second};
        FloorEntry(floor, &entry);
        const auto calm = Reach(entry.x, entry.y, blocked, {}, &stops, Pockets(floor));
        for (const PlacedEvent& e : placed[floor]) {
            if (e.number == 2115 || e.number == 2314) {
                EXPECT_TRUE(calm[e.x][e.y]) << "the wind scene " << e.number << " is reached only on the wind";
            }
        }
        auto reached = [&](int x, int y) { return x >= 0 && x < 128 && y >= 0 && y < 128 && seen[x][y]; };
        // A blocker is reached when the party can stand beside it and face it.
        auto faced = [&](int x, int y) { return reached(x, y - 1) || reached(x + 1, y) || reached(x, y + 1) || reached(x - 1, y); };
        for (const auto& [x, y] : arrivals[number]) EXPECT_TRUE(reached(x, y)) << "arrival (" << x << ", " << y << ")";
        // The cells the lists and tables fix on this floor: the only ground a crossing's gap may hold.
        std::vector<std::vector<bool>> fixed(128, std::vector<bool>(128, false));
        for (const auto& [x, y] : arrivals[number]) fixed[x][y] = true;
        for (const PlacedEvent& e : placed[floor]) {
            fixed[e.x][e.y] = true;
            EventDestination to{};
            if (FindEventDestination(e.number, e.param, number, e.x, e.y, &to) && to.floor == number) fixed[to.x][to.y] = true;
        }
        int hx = 0, hy = 0;
        for (int i = 0; FindFieldBossHome(number, i, &hx, &hy); ++i) EXPECT_TRUE(reached(hx, hy)) << "home " << hx << ", " << hy;
        for (const PlacedEvent& e : placed[floor]) {
            if (blocked[e.x][e.y]) {
                EXPECT_TRUE(Open(e.x, e.y) && faced(e.x, e.y)) << "blocker " << e.number << " (" << e.x << ", " << e.y << ")";
            } else {
                EXPECT_TRUE(reached(e.x, e.y)) << "event " << e.number << " (" << e.x << ", " << e.y << ")";
            }
            EventDestination to{};
            if (FindEventDestination(e.number, e.param, number, e.x, e.y, &to) && to.floor == number) {
                EXPECT_TRUE(reached(to.x, to.y)) << "where " << e.number << ":" << e.param << " leads (" << to.x << ", " << to.y << ")";
            }
            // A wind crossing faces its partner across exactly its length, and the cell behind it,
            // from which the party steps on heading for the partner, is reached.
            if (e.number == 21) {
                const int n = e.param % 1000;
                int partners = 0;
                for (const PlacedEvent& p : placed[floor]) {
                    if (p.number != 21 || p.param != e.param) continue;
                    const int dx = p.x - e.x, dy = p.y - e.y;
                    if (!((dx == 0 && std::abs(dy) == n) || (dy == 0 && std::abs(dx) == n))) continue;
                    partners++;
                    EXPECT_TRUE(reached(e.x - dx / n, e.y - dy / n)) << "behind crossing (" << e.x << ", " << e.y << ")";
                    // Between the two lies a gap the party cannot walk, but for cells fixed elsewhere.
                    for (int i = 1; i < n; ++i) {
                        const int gx = e.x + dx / n * i, gy = e.y + dy / n * i;
                        EXPECT_TRUE(!Open(gx, gy) || fixed[gx][gy]) << "ground (" << gx << ", " << gy << ") in the gap of crossing (" << e.x << ", " << e.y << ")";
                    }
                }
                EXPECT_GE(partners, 1) << "crossing (" << e.x << ", " << e.y << ") of length " << n;
            }
        }
        // Sharing: stairs, pits, updrafts, chests, checkpoints, teleporters, boulders, drops and
        // crossings stand alone on their cells (the two variants of a row are never placed together).
        for (int flag : {0, 2}) {
            const std::vector<PlacedEvent> one = Place(floor, flag);
            for (size_t i = 0; i < one.size(); ++i) {
                for (size_t j = i + 1; j < one.size(); ++j) {
                    if (one[i].x == one[j].x && one[i].y == one[j].y) {
                        EXPECT_FALSE(Alone(one[i].number) || Alone(one[j].number))
                            << one[i].number << " and " << one[j].number << " share (" << one[i].x << ", " << one[i].y << ")";
                    }
                }
            }
        }
        // A hidden passage leads through a wall.
        int count = 0;
        const PassageRow* rows = Passages(&count);
        for (int i = 0; i < count; ++i) {
            const PassageEnd& a = rows[i].opened[0];
            const PassageEnd& b = rows[i].opened[1];
            if (rows[i].floor == number && std::abs(a.x - b.x) + std::abs(a.y - b.y) == 2 && (a.x == b.x || a.y == b.y)) {
                EXPECT_FALSE(Open((a.x + b.x) / 2, (a.y + b.y) / 2)) << "passage " << rows[i].flag;
            }
        }
        // Ground to walk in each region of the encounter table.
        std::vector<char> region(128 * 128);
        for (int r = 0; r < EncounterRegionCount(number); ++r) {
            EncounterRegionCells(number, r, region.data());
            bool ground = false;
            for (int k = 0; k < 128 * 128 && !ground; ++k) ground = seen[k % 128][k / 128] && region[k];
            EXPECT_TRUE(ground) << "encounter region " << r;
        }
        // Corridors and rooms, not an open field.
        int open = 0;
        for (int k = 0; k < 128 * 128; ++k) open += Open(k % 128, k / 128);
        EXPECT_LT(open, 128 * 128 / 4);
    }
}

// Cells that the story keeps behind a seal, a gate, a boulder or a thicket until the party opens it.
struct BehindCell {
    int floor, x, y;
    const char* what;
};
constexpr BehindCell kBehind[] = {
    {1, 70, 61, "the rim of the hole, past the boulder of 46 companions"},
    {1, 70, 62, "the hole"},
    {3, 66, 36, "chest 396, past a green gate open from the start"},
    {3, 66, 40, "the special item, past a green gate open from the start"},
    {3, 46, 50, "the side scene by the switch, past a green gate open from the start"},
    {3, 79, 71, "the stairs up to floor 4, past a green gate open from the start"},
    {3, 79, 67, "chest 391 on the way to the stairs up"},
    {3, 47, 35, "chest 399, past a sealed green gate"},
    {3, 40, 56, "chest 386, past a sealed green gate"},
    {3, 55, 64, "chest 390, past a sealed green gate"},
    {4, 44, 82, "chest 493 in the west wing, past a cyan gate"},
    {4, 36, 83, "chest 492 in the west wing, past a cyan gate"},
    {4, 81, 73, "the recruit scene in the east wing, past a cyan gate"},
    {4, 57, 36, "chest 485, past the boulder of 300 battles"},
    {4, 49, 73, "the stairs down to floor 3's western side room, on a landing walled off from the floor"},
    {4, 71, 73, "the stairs down to floor 3's eastern side room, on a landing walled off from the floor"},
    {5, 70, 85, "chest 594, past the boulder of money"},
    {5, 36, 84, "chest 592, past the boulder of the harvest deity"},
    {6, 32, 32, "locked chest 686, past the boulder of the materials"},
    {6, 32, 68, "chest 690, past the boulder of the mind-reading girl"},
    {7, 22, 40, "locked chest 778, past the boulder of 24 achievements"},
    {8, 51, 49, "the second boss scene, past the five plants"},
    {8, 51, 51, "the hidden passage's inner end, past the five plants"},
    {8, 78, 20, "the second stairs up, in the annex walled off from the floor"},
    {8, 107, 42, "where an annex pad leads"},
    {9, 47, 45, "the boss scene, past the three plants"},
    {9, 47, 44, "the stairs up, past the three plants"},
    {9, 62, 44, "chest 992, past a green gate open from the start"},
    {9, 62, 41, "chest 994, past a green gate open from the start"},
    {9, 73, 59, "chest 990, past a green gate open from the start"},
    {9, 22, 73, "chest 983, past a green gate open from the start"},
    {9, 43, 37, "chest 997, past a green gate open from the start"},
    {9, 21, 40, "chest 999, past a green gate open from the start"},
    {9, 21, 44, "chest 982, past a green gate open from the start"},
    {9, 68, 38, "chest 993, past a sealed green gate"},
    {9, 35, 70, "locked chest 986, past a sealed green gate"},
    {9, 28, 65, "chest 985, past a sealed green gate"},
    {9, 112, 111, "the annex's stairs up to floor 10, in the annex walled off from the floor"},
    {9, 78, 27, "the annex's stairs down to floor 8's annex"},
    {9, 47, 94, "the optional boss, past the boulder that answers floor 8's orb"},
    {9, 37, 92, "chest 970 in the annex's deepest part, past the same boulder"},
    {10, 22, 66, "chest 1083, past the small demon's boulder"},
    {11, 105, 80, "chest 1174, past the small demon's boulder"},
    {11, 30, 94, "chest 1169, past the boulder of two shadow foes"},
    {11, 26, 99, "chest 1168, past the boulder of four shadow foes"},
    {11, 62, 104, "chest 1170, past the boulder of all twelve shadow foes"},
    {11, 53, 72, "chest 1184, past an open red gate"},
    {11, 77, 77, "chest 1186, past an open red gate"},
    {11, 74, 23, "chest 1194, past a sealed red gate"},
    {11, 76, 23, "chest 1193, past a sealed red gate"},
    {11, 49, 24, "chest 1195, past an open cyan gate"},
    {11, 68, 40, "chest 1191, past an open cyan gate"},
    {11, 30, 55, "chest 1181, past an open cyan gate"},
    {11, 68, 52, "chest 1190, past a sealed cyan gate"},
    {11, 34, 28, "chest 1199, past a sealed cyan gate"},
    {11, 28, 61, "chest 1182, past an open green gate"},
    {12, 50, 77, "the boss scene, past the two guardians' boulders"},
    {12, 50, 81, "the stairs up to floor 13, past the two guardians' boulders"},
    {12, 50, 75, "the lower checkpoint, past the two guardians' boulders"},
    {12, 40, 77, "the second stairs up, past the boulder of the two rivals"},
    {12, 25, 27, "chest 1299, past the small demon's boulder"},
    {12, 70, 21, "chest 1294, past the boulder of 60 achievements"},
    {12, 25, 56, "chest 1282, past a boulder of the divine sword"},
    {12, 75, 56, "chest 1289, past a boulder of the divine sword"},
    {12, 41, 22, "chest 1297, past a green gate open from the start"},
    {12, 50, 21, "chest 1296, past a green gate open from the start"},
    {12, 65, 36, "locked chest 1295, past a green gate open from the start"},
    {12, 79, 44, "chest 1291, past a green gate open from the start"},
    {12, 36, 67, "chest 1285, past a green gate open from the start"},
    {12, 44, 71, "chest 1286, past a sealed green gate"},
    {12, 23, 37, "chest 1281, past a sealed green gate"},
    {12, 59, 22, "the meeting with character 41, past a sealed green gate"},
    {12, 55, 56, "the sighting scene, past a sealed green gate"},
    {12, 57, 44, "a teleporter, past a sealed green gate"},
    {13, 33, 53, "the barrier's owner, past the scrolls' boulder"},
    {14, 98, 44, "the hidden boss, past the sub equipment's boulder"},
    {16, 92, 66, "the teleporter maze, past the boulder of 48 companions"},
    {16, 84, 55, "a chest of the teleporter maze"},
    {16, 92, 93, "a chest of the teleporter maze"},
    {17, 32, 83, "the stairs up to floor 18, past the two pink seals"},
    {17, 53, 66, "the rift, past the boulder of six shadows"},
    {18, 80, 34, "the rift, past the boulder of twelve shadows"},
    {19, 50, 25, "the pocket past the two boulders"},
    {19, 47, 20, "the chest in the pocket"},
    {19, 27, 25, "chest 1999, past a cyan and a green passage in a row"},
    {19, 44, 49, "chest 1996, past a cyan and a red passage in a row"},
    {19, 56, 53, "chest 1988, past a red and a cyan passage in a row"},
    {19, 50, 39, "the way to orb A, past a green and a cyan passage"},
    {19, 22, 79, "the western stairs up, past a cyan and a red passage"},
    {19, 77, 79, "the eastern stairs up, past a red, a cyan and a green passage"},
    {19, 50, 85, "the middle stairs up, past a cyan passage"},
    {19, 42, 40, "the pad far west, past a green passage"},
    {20, 60, 114, "the stairs up to floor 21, past the three seals of the divine sword"},
    {20, 60, 113, "where floor 21's stairs down arrive"},
    {20, 70, 111, "chest 2085, past the seal of money"},
    {20, 84, 102, "chest 2086, past the seal of achievements"},
    {20, 44, 98, "locked chest 2084, past the seal of 46 companions"},
    {20, 32, 111, "chest 2083, past the seal of the twelve shadows"},
    {21, 64, 86, "the pillar past the first seal"},
    {21, 64, 76, "the pillar past the second seal"},
    {21, 56, 76, "the pillar past the third seal"},
    {21, 56, 86, "the pillar past the fourth seal"},
    {47, 60, 78, "the strong boss, past the boulder of 40 fragments"},
    {47, 60, 45, "the updraft back up to the guardian's hall, in the pocket under it"},
    {47, 60, 43, "chest 4796, in the pocket under the guardian's hall"},
    {48, 60, 47, "the guardian battle, past the three thickets"},
    {49, 41, 65, "the guardian battle, past the boulder of 24 fragments"},
    {49, 66, 65, "the pit down, past the boulder of 4 fragments"},
    {49, 37, 35, "chest 4988, past a red barrier"},
    {49, 68, 46, "locked chest 4985, past a red barrier"},
    {49, 30, 85, "chest 4992, past a cyan barrier"},
    {49, 52, 53, "the find of item 906, past a cyan barrier"},
    {49, 78, 74, "chest 4995, past a cyan barrier"},
    {49, 83, 84, "the find of item 899, past a cyan barrier and a boulder"},
    {50, 51, 49, "the first shadow battle, past the seal by the landing"},
    {50, 51, 53, "the checkpoint"},
    {50, 51, 67, "the second shadow battle, past the switched gates"},
    {50, 51, 71, "the pit down, past the switched gates"},
    {50, 34, 47, "the guardian battle, past the fragments' boulder"},
};

// Cells that no boulder, gate or thicket may hold back: the way on from them, or the fragments a
// boulder counts, lies nowhere else.
constexpr BehindCell kInTheOpen[] = {
    {47, 60, 68, "the battle at the great hole, which opens the later floor 21"},
    {47, 60, 70, "the great hole, where the endless corridor opens"},
    {47, 61, 70, "the pit beside the great hole"},
    {47, 56, 67, "the shadow battle that gives 2 fragments"},
    {47, 64, 67, "the shadow battle that gives 3 fragments"},
};

// Cells behind a gate where the party is put from elsewhere: each is reached from beyond the gate.
constexpr BehindCell kArrivalsBehind[] = {
    {1, 70, 61, "the updraft from floor 50 onto the rim"},
    {3, 78, 71, "the stairs down from floor 4, past the green gate open from the start"},
    {4, 48, 73, "the stairs up from floor 3's western side room, onto a landing before a cyan gate"},
    {4, 72, 73, "the stairs up from floor 3's eastern side room, onto a landing before a cyan gate"},
    {8, 78, 21, "the stairs down from floor 9's annex into floor 8's"},
    {8, 80, 22, "the town's warp to floor 8's annex, used first from inside it"},
    {9, 79, 27, "the second stairs up from floor 8's annex"},
    {9, 111, 111, "the stairs down from floor 10 into floor 9's annex"},
    {9, 111, 110, "the town's warp to floor 9's annex, used first from inside it"},
    {9, 43, 94, "the town's warp to the annex's deepest part, used first from behind its boulder"},
    {9, 47, 43, "the stairs down from floor 10"},
    {12, 50, 80, "the stairs down from floor 13"},
    {12, 41, 77, "the second stairs down from floor 13"},
    {12, 50, 75, "the town's warp to the lower checkpoint, used first from behind the boulders"},
    {17, 32, 82, "the stairs down from floor 18"},
    {19, 22, 78, "the stairs down from floor 20 to the western stairs up"},
    {19, 77, 78, "the stairs down from floor 20 to the eastern stairs up"},
    {19, 50, 84, "the stairs down from floor 20 to the middle stairs up"},
    {20, 60, 113, "the stairs down from floor 21"},
    {47, 60, 46, "the pit from the guardian's hall of floor 48 into the pocket"},
    {47, 56, 43, "a pit from the guardian's hall of floor 48 into the pocket"},
    {47, 55, 46, "a pit from the guardian's hall of floor 48 into the pocket"},
    {48, 60, 47, "the updraft from floor 47 into the guardian's hall"},
    {48, 56, 43, "an updraft from floor 47"},
    {48, 56, 47, "an updraft from floor 47"},
    {49, 66, 64, "the updraft from floor 48 beside the pit"},
    {49, 83, 78, "the town's warp to the south-east checkpoint, used first from behind its barrier and boulder"},
    {50, 51, 53, "the town's warp to the checkpoint, used first from behind the seal"},
    {50, 39, 63, "an updraft from floor 49"},
    {50, 43, 86, "an updraft from floor 49"},
    {50, 80, 48, "an updraft from floor 49"},
    {50, 51, 72, "an updraft from floor 49"},
};

// On a floor with gates, a walk from where the floor is entered, with every blocking event
// shut and every teleporter and hidden passage working, reaches nothing behind a gate; with the gates' own
// blockers open it reaches every event and every cell where the party is put.
TEST_F(FloorMaps, GatesHoldBackWhatLiesBehindThem)
{
    std::string error;
    ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
    int gated = 0;
    for (int floor : GeneratedFloors()) {
        Cell entry{};
        if (!FloorEntry(floor, &entry)) continue;
        gated++;
        SCOPED_TRACE("floor " + std::to_string(floor));
        Read(floor);
        const int number = Number(floor);
        std::vector<PlacedEvent> placed = Place(floor, 0);
        const std::vector<PlacedEvent> done = Place(floor, 2);
        placed.insert(placed.end(), done.begin(), done.end());
        std::vector<std::vector<bool>> shut(128, std::vector<bool>(128, false)), open = shut;
        // An opened passage exists only once its hidden end has been found, so it leads nowhere the
        // hidden end does not lead first: the walk around the gates takes teleporters and hidden ends.
        std::vector<Carry> carries, opened;
        for (const PlacedEvent& e : placed) {
            if (e.trigger == 3 || EventBlocksItsCell(e.number)) {
                shut[e.x][e.y] = true;
                open[e.x][e.y] = FloorZone(floor, e.x, e.y) >= 0;
            }
            EventDestination to{};
            const bool carriesParty = e.number == 12 || e.number == 5 || e.number == 6;  // teleporters and passages
            if (carriesParty && FindEventDestination(e.number, e.param, number, e.x, e.y, &to) && to.floor == number) {
                (e.number == 6 ? opened : carries).push_back({e.x, e.y, to.x, to.y});
            }
        }
        const std::vector<Crossing> crossings = CrossingsOf(placed);
        const std::vector<FloorGate> gates = GatesOfFloor(floor);
        ASSERT_FALSE(gates.empty());
        for (const FloorGate& gate : gates) {
            for (int b = 0; b < gate.count; ++b) {
                EXPECT_TRUE(shut[gate.blockers[b].x][gate.blockers[b].y]) << "no blocker on (" << gate.blockers[b].x << ", " << gate.blockers[b].y << ")";
            }
        }
        const auto before = Reach(entry.x, entry.y, shut, carries, nullptr, {}, crossings);
        carries.insert(carries.end(), opened.begin(), opened.end());
        const auto after = Reach(entry.x, entry.y, open, carries, nullptr, Pockets(floor), crossings);
        auto check = [&](int x, int y, const std::string& what) {
            if (FloorZone(floor, x, y) > 0) {
                EXPECT_FALSE(before[x][y]) << what << " (" << x << ", " << y << ") is reached around the gates";
            }
            const bool faced = open[x][y] && ((y > 0 && after[x][y - 1]) || (x < 127 && after[x + 1][y]) || (y < 127 && after[x][y + 1]) || (x > 0 && after[x - 1][y]));
            EXPECT_TRUE(after[x][y] || faced) << what << " (" << x << ", " << y << ") is not reached through the gates";
        };
        for (const FloorGate& gate : gates) check(gate.exit.x, gate.exit.y, "the way past a gate");
        for (const PlacedEvent& e : placed) check(e.x, e.y, "event " + std::to_string(e.number));
        for (const Cell& c : NeedsOfFloor(floor).arrivals) {
            check(c.x, c.y, "an arrival cell");
            // Only the ways the party comes back by from beyond a gate may land behind it.
            const bool known = std::any_of(std::begin(kArrivalsBehind), std::end(kArrivalsBehind), [&](const BehindCell& b) {
                return b.floor == number && b.x == c.x && b.y == c.y;
            });
            EXPECT_TRUE(FloorZone(floor, c.x, c.y) <= 0 || known) << "the party lands behind a gate at (" << c.x << ", " << c.y << ")";
        }
        for (const BehindCell& b : kBehind) {
            if (b.floor != number) continue;
            EXPECT_GT(FloorZone(floor, b.x, b.y), 0) << b.what;
            EXPECT_FALSE(before[b.x][b.y]) << b.what;
            EXPECT_TRUE(after[b.x][b.y]) << b.what;
        }
        for (const BehindCell& b : kInTheOpen) {
            if (b.floor != number) continue;
            EXPECT_EQ(FloorZone(floor, b.x, b.y), 0) << b.what;
            EXPECT_TRUE(before[b.x][b.y]) << b.what << " is held back";
        }
    }
    EXPECT_GE(gated, 1);
}

// A walk over every floor at once: steps onto open cells that no armed blocker holds, and every
// way an event carries the party on (stairs, pits, updrafts, drops, teleporters, hidden passages
// and crossings), but not the town's warp points. With the gates of `floor` shut and every other
// floor's gates open, nothing behind a gate of `floor` may be reached from where it is entered:
// a way round through other floors would bypass it. With every gate open, each pocket is reached.
TEST_F(FloorMaps, NoWayThroughOtherFloorsLeadsBehindAGate)
{
    struct Level {
        int floor = 0;
        std::vector<std::string> rows;
        std::vector<char> blocker, gate;  // by y * 128 + x: a blocking event, a gate's own blocker
        std::map<int, std::vector<Carry>> carries;  // by the cell left; the floor led to in the thousands of toY
    };
    // Floor 21 in its later form, which holds every event of the earlier one.
    std::vector<Level> levels(51);
    for (int floor : GeneratedFloors()) {
        if (floor == kRestFloor || floor == 21) continue;
        const int number = Number(floor);
        Level& level = levels[number];
        level.floor = floor;
        level.rows = MakeFloorTerrain(floor);
        level.blocker.assign(128 * 128, 0);
        level.gate.assign(128 * 128, 0);
        std::vector<PlacedEvent> placed = Place(floor, 0);
        const std::vector<PlacedEvent> done = Place(floor, 2);
        placed.insert(placed.end(), done.begin(), done.end());
        for (const PlacedEvent& e : placed) {
            if (e.trigger == 3 || EventBlocksItsCell(e.number)) (FloorZone(floor, e.x, e.y) < 0 ? level.gate : level.blocker)[e.y * 128 + e.x] = 1;
            EventDestination to{};
            // An opened passage leads nowhere its hidden end does not lead first.
            if (e.number != 6 && FindEventDestination(e.number, e.param, number, e.x, e.y, &to)) {
                level.carries[e.y * 128 + e.x].push_back({e.x, e.y, to.x, to.y + 1000 * to.floor});
            }
            for (const PlacedEvent& p : placed) {
                const int n = e.param % 1000, dx = p.x - e.x, dy = p.y - e.y;
                if (e.number != 21 || p.number != 21 || p.param != e.param || n <= 0) continue;
                if ((dx == 0 && std::abs(dy) == n) || (dy == 0 && std::abs(dx) == n)) {
                    level.carries[(e.y - dy / n) * 128 + e.x - dx / n].push_back({e.x - dx / n, e.y - dy / n, p.x, p.y + 1000 * number});
                }
            }
        }
    }
    auto walk = [&](int startFloor, Cell start, int shutFloor) {
        std::vector<std::vector<char>> seen(levels.size());
        for (size_t number = 0; number < levels.size(); ++number) seen[number].assign(levels[number].rows.empty() ? 0 : 128 * 128, 0);
        struct Step {
            int floor, x, y;
        };
        std::vector<Step> open = {{startFloor, start.x, start.y}};
        seen[startFloor][start.y * 128 + start.x] = 1;
        auto visit = [&](int floor, int x, int y) {
            if (floor < 0 || floor >= int(levels.size()) || levels[floor].rows.empty() || x < 0 || x >= 128 || y < 0 || y >= 128) return;
            const Level& level = levels[floor];
            const int k = y * 128 + x;
            if (seen[floor][k] || level.rows[y][x] != '#' || level.blocker[k]) return;
            if (floor == shutFloor && level.gate[k]) return;
            seen[floor][k] = 1;
            open.push_back({floor, x, y});
        };
        for (size_t i = 0; i < open.size(); ++i) {
            const Step at = open[i];
            const auto& carries = levels[at.floor].carries;
            const auto from = carries.find(at.y * 128 + at.x);
            for (size_t c = 0; from != carries.end() && c < from->second.size(); ++c) {
                visit(from->second[c].toY / 1000, from->second[c].toX, from->second[c].toY % 1000);
            }
            visit(at.floor, at.x, at.y - 1);
            visit(at.floor, at.x + 1, at.y);
            visit(at.floor, at.x, at.y + 1);
            visit(at.floor, at.x - 1, at.y);
        }
        return seen;
    };
    for (int number = 0; number < int(levels.size()); ++number) {
        const Level& level = levels[number];
        Cell entry{};
        if (level.rows.empty() || !FloorEntry(level.floor, &entry)) continue;
        SCOPED_TRACE("floor " + std::to_string(number));
        const std::vector<FloorGate> gates = GatesOfFloor(level.floor);
        auto around = walk(number, entry, number);
        // A pocket is walled off from its floor, not held back by one of its gates: the party
        // comes into it from other floors.
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const int zone = FloorZone(level.floor, x, y);
                if (around[number][y * 128 + x] && zone > 0 && gates[zone - 1].count > 0) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") behind a gate is reached through other floors";
                    x = y = 128;
                }
            }
        }
        auto through = walk(number, entry, 0);
        for (const Cell& c : Pockets(level.floor)) EXPECT_TRUE(through[number][c.y * 128 + c.x]) << "pocket (" << c.x << ", " << c.y << ")";
    }
}

// A pit and the updraft that brings the party back stand each one step behind the cell where the
// other puts the party, which arrives facing away from it (floor 1's hole and floors 47..50).
TEST_F(FloorMaps, PitsAndUpdraftsStandBehindWhereTheirWayBackArrives)
{
    auto step = [](int facing, int& dx, int& dy) {
        dx = facing == 2 ? 1 : facing == 8 ? -1 : 0;
        dy = facing == 1 ? -1 : facing == 4 ? 1 : 0;
    };
    int pairs = 0;
    for (int floor : GeneratedFloors()) {
        if (floor == kRestFloor) continue;
        for (const PlacedEvent& e : Place(floor, 2)) {
            if (e.number != 15 && e.number != 16) continue;
            const StairRow* row = e.number == 15 ? FindPitDestination(e.param) : FindUpdraftDestination(e.param);
            if (row == nullptr) continue;  // the last pit leads to the ending
            SCOPED_TRACE(std::to_string(e.number) + ":" + std::to_string(e.param) + " on floor " + std::to_string(floor));
            int dx = 0, dy = 0;
            step(row->facing, dx, dy);
            bool found = false;
            for (const PlacedEvent& back : Place(row->floor, 2)) {
                if (back.number != 31 - e.number || back.x != row->x - dx || back.y != row->y - dy) continue;
                const StairRow* home = back.number == 15 ? FindPitDestination(back.param) : FindUpdraftDestination(back.param);
                ASSERT_NE(home, nullptr);
                int hx = 0, hy = 0;
                step(home->facing, hx, hy);
                EXPECT_EQ(home->floor, Number(floor));
                EXPECT_EQ(home->x - hx, e.x);
                EXPECT_EQ(home->y - hy, e.y);
                found = true;
            }
            EXPECT_TRUE(found) << "nothing leads back from (" << row->x - dx << ", " << row->y - dy << ") on floor " << row->floor;
            pairs += found;
        }
    }
    EXPECT_EQ(pairs, 2 + 2 * 4 + 2 * 1 + 2 * 11);  // the hole, 50..49, 49..48, 48..47
}

// Stairs stand one step behind where stairs back from the floor they lead to put the party
// (floors 13 to 21; floor 21's stairs up lead to floor 22, which has none; the stairs that keep
// the party's facing stand beside their landing).
TEST_F(FloorMaps, StairsStandBehindWhereTheStairsBackArrive)
{
    std::map<int, std::vector<PlacedEvent>> placed;
    for (int floor : GeneratedFloors()) {
        if (floor != kRestFloor) placed[Number(floor)] = Place(floor, 2);
    }
    for (int floor : {13, 14, 15, 16, 17, 18, 19, 20, 21, kLaterFloor21}) {
        for (const PlacedEvent& e : Place(floor, 2)) {
            if (e.number != 1 && e.number != 2) continue;
            const StairRow* row = FindStairDestination(e.number == 1, e.param);
            ASSERT_NE(row, nullptr);
            if (row->floor == 22) continue;
            SCOPED_TRACE(std::to_string(e.number) + ":" + std::to_string(e.param) + " on floor " + std::to_string(floor));
            bool found = false;
            for (const PlacedEvent& back : placed[row->floor]) {
                if (back.number != 3 - e.number) continue;
                const StairRow* home = FindStairDestination(back.number == 1, back.param);
                if (home == nullptr || home->floor != Number(floor)) continue;
                const int dx = home->facing == 2 ? 1 : home->facing == 8 ? -1 : 0;
                const int dy = home->facing == 1 ? -1 : home->facing == 4 ? 1 : 0;
                // Stairs that keep the party's facing stand beside where they put it.
                const bool kept = dx == 0 && dy == 0 && std::abs(home->x - e.x) + std::abs(home->y - e.y) == 1;
                found = found || kept || (home->x - dx == e.x && home->y - dy == e.y);
            }
            EXPECT_TRUE(found) << "no stairs back put the party one step in front of (" << e.x << ", " << e.y << ")";
        }
    }
}

// Stairs stand one step behind the cell where the stairs that lead back put the party, which
// arrives facing away from them, on the floors from 1 to 12.
TEST_F(FloorMaps, StairsStandBehindWhereTheirWayBackArrives)
{
    auto step = [](int facing, int& dx, int& dy) {
        dx = facing == 2 ? 1 : facing == 8 ? -1 : 0;
        dy = facing == 1 ? -1 : facing == 4 ? 1 : 0;
    };
    for (int floor = 1; floor <= 12; ++floor) {
        for (const PlacedEvent& e : Place(floor, 2)) {
            if (e.number != 1 && e.number != 2) continue;
            const StairRow* row = FindStairDestination(e.number == 1, e.param);
            ASSERT_NE(row, nullptr) << e.param;
            if (row->floor > 12) continue;
            SCOPED_TRACE(std::to_string(e.number) + ":" + std::to_string(e.param) + " on floor " + std::to_string(floor));
            int dx = 0, dy = 0;
            step(row->facing, dx, dy);
            int back = 0;
            for (const PlacedEvent& b : Place(row->floor, 2)) {
                if (b.number != 3 - e.number || b.x != row->x - dx || b.y != row->y - dy) continue;
                const StairRow* home = FindStairDestination(b.number == 1, b.param);
                ASSERT_NE(home, nullptr);
                EXPECT_EQ(home->floor, floor);
                back = b.param;
            }
            EXPECT_NE(back, 0) << "nothing leads back from (" << row->x - dx << ", " << row->y - dy << ") on floor " << row->floor;
        }
    }
}

// The rest floor's fixed cells, the arrival first, are joined; a floor without files stays rock.
TEST_F(FloorMaps, RestFloorCellsAreJoinedAndFloorsWithoutFilesAreRock)
{
    const std::vector<std::string> rest = MakeFloorTerrain(kRestFloor);
    std::vector<std::vector<bool>> none(128, std::vector<bool>(128, false));
    lab->ReadFloorGrids(30);
    EXPECT_EQ(lab->TerrainGrid[60][66], 0);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) lab->TerrainGrid[x][y] = rest[y][x] == '#' ? 1 : 0;
    }
    const auto seen = Reach(60, 67, none);
    for (auto [x, y] : {std::pair{60, 53}, {60, 55}, {60, 60}, {58, 58}, {58, 62}, {62, 58}, {62, 62}}) {
        EXPECT_TRUE(seen[x][y]) << x << ", " << y;
    }
}

// Every floor meets all its needs: nothing is left unreached, and no two fixed cells collide.
TEST_F(FloorMaps, EveryNeedIsMet)
{
    for (int floor : GeneratedFloors()) {
        std::vector<std::string> unmet;
        MakeFloorTerrain(floor, &unmet);
        for (const std::string& line : unmet) ADD_FAILURE() << "floor " << floor << ": " << line;
        for (const std::string& line : NeedsOfFloor(floor).conflicts) ADD_FAILURE() << "floor " << floor << ": " << line;
    }
}

TEST_F(FloorMaps, FilesHaveTheLayoutAndRunsAreIdenticalAndQuick)
{
    std::string error;
    ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
    const std::string first = content_test::ReadText("data/TD05.txt");
    ASSERT_EQ(first.size(), 16640u);
    for (int y = 0; y < 128; ++y) {
        EXPECT_EQ(first[y * 130 + 128], '\r');
        EXPECT_EQ(first[y * 130 + 129], '\n');
    }
    EXPECT_EQ(content_test::ReadText("data/MD05.txt").size(), 16640u);
    EXPECT_EQ(content_test::ReadText("data/TD21G.txt").size(), 16640u);
    EXPECT_EQ(content_test::ReadText("data/OD99.txt").size(), 16640u);
    EXPECT_EQ(content_test::ReadText("data/OD50.txt"), content_test::ReadText("data/OD99.txt"));

    // A player's automap survives a second run; the rest is written again byte for byte.
    std::ofstream("data/OD05.txt", std::ios::binary) << "mine";
    const std::clock_t start = std::clock();
    fs::create_directories("again");
    ASSERT_TRUE(WriteFloorMaps("again", error)) << error;
    // One run under the sanitizers; an optimised run of all floors takes a fraction of this.
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 6.0);
    ASSERT_TRUE(WriteFloorMaps(".", error)) << error;
    EXPECT_EQ(content_test::ReadText("data/OD05.txt"), "mine");
    for (int floor : GeneratedFloors()) {
        char name[16];
        std::snprintf(name, sizeof name, floor == kLaterFloor21 ? "TD21G.txt" : "TD%02d.txt", floor);
        EXPECT_EQ(content_test::ReadText(fs::path("data") / name), content_test::ReadText(fs::path("again/data") / name)) << name;
    }
}

// Floors 1 and 5 and some gated floors drawn cell by cell for a person to look at: rock dark,
// walkable light (tinted behind a gate), event cells red, blockers blue, arrival cells green.
TEST_F(FloorMaps, RendersFloorsOneAndFiveAndGatedFloors)
{
    const fs::path shots = "/work/shots/floormaps";
    std::error_code ec;
    fs::create_directories(shots, ec);
    if (ec) GTEST_SKIP() << "no shots folder";
    for (int floor : {1, 5, 9, 16, 17, 18, 19, 20, 21, kLaterFloor21, 47, 48, 49, 50}) {
        const std::vector<std::string> rows = MakeFloorTerrain(floor);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) lab->TerrainGrid[x][y] = rows[y][x] == '#' ? 1 : 0;
        }
        constexpr int kScale = 4;
        const int picture = KitTest_MakePicture(128 * kScale, 128 * kScale, 0xFF202020);
        const FloorNeeds needs = NeedsOfFloor(floor);
        auto paint = [&](Cell c, uint32_t argb) {
            for (int i = 0; i < kScale; ++i) {
                for (int j = 0; j < kScale; ++j) KitTest_SetPixel(picture, c.x * kScale + i, c.y * kScale + j, argb);
            }
        };
        for (int x = 0; x < 128; ++x) {
            for (int y = 0; y < 128; ++y) {
                if (lab->TerrainGrid[x][y] > 0) paint({x, y}, FloorZone(floor, x, y) > 0 ? 0xFFA8C8E0 : 0xFFC8C0A8);
            }
        }
        for (const Cell& c : needs.cells) paint(c, 0xFFD03020);
        for (const Cell& c : needs.blockers) paint(c, 0xFF3060E0);
        for (const Cell& c : needs.arrivals) paint(c, 0xFF20C040);
        const std::string path = (shots / ("floor" + std::to_string(floor) + ".png")).string();
        EXPECT_EQ(KitTest_SavePng(picture, path.c_str()), 0);
    }
}

}  // namespace
