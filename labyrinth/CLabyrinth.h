// The labyrinth scene: the current floor with its three grids, the party's cell, the encounter
// gauge, the roaming field bosses, the endless corridor's buffs and counters, the tallies of the
// expedition and the labyrinth's pictures.
#pragma once
#include <cstdint>

#include "labyrinth/CFieldBoss.h"

class CGameSystem;
class CPartyRoster;
class CTown;
class CBattleManager;
class CCampMenu;
class CEventManager;

constexpr int kFloorSize = 128;
constexpr int kFieldBossSlots = 100;
constexpr int kFieldBossIds = 1000;
constexpr int kFloorBuffKinds = 100;
constexpr int kExchangeOffers = 500;
constexpr int kAmbienceParticles = 1000;
// The endless corridor's last level: deeper runs enter it again, and the deepest level
// recorded never passes it.
constexpr int kLastCorridorLevel = 31;
// The deepest floor the roster records; floors below it leave the record as it is.
constexpr int kDeepestRecordedFloor = 37;

// Terrain values of a cell (the automap uses the same ones); a cell is passable above 0.
enum FloorCell {
    CELL_ROCK = 0,
    CELL_PASSAGE = 1,
    CELL_SLIDE = 10,
    CELL_DARK = 20,
};

// One buff of the endless corridor: corridor floors it still lasts and its strength.
struct FloorBuff {
    int32_t floorsLeft;
    int32_t value;
};

// One offer of the rest floor's exchange counter.
struct ExchangeOffer {
    int32_t item;
    int32_t price;
};

// Picture handles, fixed ones loaded by the constructor and per-floor slots filled on entry.
struct LabyrinthPictures {
    int GridBase;
    int WalkBase[16];  // floor tile by neighbour mask
    int WalkShadow;
    int P[17];  // per floor: ambience pictures P0..P6
    int G[10];  // per floor: ground, floor and decoration tiles G0..G2
    int Titles[4];  // Title0..Title3 of the arrival title
    int Title;         // per floor
    int BGCircle;      // per floor
    int BGCircle_Big;  // per floor
    int MiniMap[7];
    int Back[2];
    int BG;  // per floor: the backdrop of every battle fought on it
    int Chara;
    int PartySprite[32];
    int A_R[6];  // corridor counters: Base, Risky, Lucky, Fever, Mark, Key
    int F_[4];   // corridor condition badge by FState / 1000: 0, Risky, Lucky, Fever
};

class CLabyrinth {
public:
    CGameSystem* system = nullptr;
    CPartyRoster* roster = nullptr;
    CTown* town = nullptr;
    CBattleManager* battle = nullptr;
    CCampMenu* campMenu = nullptr;
    CEventManager* events = nullptr;

    int LabyrinthState = 0;  // 0 arrival, 5 back from a battle ...
    int Floor = 1;           // 1..50; in the endless corridor the corridor level
    int PosX = 50;
    int PosY = 50;
    int EncounterGauge = 0;
    int EncounterFactor = 20;  // gauge growth of the floor in percent
    int Facing = 4;            // 1 north, 2 east, 4 south, 8 west
    int TerrainGrid[kFloorSize][kFloorSize];     // [x][y], FloorCell values
    int DecorationGrid[kFloorSize][kFloorSize];  // [x][y], 2 draws the floor's G[2]
    int AutomapGrid[kFloorSize][kFloorSize];     // [x][y], above 0 known
    int RevealMarks[4];                          // north, east, south, west
    int FramesSinceStep = 18;
    int FloorTint[3] = {255, 255, 255};  // red, green, blue
    int8_t FieldBossCooldown[kFieldBossIds];  // by field-boss id; saved byte for byte
    FloorBuff FloorBuffs[kFloorBuffKinds];     // by buff kind; 0..8 are used
    CFieldBoss* FieldBosses[kFieldBossSlots];  // owned; null = empty
    int TallyBattlesWon = 0;
    int TallyEscapes = 0;
    int LeaveStep = 0;
    int LeavingSlot = 0;
    int TownReturnStep = 0;
    int MapViewOffsetX = 400;
    int MapViewOffsetY = -100;
    int64_t TallyExp = 0;
    int64_t TallyMoney = 0;
    int TallyItems = 0;
    LabyrinthPictures pictures;
    int CorridorSteps = 0;
    int CorridorBonusSteps = 0;  // won corridor battles add to it
    int CorridorStepLimit = 0;
    int CorridorTokens = 0;
    int CorridorRestCount = 0;
    int CorridorKeys = 0;
    int FState = 0;  // corridor level condition: 0 none, 1000 + n risky, 2000 + n lucky, 3000 + n fever
    ExchangeOffer ExchangeList[kExchangeOffers];
    int WalkPoseFrames = 0;
    int FrameCount = 0;
    int AmbienceParticles[kAmbienceParticles][20];  // first int the age in frames, 0 a free record
    int AmbienceScreen = 0;                          // 800 x 600 off-screen made at start-up
    int FloorTemperature = 500;                      // tenths of a degree
    int EnemyLv = 160;
    int EndlessMode = 0;  // 0 a floor, 1 a corridor level, 2 the corridor's rest floor

