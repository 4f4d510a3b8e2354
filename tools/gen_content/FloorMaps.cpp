// The floor maps. Every cell a floor must offer (its arrival cells, the cells of its placed
// events in every variant, where its stairs, pits, teleporters, passages and drops put the
// party, its field bosses' homes and ground in every encounter region) is joined into one
// network of corridors grown from the floor's first arrival cell, with small rooms where the
// party arrives. Corridors never run through a cell that an event blocks (such an event stands
// at the end of its own corridor, reached by facing it), through the wall a hidden passage
// leads through, or over the chasm between two wind crossings. The same input gives the same
// bytes on every run.
#include "FloorMaps.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "battle/EncounterRegions.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/system/EventDestinations.h"
#include "labyrinth/CLabyrinth.h"
#include "town/TownTables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 128;
constexpr int kCells = kSize * kSize;
constexpr int kDone = 2;
constexpr int kCrossingEvent = 21;

// Event numbers that block their cell while armed. The classes that have landed say so
// themselves (the floor maps' test holds the two together); this list also speaks for those
// still to come: boulders and push blocks, the plant blockers, switches, gates and barriers
// of the floors' mechanisms, and the story's own blockers.
constexpr int kBlockingEvents[] = {
    13,   23,   114,  322,  323,  324,  326,  424,  425,  426,  517,  819,  820,  821,  822,  823,  824,
    825,  917,  919,  925,  929,  930,  931,  1115, 1116, 1117, 1119, 1120, 1121, 1123, 1124, 1125, 1130,
    1140, 1142, 1144, 1316, 1350, 1352, 1416, 1417, 1611, 1910, 1911, 1912, 1913, 1915, 1916, 1917, 1919,
    1920, 1921, 4822, 4823, 4824, 4916, 4917, 4919, 4920, 5013, 5014, 5019, 5020,
};

// The rest floor's fixed cells: the arrival first, then the pit, the boss, the exchange counter
// and the four buff lights.
constexpr Cell kRestFloorCells[] = {{60, 67}, {60, 53}, {60, 55}, {60, 60}, {58, 58}, {58, 62}, {62, 58}, {62, 62}};

bool Inside(int x, int y) { return x >= 1 && x < kSize - 1 && y >= 1 && y < kSize - 1; }
int Key(Cell c) { return c.y * kSize + c.x; }
Cell CellOfKey(int k) { return {k % kSize, k / kSize}; }

void AddCell(std::vector<Cell>& cells, Cell c)
{
    if (!Inside(c.x, c.y)) return;
    for (const Cell& have : cells) {
        if (have.x == c.x && have.y == c.y) return;
    }
    cells.push_back(c);
}

bool HasCell(const std::vector<Cell>& cells, Cell c)
{
    for (const Cell& have : cells) {
        if (have.x == c.x && have.y == c.y) return true;
    }
    return false;
}

int FloorNumber(int floor) { return floor == kLaterFloor21 ? 21 : floor; }

// One placed event as the game's own placement creates it.
struct Placed {
    int number;
    int param;
    int trigger;
    Cell cell;
};

// Every event a floor (210: floor 21's later form) places, in both the state of a fresh game
// (every guard's flag 0) and with every guard's flag done (chests emptied, passages opened,
// checkpoints used, floor 1's hole opened); floor 21 keeps its form in both.
std::vector<Placed> PlaceEvents(int floor)
{
    std::vector<Placed> out;
    if (floor == kRestFloor) return out;
    auto events = std::make_unique<CEventManager>();
    for (int variant = 0; variant < 2; ++variant) {
        for (int& f : events->eventFlags) f = variant == 0 ? 0 : kDone;
        if (FloorNumber(floor) == 21) events->eventFlags[4720] = floor == kLaterFloor21 ? kDone : 0;
        events->PlaceFloorEvents(FloorNumber(floor));
        for (CEvent* e : events->placedEvents) {
            if (e != nullptr) out.push_back({e->Number, e->Param, e->Trigger, {e->CellX, e->CellY}});
        }
    }
    events->PlaceFloorEvents(0);  // deletes them
    return out;
}

