// The labyrinth scene: floors, the party's walk, encounters and the working automaps.
#pragma once
#include <cstdint>

class CGameSystem;
class CPartyRoster;
class CTown;
class CBattleManager;
class CCampMenu;
class CEventManager;

// A roaming field boss of the current floor.
class CFieldBoss {
public:
    int number = 0;
    int x = 0;
    int y = 0;
};

// One floor buff: floors it still lasts and its percent.
struct FloorBuff {
    int32_t floorsLeft;
    int32_t percent;
};

// What the current expedition has gained; a defeat books it into the roster's records.
struct ExpeditionCounterSet {
    int64_t expGained;
    int64_t moneyGained;
    int32_t itemsDropped;
    int32_t battlesWon;
    int32_t battlesEscaped;
};

class CLabyrinth {
public:
    CGameSystem* system = nullptr;
    CPartyRoster* roster = nullptr;
    CTown* town = nullptr;
    CBattleManager* battle = nullptr;
    CCampMenu* campMenu = nullptr;
    CEventManager* events = nullptr;

    int ambienceScreen = 0;  // 800 x 600 off-screen for the floor ambience, made by WinMain

    // One byte per field-boss id: battles to wait before the boss appears again.
    int8_t fieldBossCooldown[1000] = {};

    int floor = 1;

    // What the battle, the town and the events read and write of the labyrinth.
    int LabyrinthState = 0;  // 5 back from a battle
    int partyX = 0;
    int partyY = 0;
    int encounterGauge = 0;
    int tintRed = 255;
    int tintGreen = 255;
    int tintBlue = 255;
    int floorBackground = 0;  // the current floor's background picture, drawn behind every battle
    int EndlessMode = 0;      // 0 a floor, 1 a corridor level, 2 the corridor's preparation floor
    int restFloorVisits = 0;  // times the corridor's rest floor was reached since entering it
    int corridorEnemyLevel = 0;
    int floorBuffCode = 0;  // kind x 1000 + amount
    FloorBuff floorBuffs[9] = {};
    int endlessBuffs[5] = {};
    ExpeditionCounterSet ExpeditionCounters = {};
    int endlessPoints = 0;
    CFieldBoss* fieldBosses[100] = {};
    int stepCountdown = 0;
    int stepFrameCounter = 0;
    char automap[128][128];  // [y][x]: what the party has seen of the current floor

    CLabyrinth();

    // One frame of the labyrinth while the scene state is 2.
    void RunFrame();

    // The working automap of a floor, data/ODnn.txt: 128 lines of 128 characters and CR LF.
    void ReadFloorGrids(int floorNumber);
    void WriteAutomap();
};