    CLabyrinth();
    ~CLabyrinth();
    CLabyrinth(const CLabyrinth&) = delete;
    CLabyrinth& operator=(const CLabyrinth&) = delete;

    // One frame of the labyrinth while the scene state is 2.
    void RunFrame();
    // The labyrinth screen by its own state; running events draw it behind themselves.
    void Draw();

    // Makes fixed floor 1..50 the current one: what belonged to the floor left goes, the new
    // floor's pictures, factor, tint, field bosses, grids, events and music come. The caller has
    // set Floor to the same number; the position, facing and state are the caller's.
    void LoadFloor(int floor);
    // The music of the current floor; a track already playing runs on.
    void PlayFloorBgm();
    // FloorTemperature from the switches of floors 13 and 14; 500 on every other floor.
    void ComputeFloorTemperature();
    // What belongs to the floor left: the ambience particles, the per-floor pictures and the
    // field bosses.
    void ClearFloorContents();
    // Whether entering the floor creates the field boss of this id.
    bool FieldBossAppears(int id) const;

    // ---- Walking and cell events
    // One step of the labyrinth's state machine.
    void Update();
    // NeighbourMask of a cell: Facing bits of its open neighbours in the terrain (grid 0) or the
    // automap (grid 1, which adds 16 when the cell itself is known); 0 for any other grid.
    int GetNeighbourMask(int x, int y, int grid) const;
    // 1 when an armed blocking event stands on the cell.
    int IsBlockedByEvent(int x, int y) const;
    // Marks the cell and its open neighbours known; RevealMarks names the neighbours newly known.
    void RevealAround(int x, int y);

    // ---- Encounters and returns from battle
    // The encounter gauge's growth after a step (from the cell the step leaves) and a slid cell.
    void GrowGaugeForStep();
    void GrowGaugeForSlide();
    // The walk's encounter check; true when a random battle starts.
    bool CheckEncounter();
    // The battle music of a random encounter on the current floor and cell.
    int ChooseBattleMusic() const;
    void UpdateEncounterStart();   // state 4
    void UpdateBackFromBattle();   // state 5
    void UpdateMembersLeave();     // state 6
    void UpdateReturnToTown();     // states 7 and 8
    // The return itself, once the summary has been read: the automap saved, the floor's events
    // removed, the entry formation back at full strength, the bests kept, the town at its top.
    // The story's final scene takes the party home by the same steps.
    void ReturnToTown();
    void UpdateFieldBossStart();   // state 12

    // The floor's three grid files data/TDnn.txt, data/MDnn.txt and data/ODnn.txt into the grids.
    void ReadFloorGrids(int floor);
    // AutomapGrid into the floor's working automap data/ODnn.txt.
    void WriteAutomap(int floor);

    // ---- The screen
    // The isometric view; t and facing give the step offset ((0, 0) for none).
    void DrawView(int t, int facing);
    // The widening rings over the neighbours the last step revealed.
    void DrawRevealMarks();
    // The floor caption, always at (8, 14); the arguments are not used.
    void DrawFloorName(int x, int y);
    // The title animation of the arrival (state 0).
    void DrawArrivalTitle();
    // The endless corridor's active buffs, one line each.
    void DrawEndlessBuffs();
    // The panel in the top-right corner: floor number, encounter gauge, corridor counters, minimap.
    void DrawMiniMap();
    // The whole floor's known map at the offset (ox, oy).
    void DrawMapView(int ox, int oy);
    // The floor group's overlays and particles; t is not used.
    void DrawAmbience(int t);
    // The screen while a wind crossing carries the party, frame f of its current cell.
    void DrawCrossingView(int f);

    // ---- The endless corridor
    // A maze level's pictures, tint, factor, step budget and floor bonus (FState); the level is
    // not read. Comes first: the enemy level that the callers compute afterwards reads the bonus.
    void LoadEndlessFloor(int level);
    // The maze of the level in Floor with its events and the party on a floor cell.
    void GenerateMaze(int level);
    // The rest floor after the level in Floor: its grids from data/TD99, MD99 and OD99, its fixed
    // events and the party at (60, 67); the unspent budget becomes tokens.
    void LoadEndlessRestFloor(int level);
    // The enemy level of a corridor level raised by percent, and by a risky bonus in FState.
    int ComputeEndlessLevel(int level, int percent);
    // An altar tier 1..5 for the level in Floor.
    int DrawAltarTier(int level);
    // The param of a rest-floor buff light.
    int DrawBuffLightCode();
    // The treasure of an altar: item id x 100 + count, by tier 0 (a seal broken) .. 5; the level
    // is not read.
    int DrawTreasure(int level, int tier);
    // A plain maze of width x height around the grid's centre, written to data/AA01.txt; a
    // developer's tool that the game never calls.
    void WriteTestMaze(int width, int height);
};

// The home cell of the floor's index-th field boss (0, 1 ...); false past the last.
bool FindFieldBossHome(int floor, int index, int* x, int* y);