// The placements of each floor, made once.
const std::vector<Placed>& PlacedEvents(int floor)
{
    static std::vector<std::vector<Placed>> byFloor(kLaterFloor21 + 1);
    static std::vector<char> made(kLaterFloor21 + 1, 0);
    if (!made[floor]) {
        byFloor[floor] = PlaceEvents(floor);
        made[floor] = 1;
    }
    return byFloor[floor];
}

// Where the party arrives on each floor number from the events of every floor and from the
// town's warp points, in a fixed order: warp points first, then the floors' exits.
const std::vector<std::vector<Cell>>& ArrivalsByFloor()
{
    static const std::vector<std::vector<Cell>> arrivals = [] {
        std::vector<std::vector<Cell>> by(kRestFloor + 1);
        for (const WarpPoint& w : kWarpPoints) {
            if (w.floor >= 0 && w.floor <= kRestFloor) AddCell(by[w.floor], {w.x, w.y});
        }
        for (int floor : GeneratedFloors()) {
            for (const Placed& p : PlacedEvents(floor)) {
                EventDestination to{};
                if (!FindEventDestination(p.number, p.param, FloorNumber(floor), p.cell.x, p.cell.y, &to)) continue;
                if (to.floor == FloorNumber(floor) || to.floor < 0 || to.floor > kRestFloor) continue;
                AddCell(by[to.floor], {to.x, to.y});
            }
        }
        AddCell(by[kRestFloor], kRestFloorCells[0]);
        return by;
    }();
    return arrivals;
}

// The crossings among the placed wind cells: each pair once, with its partner found by its
// length along the row or the column.
void FindCrossings(const std::vector<Placed>& placed, FloorNeeds& needs)
{
    std::vector<Cell> seen;
    for (const Placed& a : placed) {
        if (a.number != kCrossingEvent || HasCell(seen, a.cell)) continue;
        seen.push_back(a.cell);
        const int n = a.param % 1000;
        const int dirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        bool paired = false;
        for (const auto& d : dirs) {
            const Cell to = {a.cell.x + d[0] * n, a.cell.y + d[1] * n};
            for (const Placed& b : placed) {
                if (b.number != kCrossingEvent || b.param != a.param || b.cell.x != to.x || b.cell.y != to.y) continue;
                paired = true;
                if (!HasCell(seen, to)) {
                    needs.crossings.push_back({a.cell, to, n, d[0], d[1]});
                    seen.push_back(to);
                }
            }
        }
        if (!paired) {
            char line[120];
            std::snprintf(line, sizeof line, "crossing (%d, %d) of length %d has no partner", a.cell.x, a.cell.y, n);
            needs.conflicts.push_back(line);
        }
    }
}

// Marks of the map being carved.
struct Grid {
    std::vector<char> open = std::vector<char>(kCells, 0);       // walkable
    std::vector<char> reached = std::vector<char>(kCells, 0);    // joined to the anchor
    std::vector<int> reachedList;                                // the same cells, in the order joined
    std::vector<int> from = std::vector<int>(kCells, -1);       // the search's way back, -1 between searches
    std::vector<char> blocker = std::vector<char>(kCells, 0);    // a blocking event's cell
    std::vector<char> stop = std::vector<char>(kCells, 0);       // an event's cell that no way runs through
    std::vector<char> forbidden = std::vector<char>(kCells, 0);  // never carved through
    std::vector<std::pair<int, int>> carries;  // a crossing's approach cell and where the wind puts the party
};

// Joins to the reached network every open cell that touches it, from the given cells on;
// blockers (faced) and the cells of other events are reached but lead nowhere.
void Spread(Grid& g, std::vector<int> queue)
{
    for (size_t i = 0; i < queue.size(); ++i) {
        const int k = queue[i];
        if (g.blocker[k] || g.stop[k]) continue;
        for (const auto& [from, to] : g.carries) {
            if (from == k && !g.reached[to]) {
                g.reached[to] = 1;
                g.reachedList.push_back(to);
                queue.push_back(to);
            }
        }
        const Cell c = CellOfKey(k);
        const int next[4] = {k - kSize, k + 1, k + kSize, k - 1};
        const bool ok[4] = {c.y > 0, c.x < kSize - 1, c.y < kSize - 1, c.x > 0};
        for (int d = 0; d < 4; ++d) {
            const int n = next[d];
            if (!ok[d] || g.reached[n] || !g.open[n]) continue;
            g.reached[n] = 1;
            g.reachedList.push_back(n);
            queue.push_back(n);
        }
    }
}

