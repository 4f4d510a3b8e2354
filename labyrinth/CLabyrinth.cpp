#include "labyrinth/CLabyrinth.h"

#include <cstdio>
#include <cstring>

#include "Kit.h"

namespace {

void AutomapPath(char* out, size_t size, int floorNumber)
{
    snprintf(out, size, "data/OD%02d.txt", floorNumber);
}

}  // namespace

CLabyrinth::CLabyrinth()
{
    memset(automap, '.', sizeof automap);
}

void CLabyrinth::RunFrame()
{
}

void CLabyrinth::ReadFloorGrids(int floorNumber)
{
    floor = floorNumber;
    memset(automap, '.', sizeof automap);
    char path[32];
    AutomapPath(path, sizeof path, floorNumber);
    FILE* f = fopen(path, "r");
    if (f == nullptr) return;  // a floor never visited starts unexplored
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            int c = fgetc(f);
            automap[y][x] = c == EOF ? '.' : static_cast<char>(c);
        }
        fseek(f, 2, SEEK_CUR);
    }
    fclose(f);
}

void CLabyrinth::WriteAutomap()
{
    char path[32];
    AutomapPath(path, sizeof path, floor);
    FILE* f = fopen(path, "w");
    if (f == nullptr) return;
    for (int y = 0; y < 128; ++y) {
        fwrite(automap[y], 1, 128, f);
        fputs("\r\n", f);
    }
    fclose(f);
}
