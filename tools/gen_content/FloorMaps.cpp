// The floor maps: every cell a floor must offer (the cells of its placed events, its passages,
// the cells the stairs arrive on, its field bosses' homes) joined into one walkable network of
// corridors from the floor's arrival cell, with small rooms where the party arrives. The same
// input gives the same bytes on every run.
#include "FloorMaps.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kSize = 128;
constexpr int kLaterFloor21 = 210;  // floor 21 once its later terrain is in force
constexpr int kRestFloor = 99;

struct FloorCellRow {
    int floor;
    int x;
    int y;
};

// Where the stairs of the neighbouring floors put the party, by the floor they arrive on.
constexpr FloorCellRow kStairArrivals[] = {
    // arriving from below
    {2, 84, 60}, {2, 40, 87}, {2, 74, 51}, {3, 38, 37}, {3, 55, 56}, {4, 60, 72}, {4, 48, 73}, {4, 72, 73},
    {5, 38, 38}, {5, 56, 57}, {5, 64, 57}, {6, 57, 78}, {6, 52, 56}, {6, 57, 55}, {6, 75, 32}, {7, 45, 40},
    {8, 28, 27}, {8, 63, 20}, {9, 47, 63}, {9, 70, 69}, {9, 48, 68}, {9, 79, 27}, {10, 50, 32}, {10, 115, 116},
    {11, 22, 78}, {11, 93, 24}, {11, 93, 91}, {12, 50, 26}, {12, 59, 77}, {13, 50, 73}, {13, 43, 84},
    {14, 52, 31}, {14, 48, 31}, {14, 59, 66}, {14, 51, 22}, {14, 48, 27}, {14, 98, 57}, {14, 96, 106},
    {15, 77, 77}, {15, 22, 68}, {15, 23, 30}, {15, 39, 25}, {15, 98, 69}, {15, 83, 95}, {15, 70, 95},
    {16, 78, 32}, {16, 32, 32}, {16, 80, 103}, {17, 56, 57}, {18, 30, 79}, {19, 49, 33}, {20, 32, 79},
    {20, 87, 79}, {20, 60, 79}, {21, 60, 83}, {22, 60, 66},
    // arriving from above
    {1, 71, 65}, {1, 55, 56}, {1, 45, 86}, {2, 40, 47}, {2, 55, 60}, {3, 64, 62}, {3, 50, 71}, {3, 78, 71},
    {4, 37, 37}, {4, 56, 51}, {4, 64, 51}, {5, 60, 81}, {5, 56, 69}, {5, 64, 69}, {5, 82, 38}, {6, 52, 73},
    {7, 30, 25}, {7, 58, 20}, {8, 47, 50}, {8, 68, 77}, {8, 47, 77}, {8, 78, 21}, {9, 47, 43}, {9, 111, 111},
    {10, 22, 78}, {10, 99, 15}, {10, 94, 92}, {11, 50, 34}, {11, 68, 84}, {12, 50, 80}, {12, 41, 77},
    {13, 51, 30}, {13, 49, 30}, {13, 59, 66}, {13, 52, 21}, {13, 48, 27}, {13, 98, 57}, {13, 96, 108},
    {14, 78, 77}, {14, 22, 68}, {14, 22, 30}, {14, 40, 25}, {14, 98, 67}, {14, 84, 95}, {14, 57, 97},
    {15, 76, 23}, {15, 22, 23}, {15, 79, 95}, {16, 55, 55}, {17, 32, 82}, {18, 55, 35}, {19, 22, 78},
    {19, 77, 78}, {19, 50, 84}, {20, 60, 113}, {21, 60, 109},
};

// Other cells the party is put on or must reach: the first step into the labyrinth, the homes of
// the roaming field bosses and the rest floor's fixed cells.
constexpr FloorCellRow kFixedCells[] = {
    {1, 65, 65},
    {2, 74, 54}, {3, 64, 53}, {4, 41, 45}, {5, 38, 63}, {5, 60, 67}, {6, 55, 34}, {7, 38, 32}, {8, 35, 48},
    {10, 71, 49}, {10, 32, 30}, {15, 37, 23}, {16, 73, 34}, {17, 55, 95},
    {kRestFloor, 60, 67}, {kRestFloor, 60, 60}, {kRestFloor, 60, 55}, {kRestFloor, 60, 53},
    {kRestFloor, 58, 58}, {kRestFloor, 58, 62}, {kRestFloor, 62, 58}, {kRestFloor, 62, 62},
};

bool Inside(int x, int y) { return x >= 1 && x < kSize - 1 && y >= 1 && y < kSize - 1; }

void AddCell(std::vector<Cell>& cells, int x, int y)
{
    if (!Inside(x, y)) return;
    for (const Cell& c : cells) {
        if (c.x == x && c.y == y) return;
    }
    cells.push_back({x, y});
}