// A cell a corridor may run through on its way (not its end).
bool Passable(const Grid& g, int k) { return !g.blocker[k] && !g.stop[k] && !g.forbidden[k]; }

// An L-shaped run from `from` to `to` (along the row first, or the column first) when every
// cell between is one a corridor may take.
bool TryL(Grid& g, Cell from, Cell to, bool rowFirst, std::vector<int>& carved)
{
    std::vector<int> path;
    int x = from.x, y = from.y;
    auto walk = [&](bool alongRow) {
        while (alongRow ? x != to.x : y != to.y) {
            if (alongRow) x += x < to.x ? 1 : -1;
            else y += y < to.y ? 1 : -1;
            path.push_back(y * kSize + x);
        }
    };
    walk(rowFirst);
    walk(!rowFirst);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (!Passable(g, path[i]) || !Inside(path[i] % kSize, path[i] / kSize)) return false;
    }
    carved = path;
    return true;
}

// Carves the nearest cell that `wanted` names from the reached network, by an L-shaped run
// when one is clear, else along the search's own path. False when none can be reached.
template <class Wanted>
bool CarveToNearest(Grid& g, Wanted wanted)
{
    std::vector<int>& from = g.from;
    std::vector<int> queue;
    for (int k : g.reachedList) {
        if (!g.blocker[k] && !g.stop[k]) {
            from[k] = k;
            queue.push_back(k);
        }
    }
    int target = -1;
    for (size_t i = 0; i < queue.size() && target < 0; ++i) {
        const int k = queue[i];
        const Cell c = CellOfKey(k);
        const int next[4] = {k - kSize, k + 1, k + kSize, k - 1};
        for (int d = 0; d < 4 && target < 0; ++d) {
            const int n = next[d];
            const Cell nc = CellOfKey(n);
            if (n < 0 || n >= kCells || std::abs(nc.x - c.x) + std::abs(nc.y - c.y) != 1) continue;
            if (from[n] >= 0 || !Inside(nc.x, nc.y)) continue;
            const bool isWanted = !g.reached[n] && wanted(n);
            if (!isWanted && !Passable(g, n)) continue;
            from[n] = k;
            if (isWanted) target = n;
            else queue.push_back(n);
        }
    }
    std::vector<int> carved;
    if (target >= 0) {
        // The reached cell the search came from.
        int source = from[target];
        while (from[source] != source) source = from[source];
        if (!TryL(g, CellOfKey(source), CellOfKey(target), true, carved) &&
            !TryL(g, CellOfKey(source), CellOfKey(target), false, carved)) {
            for (int k = target; k != source; k = from[k]) carved.push_back(k);
        }
        from[target] = -1;
    }
    for (int k : queue) from[k] = -1;
    if (target < 0) return false;
    std::vector<int> fresh;
    for (int k : carved) {
        g.open[k] = 1;
        if (!g.reached[k]) {
            g.reached[k] = 1;
            g.reachedList.push_back(k);
            fresh.push_back(k);
        }
    }
    Spread(g, fresh);
    return true;
}

// A room of the given half-size around a cell, kept off the border and off the cells a
// corridor may not take.
void CarveRoom(Grid& g, Cell c, int half)
{
    for (int y = c.y - half; y <= c.y + half; ++y) {
        for (int x = c.x - half; x <= c.x + half; ++x) {
            if (!Inside(x, y)) continue;
            const int k = y * kSize + x;
            if (Passable(g, k)) g.open[k] = 1;
        }
    }
}

bool WriteGrid(const fs::path& path, const std::vector<std::string>& rows)
{
    std::string bytes;
    bytes.reserve(kSize * (kSize + 2));
    for (const std::string& row : rows) {
        bytes += row;
        bytes += "\r\n";
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return bool(out);
}

}  // namespace

bool EventBlocksItsCell(int number)
{
    return std::find(std::begin(kBlockingEvents), std::end(kBlockingEvents), number) != std::end(kBlockingEvents);
}

