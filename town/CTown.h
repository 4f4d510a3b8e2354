// The town scene: its facilities, the slot-list storage it shares with the title, and the
// party house's stored formations.
#pragma once
#include "core/SlotHeader.h"

class CGameSystem;
class CCampMenu;
class CPartyRoster;
class CLabyrinth;
class CEventManager;

class CTown {
public:
    CGameSystem* system = nullptr;
    CCampMenu* campMenu = nullptr;
    CPartyRoster* roster = nullptr;
    CLabyrinth* labyrinth = nullptr;
    CEventManager* events = nullptr;

    int facility = 0;
    int squareCursor = 0;
    int frameCounter = 0;
    int saveHouseState = 0;
    int saveHouseCursor = 0;

    // Slot-list storage shared with the title's slot list.
    int GuidePictures[21] = {};
    int SlotUsedFlags[6] = {};  // by slot number 1..5
    SlotHeader SlotHeaderView;

    int AcsCircleL = 0;
    int AcsCircleS = 0;
    int UpperAccessory = 0;  // the top frame of the battle screens
    int SideAccessory00 = 0;  // "img1/Town/SideAccessory00.png", also drawn by the camp menu

    // The shop's sub-state; the item page draws its rows on the second bar from 40 on.
    int shopState = 0;

    int formationPresetUsed[3] = {};
    int formationPresets[3][12] = {};

    CTown();

    // One frame of the town while the scene state is 1.
    void RunFrame();
    // The top screen; on its first frame every record is rebuilt from its progress.
    void UpdateTop();
};
