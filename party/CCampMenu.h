// The camp menu opened from the labyrinth: status, equipment, items, formation, skills, rest
// and options.
#pragma once

class CGameSystem;
class CTown;
class CPartyRoster;
class CLabyrinth;

class CCampMenu {
public:
    CGameSystem* system = nullptr;
    CTown* town = nullptr;
    CPartyRoster* roster = nullptr;
    CLabyrinth* labyrinth = nullptr;

    int subScreen = 0;
    int cursor = 0;
    int rowBar = 0;  // "img1/Menu/NBase2.png", also drawn by the title's options screen

    CCampMenu();

    // One frame of the menu while the scene state is 5.
    void Update();
};