const std::vector<int>& GeneratedFloors()
{
    static const std::vector<int> floors = [] {
        std::vector<int> f;
        for (int n = 1; n <= 22; ++n) f.push_back(n);
        for (int n = 47; n <= 50; ++n) f.push_back(n);
        f.push_back(kLaterFloor21);
        f.push_back(kRestFloor);
        return f;
    }();
    return floors;
}

FloorNeeds NeedsOfFloor(int floor)
{
    const int number = FloorNumber(floor);
    FloorNeeds needs;
    needs.floor = floor;
    for (const Cell& c : ArrivalsByFloor()[number]) AddCell(needs.arrivals, c);
    if (floor == kRestFloor) {
        for (const Cell& c : kRestFloorCells) AddCell(needs.cells, c);
        return needs;
    }
    for (const Cell& c : needs.arrivals) AddCell(needs.cells, c);
    int hx = 0, hy = 0;
    for (int i = 0; FindFieldBossHome(number, i, &hx, &hy); ++i) AddCell(needs.cells, {hx, hy});

    const std::vector<Placed>& placed = PlacedEvents(floor);
    for (const Placed& p : placed) {
        if (p.trigger == 3 || EventBlocksItsCell(p.number)) AddCell(needs.blockers, p.cell);
    }
    for (const Placed& p : placed) {
        if (!HasCell(needs.blockers, p.cell)) AddCell(needs.cells, p.cell);
        if (!HasCell(needs.blockers, p.cell) && !HasCell(needs.arrivals, p.cell) && p.number != kCrossingEvent) {
            AddCell(needs.stops, p.cell);
        }
        EventDestination to{};
        if (FindEventDestination(p.number, p.param, number, p.cell.x, p.cell.y, &to) && to.floor == number) {
            AddCell(needs.cells, {to.x, to.y});
        }
    }
    // A hidden passage leads through the wall between its two ends.
    int passages = 0;
    const PassageRow* rows = Passages(&passages);
    for (int i = 0; i < passages; ++i) {
        if (rows[i].floor != number) continue;
        const PassageEnd& a = rows[i].opened[0];
        const PassageEnd& b = rows[i].opened[1];
        if (std::abs(a.x - b.x) + std::abs(a.y - b.y) == 2 && (a.x == b.x || a.y == b.y)) {
            AddCell(needs.keepRock, {(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
    }
    // A crossing is stepped onto from the cell behind it, heading for its partner.
    FindCrossings(placed, needs);
    for (const FloorCrossing& c : needs.crossings) {
        AddCell(needs.cells, {c.from.x - c.dx, c.from.y - c.dy});
        AddCell(needs.cells, {c.to.x + c.dx, c.to.y + c.dy});
    }
    for (const Cell& c : needs.arrivals) {
        if (HasCell(needs.blockers, c)) {
            char line[120];
            std::snprintf(line, sizeof line, "arrival cell (%d, %d) holds a blocking event", c.x, c.y);
            needs.conflicts.push_back(line);
        }
    }
    for (const Cell& c : needs.keepRock) {
        if (HasCell(needs.cells, c) || HasCell(needs.blockers, c)) {
            char line[120];
            std::snprintf(line, sizeof line, "passage wall (%d, %d) is also a cell to reach", c.x, c.y);
            needs.conflicts.push_back(line);
        }
    }
    return needs;
}

std::vector<std::string> MakeFloorTerrain(int floor, std::vector<std::string>* unmet)
{
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    const FloorNeeds needs = NeedsOfFloor(floor);
    if (needs.cells.empty()) return rows;
    const int number = FloorNumber(floor);

    Grid g;
    for (const Cell& c : needs.blockers) g.blocker[Key(c)] = 1;
    for (const Cell& c : needs.stops) g.stop[Key(c)] = 1;
    for (const Cell& c : needs.keepRock) g.forbidden[Key(c)] = 1;
    for (const FloorCrossing& c : needs.crossings) {
        for (int i = 1; i < c.length; ++i) g.forbidden[Key({c.from.x + c.dx * i, c.from.y + c.dy * i})] = 1;
        // Stepping onto a crossing from behind it, the wind carries the party to its partner.
        g.carries.push_back({Key({c.from.x - c.dx, c.from.y - c.dy}), Key(c.to)});
        g.carries.push_back({Key({c.to.x + c.dx, c.to.y + c.dy}), Key(c.from)});
    }
    std::vector<char> required(kCells, 0);
    for (const Cell& c : needs.cells) required[Key(c)] = 1;
    for (const Cell& c : needs.blockers) required[Key(c)] = 1;
    for (int k = 0; k < kCells; ++k) {
        if (required[k]) g.forbidden[k] = 0;  // a cell to reach inside a chasm is reached all the same
    }

    // Small rooms where the party arrives and where the field bosses wait, a hall on the rest
    // floor and one room on floor 22.
    for (const Cell& c : needs.arrivals) CarveRoom(g, c, 1);
    int hx = 0, hy = 0;
    for (int i = 0; FindFieldBossHome(number, i, &hx, &hy); ++i) CarveRoom(g, {hx, hy}, 1);
    if (floor == kRestFloor) CarveRoom(g, {60, 60}, 3);
    if (floor == 22) CarveRoom(g, {60, 66}, 2);
    // Floor 1's stairs up stand a straight walk east of the first step into the labyrinth.
    if (floor == 1) {
        for (int x = 65; x <= 70; ++x) g.open[65 * kSize + x] = 1;
    }
    for (const Cell& c : needs.cells) g.open[Key(c)] = 1;
    for (const Cell& c : needs.blockers) g.open[Key(c)] = 1;

    const int anchor = Key(needs.cells[0]);
    g.reached[anchor] = 1;
    g.reachedList.push_back(anchor);
    Spread(g, {anchor});
    // Every cell to reach, the nearest first.
    while (CarveToNearest(g, [&](int k) { return required[k] != 0; })) {
    }
    // Ground in every encounter region of the floor.
    const int regions = floor == kRestFloor ? 0 : EncounterRegionCount(number);
    std::vector<char> region(kCells);
    for (int r = 0; r < regions; ++r) {
        EncounterRegionCells(number, r, region.data());
        bool met = false;
        for (int k = 0; k < kCells && !met; ++k) met = g.reached[k] && !g.blocker[k] && !g.stop[k] && region[k];
        if (!met && !CarveToNearest(g, [&](int k) { return region[k] != 0; }) && unmet != nullptr) {
            unmet->push_back("encounter region " + std::to_string(r) + " has no ground");
        }
    }
    if (unmet != nullptr) {
        for (int k = 0; k < kCells; ++k) {
            if (required[k] && !g.reached[k]) {
                const Cell c = CellOfKey(k);
                unmet->push_back("(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is not reached");
            }
        }
    }
    for (int k = 0; k < kCells; ++k) {
        if (g.open[k]) rows[k / kSize][k % kSize] = '#';
    }
    return rows;
}

bool WriteFloorMaps(const std::string& outDir, std::string& error)
{
    const fs::path data = fs::path(outDir) / "data";
    std::error_code ec;
    fs::create_directories(data, ec);
    const std::vector<std::string> blank(kSize, std::string(kSize, '.'));
    for (int floor : GeneratedFloors()) {
        char terrain[32], decoration[32];
        if (floor == kLaterFloor21) {
            std::snprintf(terrain, sizeof terrain, "TD21G.txt");
            decoration[0] = '\0';
        } else {
            std::snprintf(terrain, sizeof terrain, "TD%02d.txt", floor);
            std::snprintf(decoration, sizeof decoration, "MD%02d.txt", floor);
        }
        if (!WriteGrid(data / terrain, MakeFloorTerrain(floor)) ||
            (decoration[0] != '\0' && !WriteGrid(data / decoration, blank))) {
            error = "cannot write the floor files in " + data.string();
            return false;
        }
    }
    // The rest floor's automap is never written by the game; the others are the game in play.
    if (!WriteGrid(data / "OD99.txt", blank)) {
        error = "cannot write " + (data / "OD99.txt").string();
        return false;
    }
    for (int floor = 1; floor <= 50; ++floor) {
        char name[32];
        std::snprintf(name, sizeof name, "OD%02d.txt", floor);
        if (fs::exists(data / name)) continue;
        if (!WriteGrid(data / name, blank)) {
            error = "cannot write " + (data / name).string();
            return false;
        }
    }
    return true;
}