void AddList(std::vector<Cell>& cells, int floor, const FloorList& list)
{
    for (int i = 0; i < list.count; ++i) {
        const PlacementRow& row = list.rows[i];
        if (row.kind == kPassage) {
            if (const PassageRow* p = FindPassage(row.param)) {
                AddCell(cells, p->closed.x, p->closed.y);
                for (const PassageEnd& end : p->opened) AddCell(cells, end.x, end.y);
            }
        } else if (row.cell.spot >= 0) {
            if (const Cell* c = FindFloorSpot(floor, row.cell.spot)) AddCell(cells, c->x, c->y);
        } else {
            AddCell(cells, row.cell.x, row.cell.y);
        }
    }
}

// A room of the given half-size around a cell, kept off the border.
void CarveRoom(std::vector<std::string>& rows, int cx, int cy, int half)
{
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (Inside(x, y)) rows[y][x] = '#';
        }
    }
}

// An L-shaped corridor: along the row of `from` first, then along the column of `to`.
void CarveCorridor(std::vector<std::string>& rows, Cell from, Cell to)
{
    int x = from.x, y = from.y;
    while (x != to.x) {
        rows[y][x] = '#';
        x += x < to.x ? 1 : -1;
    }
    while (y != to.y) {
        rows[y][x] = '#';
        y += y < to.y ? 1 : -1;
    }
    rows[y][x] = '#';
}

}  // namespace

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

FloorMapCells RequiredFloorCells(int floor)
{
    const int number = floor == kLaterFloor21 ? 21 : floor;
    FloorMapCells out{floor, {}};
    for (const FloorCellRow& r : kFixedCells) {
        if (r.floor == number) AddCell(out.cells, r.x, r.y);
    }
    for (const FloorCellRow& r : kStairArrivals) {
        if (r.floor == number) AddCell(out.cells, r.x, r.y);
    }
    if (number == 21) {
        AddList(out.cells, 21, Floor21BaseList());
        if (floor == kLaterFloor21) AddList(out.cells, 21, Floor21ExtendedList());
    } else if (const FloorList* list = FindFloorList(number)) {
        AddList(out.cells, number, *list);
    }
    return out;
}

std::vector<std::string> MakeFloorTerrain(int floor)
{
    std::vector<std::string> rows(kSize, std::string(kSize, '.'));
    const FloorMapCells need = RequiredFloorCells(floor);
    if (need.cells.empty()) return rows;
    // Small rooms where the party arrives and where the field bosses wait, a hall on the rest
    // floor and one room on floor 22.
    const int number = floor == kLaterFloor21 ? 21 : floor;
    for (const FloorCellRow& r : kStairArrivals) {
        if (r.floor == number) CarveRoom(rows, r.x, r.y, 1);
    }
    for (const FloorCellRow& r : kFixedCells) {
        if (r.floor == number) CarveRoom(rows, r.x, r.y, 1);
    }
    if (floor == kRestFloor) CarveRoom(rows, 60, 60, 3);
    if (floor == 22) CarveRoom(rows, 60, 66, 2);
    // Floor 1's stairs up stand a straight walk east of the first step into the labyrinth.
    if (floor == 1) CarveCorridor(rows, {65, 65}, {70, 65});
    const Cell anchor = need.cells[0];
    rows[anchor.y][anchor.x] = '#';
    // Join the cells one at a time, always the one nearest to what the arrival cell already
    // reaches, by an L-shaped corridor from the nearest reached cell: every cell joins one
    // network of corridors and rooms.
    std::vector<int> source(kSize * kSize);
    std::vector<int> queue;
    queue.reserve(kSize * kSize);
    for (;;) {
        // What the arrival cell reaches now.
        std::vector<bool> reached(kSize * kSize, false);
        queue.clear();
        queue.push_back(anchor.y * kSize + anchor.x);
        reached[queue[0]] = true;
        for (size_t i = 0; i < queue.size(); ++i) {
            const int x = queue[i] % kSize, y = queue[i] / kSize;
            const int next[4][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] >= kSize || n[1] < 0 || n[1] >= kSize) continue;
                const int k = n[1] * kSize + n[0];
                if (reached[k] || rows[n[1]][n[0]] != '#') continue;
                reached[k] = true;
                queue.push_back(k);
            }
        }
        std::vector<bool> wanted(kSize * kSize, false);
        bool any = false;
        for (const Cell& c : need.cells) {
            const int k = c.y * kSize + c.x;
            if (!reached[k]) wanted[k] = any = true;
        }
        if (!any) break;
        // The nearest wanted cell, spreading from everything reached at once.
        std::vector<bool> seen = reached;
        for (int k : queue) source[k] = k;
        int target = -1;
        for (size_t i = 0; i < queue.size() && target < 0; ++i) {
            const int x = queue[i] % kSize, y = queue[i] / kSize;
            const int next[4][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}};
            for (const auto& n : next) {
                if (!Inside(n[0], n[1])) continue;
                const int k = n[1] * kSize + n[0];
                if (seen[k]) continue;
                seen[k] = true;
                source[k] = source[queue[i]];
                queue.push_back(k);
                if (wanted[k]) {
                    target = k;
                    break;
                }
            }
        }
        if (target < 0) break;
        CarveCorridor(rows, {source[target] % kSize, source[target] / kSize}, {target % kSize, target / kSize});
    }
    return rows;
}

namespace {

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
