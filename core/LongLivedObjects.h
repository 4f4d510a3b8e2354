// The ten objects that live from start-up to the end of the program, built and wired in the
// one order the game relies on.
#pragma once

class CGameSystem;
class CTitleScene;
class CTown;
class CCampMenu;
class CPartyRoster;
class CSkillCatalogue;
class CItemDatabase;
class CLabyrinth;
class CBattleManager;
class CEventManager;

struct LongLivedObjects {
    CGameSystem* system = nullptr;
    CTitleScene* title = nullptr;
    CTown* town = nullptr;
    CCampMenu* campMenu = nullptr;
    CPartyRoster* roster = nullptr;
    CSkillCatalogue* catalogue = nullptr;
    CItemDatabase* items = nullptr;
    CLabyrinth* labyrinth = nullptr;
    CBattleManager* battle = nullptr;
    CEventManager* events = nullptr;
};

// Builds the system object (with its two fonts) and the nine managers, each wired right after
// it is built; the labyrinth gets its ambience off-screen before the battle manager is built.
void BuildLongLivedObjects(LongLivedObjects& objects);
// Gives their memory back, once the kit has shut down.
void FreeLongLivedObjects(LongLivedObjects& objects);
