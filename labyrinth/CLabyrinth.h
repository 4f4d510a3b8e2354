// The labyrinth scene: floors, the party's walk, encounters and the working automaps.
#pragma once
#include <cstdint>

class CGameSystem;
class CPartyRoster;
class CTown;
class CBattleManager;
class CCampMenu;
class CEventManager;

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
    int endlessMode = 0;  // 0 ordinary floors, 1 a corridor level, 2 the corridor's rest floor

    // Tallies of the current expedition.
    int tallyBattlesWon = 0;
    int tallyEscapes = 0;
    int64_t tallyExp = 0;
    int64_t tallyMoney = 0;
    int tallyItems = 0;

    // What every battle draw takes of the current floor: its tint (a brightness and a colour)
    // and its background picture.
    int tintRed = 255;
    int tintGreen = 255;
    int tintBlue = 255;
    int floorBackground = 0;
    char automap[128][128];  // [y][x]: what the party has seen of the current floor

    CLabyrinth();

    // One frame of the labyrinth while the scene state is 2.
    void RunFrame();

    // The working automap of a floor, data/ODnn.txt: 128 lines of 128 characters and CR LF.
    void ReadFloorGrids(int floorNumber);
    void WriteAutomap();
};
