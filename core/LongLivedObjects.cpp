/*
 * Builds the game's ten long-lived objects on the heap and links them with plain pointers, then
 * deletes them. Each object is made in turn and at once given pointers to the system object and to
 * the managers already built, while those older objects get their pointer to it in the same block.
 * Because of this, an object's links to later ones are set only once those later objects exist.
 * Freeing only deletes the objects; the font and screen handles made here are not released by this
 * code.
 */
#include "core/LongLivedObjects.h"

#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "tables/CSkillCatalogue.h"
#include "town/CTown.h"

void BuildLongLivedObjects(LongLivedObjects& o)
{
    o.system = new CGameSystem();
    CGameSystem& system = *o.system;
    system.font16 = CreateFontToHandle("メイリオ", 16, 7, 3, -1, -1, 0, -1);
    system.font32 = CreateFontToHandle("メイリオ", 32, 7, 3, -1, -1, 0, -1);

    o.title = new CTitleScene();
    system.title = o.title;
    o.title->system = &system;

    o.town = new CTown();
    o.town->system = &system;
    system.town = o.town;
    o.title->town = o.town;

    // From the camp menu on, each block also fills the back pointers of older objects, so the
    // town's links are complete only after the events manager's block.
    o.campMenu = new CCampMenu();
    o.campMenu->system = &system;
    o.campMenu->town = o.town;
    system.campMenu = o.campMenu;
    o.town->campMenu = o.campMenu;

    o.roster = new CPartyRoster();
    o.roster->system = &system;
    o.roster->town = o.town;
    o.roster->campMenu = o.campMenu;
    system.roster = o.roster;
    o.town->roster = o.roster;
    o.campMenu->roster = o.roster;

    // The catalogue and item database point to the roster through owner, not to the system object.
    o.catalogue = new CSkillCatalogue();
    o.catalogue->owner = o.roster;
    system.catalogue = o.catalogue;
    o.roster->catalogue = o.catalogue;

    o.items = new CItemDatabase();
    o.items->owner = o.roster;
    system.items = o.items;
    o.roster->items = o.items;

    o.labyrinth = new CLabyrinth();
    o.labyrinth->system = &system;
    o.labyrinth->roster = o.roster;
    o.labyrinth->town = o.town;
    o.labyrinth->campMenu = o.campMenu;
    system.labyrinth = o.labyrinth;
    o.town->labyrinth = o.labyrinth;
    o.campMenu->labyrinth = o.labyrinth;
    o.labyrinth->AmbienceScreen = MakeScreen(800, 600, 0);

    o.battle = new CBattleManager();
    o.battle->system = &system;
    o.battle->roster = o.roster;
    o.battle->town = o.town;
    o.battle->labyrinth = o.labyrinth;
    system.battle = o.battle;
    o.labyrinth->battle = o.battle;

    o.events = new CEventManager();
    o.events->system = &system;
    o.events->town = o.town;
    o.events->roster = o.roster;
    o.events->labyrinth = o.labyrinth;
    system.events = o.events;
    o.town->events = o.events;
    o.labyrinth->events = o.events;
}

void FreeLongLivedObjects(LongLivedObjects& o)
{
    // Deletes in the reverse of building order, events manager first and system object last.
    delete o.events;
    delete o.battle;
    delete o.labyrinth;
    delete o.items;
    delete o.catalogue;
    delete o.roster;
    delete o.campMenu;
    delete o.town;
    delete o.title;
    delete o.system;
}

