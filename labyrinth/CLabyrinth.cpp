#include "labyrinth/CLabyrinth.h"

#include <cstdio>
#include <cstring>

#include "Kit.h"
#include "KitStatus.h"
#include "core/SaveFiles.h"
#include "events/CEventManager.h"

namespace {

// Terrain and automap characters; every other byte is rock.
int TerrainValue(int c)
{
    switch (c) {
    case '#': return CELL_PASSAGE;
    case '>': return CELL_SLIDE;
    case 'D': return CELL_DARK;
    default: return CELL_ROCK;
    }
}

int DecorationValue(int c)
{
    return c == '2' ? 2 : 0;
}

char AutomapCharacter(int value)
{
    switch (value) {
    case CELL_PASSAGE: return '#';
    case CELL_SLIDE: return '>';
    case CELL_DARK: return 'D';
    default: return '.';
    }
}

// A grid file into a grid indexed [x][y]. A file that cannot be opened reads as a blank map,
// so a floor without its files is all rock, undecorated and unexplored; one that is there but
// unreadable or cut short is read as far as it goes, and named once on the terminal.
void ReadGridFile(const char* path, int (&grid)[kFloorSize][kFloorSize], int (*value)(int))
{
    AutomapText text;
    if (ReadAutomapFile(path, text) == GRID_DAMAGED) Kit_ReportDamagedContent(path);
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) grid[x][y] = value(text.cell[y][x]);
    }
}

constexpr const char* kTitlePictures[4] = {
    "img1/Dungeon/Title0.png", "img1/Dungeon/Title1.png", "img1/Dungeon/Title2.png", "img1/Dungeon/Title3.png"};
constexpr const char* kMiniMapPictures[7] = {
    "img1/Dungeon/MiniMap0.png", "img1/Dungeon/MiniMap1.png", "img1/Dungeon/MiniMap2.png", "img1/Dungeon/MiniMap3.png",
    "img1/Dungeon/MiniMap4.png", "img1/Dungeon/MiniMap5.png", "img1/Dungeon/MiniMap6.png"};
constexpr const char* kBackPictures[2] = {"img1/Dungeon/Back0.png", "img1/Dungeon/Back1.png"};
constexpr const char* kCounterPictures[6] = {"img3/Dungeon/A_RBase.png",  "img3/Dungeon/A_RRisky.png",
                                             "img3/Dungeon/A_RLucky.png", "img3/Dungeon/A_RFever.png",
                                             "img3/Dungeon/A_RMark.png",  "img3/Dungeon/A_RKey.png"};
constexpr const char* kBadgePictures[4] = {"img3/Dungeon/F_0.png", "img3/Dungeon/F_Risky.png",
                                           "img3/Dungeon/F_Lucky.png", "img3/Dungeon/F_Fever.png"};

}  // namespace

CLabyrinth::CLabyrinth()
{
    memset(TerrainGrid, 0, sizeof TerrainGrid);
    memset(DecorationGrid, 0, sizeof DecorationGrid);
    memset(AutomapGrid, 0, sizeof AutomapGrid);
    memset(RevealMarks, 0, sizeof RevealMarks);
    memset(FieldBossCooldown, 0, sizeof FieldBossCooldown);
    memset(FloorBuffs, 0, sizeof FloorBuffs);
    for (CFieldBoss*& boss : FieldBosses) boss = nullptr;
    memset(&pictures, 0, sizeof pictures);
    memset(ExchangeList, 0, sizeof ExchangeList);
    memset(AmbienceParticles, 0, sizeof AmbienceParticles);

    LabyrinthPictures& p = pictures;
    p.GridBase = LoadGraph("img1/Dungeon/GridBase.png");
    LoadDivGraph("img1/Dungeon/WalkBase.png", 16, 1, 16, 100, 50, p.WalkBase);
    p.WalkShadow = LoadGraph("img1/Dungeon/WalkShadow.png");
    for (int i = 0; i < 4; ++i) p.Titles[i] = LoadGraph(kTitlePictures[i]);
    for (int i = 0; i < 7; ++i) p.MiniMap[i] = LoadGraph(kMiniMapPictures[i]);
    for (int i = 0; i < 2; ++i) p.Back[i] = LoadGraph(kBackPictures[i]);
    p.Chara = LoadGraph("img1/Dungeon/Chara.png");
    LoadDivGraph("img1/Dungeon/Pc01.png", 32, 8, 4, 48, 64, p.PartySprite);
    for (int i = 0; i < 6; ++i) p.A_R[i] = LoadGraph(kCounterPictures[i]);
    for (int i = 0; i < 4; ++i) p.F_[i] = LoadGraph(kBadgePictures[i]);
}

CLabyrinth::~CLabyrinth()
{
    for (CFieldBoss*& boss : FieldBosses) {
        delete boss;
        boss = nullptr;
    }
}

void CLabyrinth::ReadFloorGrids(int floor)
{
    if (floor < 0 || floor > 99) {
        memset(TerrainGrid, 0, sizeof TerrainGrid);
        memset(DecorationGrid, 0, sizeof DecorationGrid);
        memset(AutomapGrid, 0, sizeof AutomapGrid);
        return;
    }
    // Floor 21 takes its later terrain once event 4720 is done; its other two files stay.
    const bool laterForm = floor == 21 && events != nullptr && events->eventFlags[4720] >= 2;
    char path[32];
    if (laterForm) {
        snprintf(path, sizeof path, "data/TD21G.txt");
    } else {
        snprintf(path, sizeof path, "data/TD%02d.txt", floor);
    }
    ReadGridFile(path, TerrainGrid, TerrainValue);
    snprintf(path, sizeof path, "data/MD%02d.txt", floor);
    ReadGridFile(path, DecorationGrid, DecorationValue);
    WorkingAutomapPath(path, sizeof path, floor);
    ReadGridFile(path, AutomapGrid, TerrainValue);
}

void CLabyrinth::WriteAutomap(int floor)
{
    if (floor < 1 || floor > kSavedFloors) return;
    AutomapText text;
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) text.cell[y][x] = AutomapCharacter(AutomapGrid[x][y]);
    }
    char path[32];
    WorkingAutomapPath(path, sizeof path, floor);
    // Written beside the old file and renamed into place; when it cannot be written the old
    // map stays, the player is told once, and the game goes on.
    ReplaceGridFile(path, text, "the explored map of the floor");
}
