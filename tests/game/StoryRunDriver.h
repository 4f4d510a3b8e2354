// The player of the whole-story run: it reads the game's state after every frame of the real
// frame loop and presses the joypad as a player would, to carry out a route of steps (a table of
// data, tests/game/StoryRoute.h). It walks by finding a path over the floor's real grid with the
// game's own blocking rule, plays every event it meets by deciding through its lines and
// answering its questions from the route's answer table, fights every battle with the command
// menu, and goes home to rest when the front row runs low. It never writes the party's place, a
// flag, an item or a floor: what it may change is the experience a raise step adds through the
// roster's own rule, before the level-up house spends it.
#pragma once
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/system/EventDestinations.h"
#include "events/system/Seals.h"
#include "labyrinth/CFieldBoss.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "town/CTown.h"
#include "tests/events/story/StoryRunSupport.h"
#include "town/TownTables.h"
#include "town/TrainingHouse.h"

namespace wholestory {

// ---- the town's story triggers, told as a failed check tells them

inline const TownTrigger* TownTriggerOf(int event)
{
    for (const TownTrigger& t : kTownTriggers) {
        if (t.event == event) return &t;
    }
    return nullptr;
}

inline std::string HeldText(int item)
{
    return "item " + std::to_string(item) + " x" + std::to_string(ItemStock::count[item]);
}

// What a trigger's further condition asks, and what of it the game holds now.
inline std::string TownNeedText(TriggerNeed need, const CGameSystem& s)
{
    const CPartyRoster& roster = *s.roster;
    const int* flags = s.events->eventFlags;
    const std::string money = std::to_string(roster.Get64(Word::money)) + " money";
    switch (need) {
    case NEED_NOTHING: return "nothing more";
    case NEED_DEPARTED: return "a first departure (" + std::to_string(roster.words[Word::labyrinthEntries]) + " so far)";
    case NEED_FIVE_RECRUITED: return "five recruited (" + std::to_string(roster.CountRecruited()) + " are)";
    case NEED_FLOOR_TWO_REACHED: return "floor 2 reached (deepest " + std::to_string(roster.words[Word::deepestFloor]) + ")";
    case NEED_OBTAINED_802: return "item 802 once obtained (" + std::to_string(ItemStock::obtained[802]) + ")";
    case NEED_MATERIALS_AND_120:
        return "one each of items 561 and 567 and 120 money (held: " + HeldText(561) + ", " + HeldText(567) + ", " + money + ")";
    case NEED_ANY_MATERIAL: return "some item 500..599 held";
    case NEED_ITEM_517: return "item 517 held (" + HeldText(517) + ")";
    case NEED_TEN_CRAFTED: return "ten items crafted (" + std::to_string(roster.words[Word::itemsCrafted]) + " so far)";
    case NEED_ACHIEVEMENT_25: return "achievement 25 won (its state is " + std::to_string(roster.words[Word::achievementStates + 25]) + ")";
    case NEED_FIVE_FLOORS_DONE: {
        std::string text = "flags 516, 614, 615, 716 and 717 at 2 (they are";
        for (int f : {516, 614, 615, 716, 717}) text += " " + std::to_string(flags[f]);
        return text + ")";
    }
    case NEED_TWELVE_DEFEATS: return "twelve defeats (" + std::to_string(roster.words[Word::defeats]) + " so far)";
    case NEED_POST_GAME:
        return "flag 2014 at 1 or more and flag 54 at 0 (they are " + std::to_string(flags[2014]) + " and " + std::to_string(flags[54]) + ")";
    case NEED_FLAG_60_DONE: return "flag 60 at 2 (it is " + std::to_string(flags[60]) + ")";
    case NEED_TWO_806: return "two of item 806 (" + HeldText(806) + ")";
    }
    return "an unknown condition";
}

// Why a town scene the step waited for did not play: where it plays, what its flag must be and
// what else it needs, against the game's state.
inline std::string TownSceneText(const CGameSystem& s, int event)
{
    const TownTrigger* t = TownTriggerOf(event);
    if (t == nullptr) return "";
    const int flag = s.events->eventFlags[event];
    std::string text = "; scene " + std::to_string(event) + " plays in town place " + std::to_string(t->place);
    if (t->rule == FLAG_ARMED) text += " once armed (flag at 1, it is " + std::to_string(flag) + ")";
    else if (t->rule == FLAG_NOT_DONE) text += " until done (flag at 2, it is " + std::to_string(flag) + ")";
    text += " and needs " + TownNeedText(t->need, s);
    text += TownTriggerNeedHolds(t->need, s.events->eventFlags, *s.roster) ? ", which holds" : ", which does not hold";
    return text;
}

// ---- the route's data

enum StepKind {
    STEP_NEW_GAME,  // the title's New Game, through the prologue, to the square taking input
    STEP_PLACE,     // into the town's place `arg` and out again: the place's scenes play on the way
    STEP_RAISE,     // every recruited character to at least level `arg` through the level-up house
    STEP_GATE,      // the labyrinth gate's warp list to warp point `arg` (0: the best one for `floor`)
    STEP_FLOOR,     // by stairs, pits or updrafts from the floor the party is on to floor `arg`
    STEP_EVENT,     // to the placed event `event` (param `param`, -1 any) of this floor, and play it
    STEP_CELL,      // to the cell (arg, param) of this floor
    STEP_HOME,      // the camp menu's escape back to the square
    STEP_TOWN,      // in the square until it takes input (scenes the town starts play first)
    STEP_BUY,       // at the shop, item `arg` bought until `param` are held
    STEP_FIELD_BOSS,  // towards the roaming field boss of enemy `arg` on this floor until it is beaten
    STEP_SAVE,      // at the save house, the game saved into slot `arg`
    STEP_EVENT_TO_TITLE,  // as STEP_EVENT, for an event that ends the play on the title's menu
    STEP_LOAD,      // from the title's Load, slot `arg`, to the square taking input
    STEP_CRAFT,     // at the shop's crafting, the first craftable sub recipe made until `arg` items were crafted
    STEP_TRAIN,     // at the training house, raises bought ten at a time until `arg` were bought
    STEP_FORMATION, // at the party house, the four characters packed in `arg` in front and nobody behind
    STEP_GRIND,     // to and fro on this floor with the encounter key held, fighting, until the checks hold
    STEP_NEED,      // in the square: unless the need (first check) or what makes it moot (second) holds,
                    // the detour's steps are taken, then the need is asked again
    STEP_HUNT,      // in the square: to the first hunting ground whose field boss is out, and beat it
    STEP_END,       // the route's last step: nothing more to do
};

enum CheckKind {
    CHECK_NONE,
    CHECK_FLAG,     // event flag a == b
    CHECK_FLAG_AT_LEAST,  // event flag a >= b
    CHECK_ITEM,     // item a held b or more
    CHECK_RECRUIT,  // character a recruited
    CHECK_FLOOR,    // the party in the labyrinth on floor a
    CHECK_SCENE,    // the scene state is a
    CHECK_DEFEATED,  // enemy a defeated at least b times
    CHECK_GONE,      // no placed event a (param b) left on the floor: a boulder opened for the visit
    CHECK_WORD,      // roster word a >= b
    CHECK_BATTLES,   // battle count of character a >= b
    CHECK_CRAFTABLE,  // the items crafted plus the crafts the held materials still make >= a
};

struct Check {
    int kind = CHECK_NONE;
    int a = 0;
    int b = 0;
};

constexpr Check Flag(int n, int v = 2) { return {CHECK_FLAG, n, v}; }
constexpr Check FlagAtLeast(int n, int v) { return {CHECK_FLAG_AT_LEAST, n, v}; }
constexpr Check Item(int id, int count = 1) { return {CHECK_ITEM, id, count}; }
constexpr Check Recruit(int c) { return {CHECK_RECRUIT, c, 1}; }
constexpr Check OnFloor(int f) { return {CHECK_FLOOR, f, 0}; }
constexpr Check Defeated(int enemy, int times = 1) { return {CHECK_DEFEATED, enemy, times}; }
constexpr Check Gone(int number, int param) { return {CHECK_GONE, number, param}; }
constexpr Check WordAtLeast(int word, int v) { return {CHECK_WORD, word, v}; }
constexpr Check Battles(int c, int n) { return {CHECK_BATTLES, c, n}; }
constexpr Check Craftable(int n) { return {CHECK_CRAFTABLE, n, 0}; }

struct Step {
    StepKind kind;
    int arg = 0;
    int event = 0;
    int param = -1;
    Check checks[3] = {};
    const char* note = "";
    const Step* detour = nullptr;  // a need's way to make it hold
    int detourLength = 0;
};

constexpr Step NewGame(const char* note = "") { return {STEP_NEW_GAME, 0, 0, -1, {}, note}; }
constexpr Step Place(int place, Check c = {}, const char* note = "") { return {STEP_PLACE, place, 0, -1, {c}, note}; }
constexpr Step Raise(int level) { return {STEP_RAISE, level, 0, -1, {}, ""}; }
constexpr Step Gate(int warp, Check c = {}) { return {STEP_GATE, warp, 0, -1, {c}, ""}; }
// The gate's warp point nearest below or on the floor.
constexpr Step GateFor(int floor) { return {STEP_GATE, 0, 0, floor, {}, ""}; }
constexpr Step ToFloor(int floor) { return {STEP_FLOOR, floor, 0, -1, {OnFloor(floor)}, ""}; }
constexpr Step Home() { return {STEP_HOME, 0, 0, -1, {}, ""}; }
constexpr Step Town(Check c = {}, const char* note = "") { return {STEP_TOWN, 0, 0, -1, {c}, note}; }
constexpr Step Buy(int item, int held) { return {STEP_BUY, item, 0, held, {Item(item, held)}, ""}; }
constexpr Step FieldBoss(int enemy) { return {STEP_FIELD_BOSS, enemy, 0, -1, {Defeated(enemy)}, ""}; }
constexpr Step Save(int slot) { return {STEP_SAVE, slot, 0, -1, {}, ""}; }
constexpr Step Load(int slot) { return {STEP_LOAD, slot, 0, -1, {}, ""}; }
constexpr Step Craft(int n, Check b = {}) { return {STEP_CRAFT, n, 0, -1, {WordAtLeast(Word::itemsCrafted, n), b}, ""}; }
constexpr Step Train(int n) { return {STEP_TRAIN, n, 0, -1, {}, ""}; }
constexpr Step Formation(int a, int b, int c, int d) { return {STEP_FORMATION, a | b << 8 | c << 16 | d << 24, 0, -1, {}, ""}; }
constexpr Step Grind(Check a, Check b = {}, Check c = {}) { return {STEP_GRIND, 0, 0, -1, {a, b, c}, ""}; }
// A field boss whose victory plays its scene, in which a companion joins.
constexpr Step FieldBossJoins(int enemy, int character)
{
    return {STEP_FIELD_BOSS, enemy, 0, -1, {Defeated(enemy), Recruit(character)}, ""};
}
constexpr Step End() { return {STEP_END, 0, 0, -1, {}, ""}; }
// What a later step waits on that a drop or a chance decides: taken from the detour's steps
// (fighting for a drop, a chest, a field boss) whenever the game does not hold it yet.
template <size_t N>
constexpr Step Need(Check need, const Step (&detour)[N], const char* note = "")
{
    return {STEP_NEED, 0, 0, -1, {need}, note, detour, static_cast<int>(N)};
}
// The same, unless `moot` holds already (the scene the need serves has played).
template <size_t N>
constexpr Step NeedUnless(Check need, Check moot, const Step (&detour)[N], const char* note = "")
{
    return {STEP_NEED, 0, 0, -1, {need, moot}, note, detour, static_cast<int>(N)};
}
constexpr Step HuntFieldBoss() { return {STEP_HUNT, 0, 0, -1, {}, ""}; }
// The event's own flag at 2 afterwards unless other checks are given.
constexpr Step Event(int number, Check a = {}, Check b = {}, Check c = {}, const char* note = "")
{
    return {STEP_EVENT, 0, number, -1, {a.kind == CHECK_NONE ? Flag(number) : a, b, c}, note};
}
constexpr Step EventParam(int number, int param, Check a = {}, Check b = {}, const char* note = "")
{
    return {STEP_EVENT, 0, number, param, {a.kind == CHECK_NONE ? Flag(number) : a, b}, note};
}
constexpr Step ToCell(int x, int y, Check a = {}) { return {STEP_CELL, x, 0, y, {a}, ""}; }
// One of several like events, told apart by its cell.
constexpr Step EventAt(int number, int x, int y, Check a)
{
    return {STEP_EVENT, y * kFloorSize + x + 1, number, -1, {a}, ""};
}
constexpr Check OnTitle() { return {CHECK_SCENE, SCENE_TITLE, 0}; }
constexpr Step EventToTitle(int number, const char* note = "")
{
    return {STEP_EVENT_TO_TITLE, 0, number, -1, {OnTitle()}, note};
}

// The answer to a question of an event: at the phase (-1 any) of the event, Yes (0) or No (1).
struct Answer {
    int event;
    int phase;
    int answer;
};

// A field boss the player may hunt when the story wants more of them beaten: its marker (whose
// cooldown says whether it is out), its enemy and the warp point to its floor.
struct HuntingGround {
    int marker;
    int enemy;
    int warp;
};

// ---- the joypad

constexpr int kYes = 0;
constexpr int kNo = 1;

// ---- the floor's grid

struct Way {
    int facing;
    int pad;
    int dx;
    int dy;
};
constexpr Way kWays[4] = {
    {1, PAD_INPUT_UP, 0, -1},
    {2, PAD_INPUT_RIGHT, 1, 0},
    {4, PAD_INPUT_DOWN, 0, 1},
    {8, PAD_INPUT_LEFT, -1, 0},
};

inline bool Inside(int x, int y)
{
    return x >= 0 && x < kFloorSize && y >= 0 && y < kFloorSize;
}

inline int FlagOf(const CGameSystem& s, int n)
{
    return n >= 0 && n < kEventFlags ? s.events->eventFlags[n] : 0;
}

// A placed event on the cell that a step onto it would start.
inline const CEvent* ArmedStepEventAt(const CGameSystem& s, int x, int y)
{
    for (const CEvent* e : s.events->placedEvents) {
        if (e == nullptr || e->CellX != x || e->CellY != y) continue;
        if (e->Trigger != 0 && FlagOf(s, e->Number) == 1) return e;
    }
    return nullptr;
}

// The way to a goal: the first direction to hold, or -1 when no path is found (-2: already on
// a goal); `blockers` lists the armed blocking events met at the edge of what could be reached.
struct PathResult {
    int firstWay = -1;
    std::vector<std::string> blockers;
    std::vector<const CEvent*> blockerEvents;
};

// What the placed events make of each cell, read once per search: an armed blocker holds it, an
// armed step event would start on it.
enum CellMark : char { CELL_FREE = 0, CELL_BLOCKED = 1, CELL_ARMED = 2 };

// A step from the party's cell in way `w` that the walls let through and that neither an armed
// blocker stops nor an armed step event answers.
inline bool FreeStep(const CGameSystem& s, const Way& w)
{
    const CLabyrinth& lab = *s.labyrinth;
    const int x = lab.PosX + w.dx, y = lab.PosY + w.dy;
    return (lab.GetNeighbourMask(lab.PosX, lab.PosY, 0) & w.facing) && Inside(x, y) && !lab.IsBlockedByEvent(x, y) &&
           ArmedStepEventAt(s, x, y) == nullptr;
}

// A breadth-first search from the party's cell over open terrain, never into a cell an armed
// blocker holds, nor onto a cell whose armed event a step would start unless it is a goal. A
// sliding cell carries the party on as the walk does. The search runs on every walking frame, so
// its tables are kept from call to call.
inline PathResult FindWay(const CGameSystem& s, const std::vector<int>& goals, bool throughEvents,
                          std::vector<int>* reached = nullptr)
{
    constexpr int kCells = kFloorSize * kFloorSize;
    static std::vector<int> from, way, open;
    static std::vector<char> mark, goal;
    const CLabyrinth& lab = *s.labyrinth;
    PathResult r;
    from.assign(kCells, -1);
    way.assign(kCells, -1);
    mark.assign(kCells, CELL_FREE);
    goal.assign(kCells, 0);
    for (int k : goals) goal[k] = 1;
    for (const CEvent* e : s.events->placedEvents) {
        if (e == nullptr || !Inside(e->CellX, e->CellY) || FlagOf(s, e->Number) != 1) continue;
        char& m = mark[e->CellY * kFloorSize + e->CellX];
        if (e->Trigger == 3) m = CELL_BLOCKED;
        else if (e->Trigger != 0 && m == CELL_FREE) m = CELL_ARMED;
    }
    std::vector<int> blockedCells;
    const int start = lab.PosY * kFloorSize + lab.PosX;
    if (goal[start]) {
        r.firstWay = -2;
        return r;
    }
    open.assign(1, start);
    from[start] = start;
    for (size_t i = 0; i < open.size(); ++i) {
        const int k = open[i];
        for (int w = 0; w < 4; ++w) {
            const Way& d = kWays[w];
            int cx = k % kFloorSize, cy = k / kFloorSize;
            bool stop = false;
            // One step, then on over sliding cells as far as they carry.
            for (int hop = 0; hop < kFloorSize; ++hop) {
                const int nx = cx + d.dx, ny = cy + d.dy;
                if (!(lab.GetNeighbourMask(cx, cy, 0) & d.facing) || !Inside(nx, ny)) {
                    stop = hop == 0;
                    break;
                }
                const int nk = ny * kFloorSize + nx;
                if (mark[nk] == CELL_BLOCKED) {
                    blockedCells.push_back(nk);
                    stop = hop == 0;
                    break;
                }
                cx = nx;
                cy = ny;
                if (!goal[nk] && !throughEvents && mark[nk] == CELL_ARMED) {
                    stop = true;
                    break;
                }
                if (goal[nk] || lab.TerrainGrid[cx][cy] != CELL_SLIDE) break;
            }
            if (stop) continue;
            const int nk = cy * kFloorSize + cx;
            if (from[nk] != -1) continue;
            from[nk] = k;
            way[nk] = w;
            if (goal[nk]) {
                int at = nk;
                while (from[at] != start) at = from[at];
                r.firstWay = way[at];
                return r;
            }
            open.push_back(nk);
        }
    }
    // Nothing found: the blockers at the edge, named once each.
    std::sort(blockedCells.begin(), blockedCells.end());
    blockedCells.erase(std::unique(blockedCells.begin(), blockedCells.end()), blockedCells.end());
    for (const CEvent* e : s.events->placedEvents) {
        if (e == nullptr || e->Trigger != 3 || !Inside(e->CellX, e->CellY)) continue;
        if (!std::binary_search(blockedCells.begin(), blockedCells.end(), e->CellY * kFloorSize + e->CellX)) continue;
        r.blockerEvents.push_back(e);
        r.blockers.push_back(std::to_string(e->Number) + " at (" + std::to_string(e->CellX) + ", " + std::to_string(e->CellY) + ")");
    }
    if (reached != nullptr) *reached = open;
    return r;
}


// ---- the player

// What stopped the run, or empty while it goes on.
struct Failure {
    std::string what;
};

// The party's levels, for the log: the front row's, then the highest of the others.
inline std::string PartyLevels(const CGameSystem& s)
{
    const CPartyRoster& roster = *s.roster;
    std::string out;
    for (int slot = 0; slot < 4; ++slot) {
        const int c = roster.GetFormation(slot);
        if (c == 0) continue;
        if (!out.empty()) out += " ";
        out += "Pc" + std::to_string(c) + ":" + std::to_string(roster.GetRecord(c)->level);
    }
    return out;
}

// The front row's HP and TP, for the log.
inline std::string PartyHealth(const CGameSystem& s)
{
    const CPartyRoster& roster = *s.roster;
    std::string out;
    for (int slot = 0; slot < 4; ++slot) {
        const int c = roster.GetFormation(slot);
        if (c == 0) continue;
        const CRosterRecord& r = *roster.GetRecord(c);
        if (!out.empty()) out += " ";
        out += std::to_string(r.hp) + "/" + std::to_string(r.stats[StatMaxHp]) + "hp " + std::to_string(r.tp) + "tp";
    }
    return out;
}

inline const char* SceneName(int scene)
{
    switch (scene) {
    case SCENE_TITLE: return "title";
    case SCENE_TOWN: return "town";
    case SCENE_LABYRINTH: return "labyrinth";
    case SCENE_BATTLE: return "battle";
    case SCENE_EVENT: return "event";
    case SCENE_CAMP_MENU: return "camp menu";
    default: return "scene";
    }
}

inline const char* StepName(StepKind k)
{
    switch (k) {
    case STEP_NEW_GAME: return "new game";
    case STEP_PLACE: return "town place";
    case STEP_RAISE: return "raise";
    case STEP_GATE: return "gate";
    case STEP_FLOOR: return "to floor";
    case STEP_EVENT: return "event";
    case STEP_CELL: return "to cell";
    case STEP_HOME: return "home";
    case STEP_TOWN: return "town";
    case STEP_BUY: return "buy";
    case STEP_FIELD_BOSS: return "field boss";
    case STEP_SAVE: return "save";
    case STEP_EVENT_TO_TITLE: return "event to the title";
    case STEP_LOAD: return "load";
    case STEP_CRAFT: return "craft";
    case STEP_TRAIN: return "train";
    case STEP_FORMATION: return "formation";
    case STEP_GRIND: return "grind";
    case STEP_NEED: return "need";
    case STEP_HUNT: return "field boss hunt";
    case STEP_END: return "end";
    }
    return "?";
}

// The warp point of the list that brings the party nearest before or on `floor` on the way
// there, or 0 when the list holds none. The story's floors are climbed from 1 to 21; the deep
// floors are gone down from 50 to 47.
inline int BestWarpFor(const CTown& town, int floor)
{
    const bool deep = floor > 21;
    int best = 0, bestFloor = deep ? 1000 : 0;
    for (int i = 1; i <= town.WarpListLast; ++i) {
        for (const WarpPoint& p : kWarpPoints) {
            if (p.id != town.WarpList[i] || (p.floor > 21) != deep) continue;
            if (deep ? (p.floor < floor || p.floor > bestFloor) : (p.floor > floor || p.floor < bestFloor)) continue;
            best = p.id;
            bestFloor = p.floor;
        }
    }
    return best;
}

inline int IndexInWarpList(const CTown& town, int warp)
{
    for (int i = 1; i <= town.WarpListLast; ++i) {
        if (town.WarpList[i] == warp) return i;
    }
    return -1;
}

// The stairs, pits and updrafts of the floor that lead from `floor` towards `target`: the
// events, with the floor each leads to.
struct Exit {
    const CEvent* event;
    int toFloor;
};
inline std::vector<Exit> ExitsTowards(const CGameSystem& s, int floor, int target)
{
    std::vector<Exit> exits;
    int bestDistance = std::abs(target - floor);
    for (const CEvent* e : s.events->placedEvents) {
        if (e == nullptr || (e->Number != 1 && e->Number != 2 && e->Number != 15 && e->Number != 16)) continue;
        if (FlagOf(s, e->Number) != 1) continue;
        EventDestination to{};
        if (!FindEventDestination(e->Number, e->Param, floor, e->CellX, e->CellY, &to)) continue;
        const int distance = std::abs(target - to.floor);
        if (distance >= std::abs(target - floor)) continue;
        if (distance < bestDistance) {
            exits.clear();
            bestDistance = distance;
        }
        if (distance == bestDistance) exits.push_back({e, to.floor});
    }
    return exits;
}

constexpr int kStepFrameLimit = 20000;
constexpr int kHopelessBattleFrames = 4000;

// The crafts the held materials still make when the shop's crafting makes the first recipe it
// can, again and again, as the craft step does: sub recipes in the shop's order, each unlocked
// once any of its items was obtained. A recipe a crafted result would unlock is not counted on,
// since the list the shop shows is made as the crafting opens.
// A recipe's materials, all held in their counts in `held`.
inline bool MaterialsHeld(const ItemAmount (&materials)[kRecipePairs], const int32_t* held)
{
    for (const ItemAmount& m : materials) {
        if (m.item > 0 && held[m.item] < m.count) return false;
    }
    return true;
}

inline int CraftsLeft(int upTo)
{
    static int32_t held[kItemIds];
    std::copy(std::begin(ItemStock::count), std::end(ItemStock::count), held);
    int made = 0;
    while (made < upTo) {
        const RecipeRow* pick = nullptr;
        for (const RecipeRow& r : kSubRecipes) {
            if (RecipeUnlocked(r) && MaterialsHeld(r.materials, held)) {
                pick = &r;
                break;
            }
        }
        if (pick == nullptr) break;
        for (const ItemAmount& m : pick->materials) {
            if (m.item > 0) held[m.item] -= m.count;
        }
        held[pick->result] += 1;
        made += 1;
    }
    return made;
}

struct Player {
    // The route and its answers.
    static inline const Step* route = nullptr;
    static inline int routeLength = 0;
    static inline const Answer* answers = nullptr;
    static inline int answerCount = 0;

    // Where the run stands.
    static inline int current = 0;  // the step carried out
    static inline std::vector<Step> detour;  // steps put in before the current one (resting)
    static inline int stepFrames = 0;
    static inline int stepStage = 0;  // the step's own progress
    static inline int eventStarted = 0;
    static inline int raised = 0;
    static inline storyrun::Pad pad;
    static inline int leftTries = 0;
    static inline int settled = 0;
    static inline std::string failure;
    static inline bool finished = false;
    static inline int frames = 0;
    static inline int frameLimit = 0;
    static inline int lastScene = -1;
    static inline int lastFloor = -1;
    static inline int battles = 0;
    static inline int battleStart = 0;
    static inline int buyTries = 0;
    static inline int64_t lastCount = -1;
    static inline int rests = 0;
    static inline int lastWarp = 0;  // the gate's warp point last taken
    static inline int lastWayFrom = -1;
    static inline int walkingFrames = 0;

    // Screenshots and the log.
    static inline std::string shots;
    static inline std::string pendingShot;
    static inline int shotFrame = 0;
    static inline std::string battleShot;  // the story battle whose first command frame is to be kept
    static inline int shotsTaken = 0;
    static inline int shotsWritten = 0;
    static inline std::vector<std::string> log;
    static inline std::string logPath;
    static inline bool drawEveryFrame = false;

    static void Reset()
    {
        current = 0;
        detour.clear();
        stepFrames = stepStage = eventStarted = raised = 0;
        pad = storyrun::Pad{};
        leftTries = settled = 0;
        failure.clear();
        finished = false;
        frames = 0;
        lastScene = lastFloor = -1;
        battles = rests = lastWarp = 0;
        lastWayFrom = -1;
        walkingFrames = 0;
        grindHere = grindFrom = -1;
        grindBattles = 0;
        detoursTaken = 0;
        pendingShot.clear();
        battleShot.clear();
        shotsTaken = shotsWritten = 0;
        log.clear();
    }

    static const Step& Current() { return detour.empty() ? route[current] : detour.front(); }

    static void Log(const CGameSystem& s, const std::string& what)
    {
        const CLabyrinth& lab = *s.labyrinth;
        const long ms = static_cast<long>(std::clock() * 1000.0 / CLOCKS_PER_SEC);
        char head[160];
        std::snprintf(head, sizeof head, "frame %7d  step %3d  %-9s floor %2d (%3d, %3d)  ", frames, current,
                      SceneName(s.sceneState), lab.Floor, lab.PosX, lab.PosY);
        log.push_back(head + what + "  [" + PartyLevels(s) + "] " + std::to_string(ms) + " ms");
        // Written as it goes, so a run that hangs or crashes still shows how far it got.
        if (!logPath.empty()) {
            if (FILE* f = std::fopen(logPath.c_str(), "a")) {
                std::fprintf(f, "%s\n", log.back().c_str());
                std::fclose(f);
            }
        }
    }

    static void Fail(const CGameSystem& s, const std::string& why)
    {
        if (!failure.empty()) return;
        const Step& step = Current();
        const CLabyrinth& lab = *s.labyrinth;
        failure = "step " + std::to_string(current) + " (" + StepName(step.kind) + " " +
                  std::to_string(step.kind == STEP_EVENT ? step.event : step.arg) + (step.note[0] ? std::string(", ") + step.note : "") +
                  ") on floor " + std::to_string(lab.Floor) + " at (" + std::to_string(lab.PosX) + ", " +
                  std::to_string(lab.PosY) + "), " + SceneName(s.sceneState) + ": " + why;
        Log(s, "FAILED: " + failure);
    }

    // A screenshot `delay` frames from now; the frames just before it are drawn too, so what a
    // frame builds on the one before is there.
    static void Shot(const std::string& name, int delay = 1)
    {
        if (!pendingShot.empty()) return;
        pendingShot = name;
        shotFrame = frames + delay;
    }

    static bool Walking(const CGameSystem& s)
    {
        return s.sceneState == SCENE_LABYRINTH && s.labyrinth->LabyrinthState == 1 && s.sceneTimer >= 2;
    }

    static bool SquareReady(const CGameSystem& s)
    {
        return s.sceneState == SCENE_TOWN && s.town->facility == PLACE_SQUARE && s.town->squareState == 1;
    }

    // ---- checks

    // Whether the check holds; `why` (when given) says what stands instead.
    static bool Holds(const CGameSystem& s, const Check& c, std::string* why)
    {
        const CPartyRoster& roster = *s.roster;
        switch (c.kind) {
        case CHECK_NONE: return true;
        case CHECK_FLAG:
            if (FlagOf(s, c.a) == c.b) return true;
            if (why != nullptr) *why = "flag " + std::to_string(c.a) + " is " + std::to_string(FlagOf(s, c.a)) + ", not " + std::to_string(c.b);
            return false;
        case CHECK_FLAG_AT_LEAST:
            if (FlagOf(s, c.a) >= c.b) return true;
            if (why != nullptr) *why = "flag " + std::to_string(c.a) + " is " + std::to_string(FlagOf(s, c.a)) + ", below " + std::to_string(c.b);
            return false;
        case CHECK_ITEM:
            if (ItemStock::count[c.a] >= c.b) return true;
            if (why != nullptr) *why = "item " + std::to_string(c.a) + " held " + std::to_string(ItemStock::count[c.a]) + ", not " + std::to_string(c.b);
            return false;
        case CHECK_RECRUIT:
            if (roster.words[Word::recruitedFlags + c.a] >= 1) return true;
            if (why != nullptr) *why = "character " + std::to_string(c.a) + " not recruited";
            return false;
        case CHECK_FLOOR:
            if (s.sceneState == SCENE_LABYRINTH && s.labyrinth->Floor == c.a) return true;
            if (why != nullptr) *why = "not on floor " + std::to_string(c.a);
            return false;
        case CHECK_DEFEATED:
            if (roster.words[Word::DefeatCounts + c.a] >= c.b) return true;
            if (why != nullptr) *why = "enemy " + std::to_string(c.a) + " defeated " + std::to_string(roster.words[Word::DefeatCounts + c.a]) + " times";
            return false;
        case CHECK_GONE:
            for (const CEvent* e : s.events->placedEvents) {
                if (e != nullptr && e->Number == c.a && e->Param == c.b) {
                    if (why != nullptr) {
                        *why = "event " + std::to_string(c.a) + ":" + std::to_string(c.b) + " still stands at (" +
                               std::to_string(e->CellX) + ", " + std::to_string(e->CellY) + ")";
                        if (c.a == 13) *why += SealHolds(*s.events, roster, c.b) ? ", though its seal holds" : "; its seal does not hold";
                    }
                    return false;
                }
            }
            return true;
        case CHECK_WORD:
            if (roster.words[c.a] >= c.b) return true;
            if (why != nullptr) *why = "roster word " + std::to_string(c.a) + " is " + std::to_string(roster.words[c.a]) + ", below " + std::to_string(c.b);
            return false;
        case CHECK_BATTLES:
            if (roster.GetRecord(c.a)->battleCount >= c.b) return true;
            if (why != nullptr) *why = "Pc" + std::to_string(c.a) + "'s battle count is " + std::to_string(roster.GetRecord(c.a)->battleCount) + ", below " +
                   std::to_string(c.b);
            return false;
        case CHECK_CRAFTABLE: {
            const int crafted = roster.words[Word::itemsCrafted];
            if (crafted >= c.a || crafted + CraftsLeft(c.a - crafted) >= c.a) return true;
            if (why != nullptr) *why = std::to_string(crafted) + " items crafted and the held materials make " +
                   std::to_string(CraftsLeft(c.a - crafted)) + " more, not " + std::to_string(c.a);
            return false;
        }
        case CHECK_SCENE:
            if (s.sceneState == c.a) return true;
            if (why != nullptr) *why = std::string("the scene is ") + SceneName(s.sceneState);
            return false;
        default: return true;
        }
    }

    // Whether every check of the step holds, asked on every frame of a step that waits for them.
    static bool AllHold(const CGameSystem& s, const Step& step)
    {
        for (const Check& c : step.checks) {
            if (!Holds(s, c, nullptr)) return false;
        }
        return true;
    }

    static void FinishStep(CGameSystem& s)
    {
        const Step& step = Current();
        for (const Check& c : step.checks) {
            std::string why;
            if (!Holds(s, c, &why)) {
                // A town scene that did not play says what it waits on.
                if ((step.kind == STEP_PLACE || step.kind == STEP_TOWN) && c.kind == CHECK_FLAG) why += TownSceneText(s, c.a);
                Fail(s, "its check failed: " + why);
                return;
            }
        }
        std::string what = std::string("done: ") + StepName(step.kind);
        if (step.kind == STEP_EVENT || step.kind == STEP_EVENT_TO_TITLE) what += " " + std::to_string(step.event);
        else if (step.kind != STEP_HOME && step.kind != STEP_TOWN && step.kind != STEP_NEW_GAME) what += " " + std::to_string(step.arg);
        if (step.note[0]) what += std::string(" (") + step.note + ")";
        EndStep(s, what);
    }

    // The step is over, logged as `what`: on to the next one.
    static void EndStep(CGameSystem& s, const std::string& what)
    {
        Log(s, what);
        if (!detour.empty()) {
            detour.erase(detour.begin());
        } else {
            current += 1;
        }
        stepFrames = stepStage = eventStarted = raised = 0;
        settled = 0;
    }

    // ---- the scenes every step passes through

    static int AnswerFor(const CEvent& e)
    {
        for (int i = 0; i < answerCount; ++i) {
            if (answers[i].event == e.Number && (answers[i].phase < 0 || answers[i].phase == e.Phase)) return answers[i].answer;
        }
        return kYes;
    }

    static void PlayEvent(CGameSystem& s)
    {
        const CEvent* e = s.events->runningEvent;
        if (e == nullptr) return;
        const int wanted = AnswerFor(*e);
        if (s.yesNoCursor != wanted && leftTries < 8) {
            pad.Press(PAD_INPUT_LEFT);
            if (pad.bits) leftTries += 1;
            return;
        }
        pad.Press(PAD_INPUT_1);
        if (pad.bits) leftTries = 0;
    }

    static void Fight(CGameSystem& s)
    {
        const CBattleManager& battle = *s.battle;
        // A lost battle of kind 4 goes on with its scene; any other loss stops the run.
        if (battle.phase == 20 && battle.battleKind != 4) {
            Fail(s, "the battle was lost");
            return;
        }
        // A random battle the party cannot finish (enemies whose defence its attacks do not pass)
        // is left by the escape command, as a player would.
        if (battle.battleKind == 0 && frames - battleStart > kHopelessBattleFrames && battle.phase == 2 && battle.menuState == 0) {
            pad.Press(battle.menuCursor == 4 ? PAD_INPUT_1 : PAD_INPUT_UP);
            return;
        }
        pad.Press(PAD_INPUT_1);
    }

    static void OnTitle(CGameSystem& s)
    {
        const CTitleScene& title = *s.title;
        if (title.titleState == 0) pad.Press(PAD_INPUT_1);
        else if (title.titleState == 1 && s.sceneTimer >= 60) pad.Press(title.menuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
    }

    // The camp menu: escape home when the step wants it, else close it again.
    static void OnCampMenu(CGameSystem& s, bool goHome)
    {
        const CCampMenu& camp = *s.campMenu;
        if (camp.screen == CAMP_TOP && camp.topState == TOP_CHOOSING) {
            if (goHome) pad.Press(camp.topCursor == 3 ? PAD_INPUT_1 : PAD_INPUT_RIGHT);
            else pad.Press(PAD_INPUT_2);
        } else if (camp.screen == CAMP_ESCAPE && camp.escapeState == 0) {
            pad.Press(s.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
        } else if (camp.screen != CAMP_TOP && camp.screen != CAMP_ESCAPE) {
            pad.Press(PAD_INPUT_2);
        }
    }

    // In the town: announcements decided through, and from the square into place `place`.
    static void TowardsPlace(CGameSystem& s, int place)
    {
        const CTown& town = *s.town;
        if (town.facility != PLACE_SQUARE) return;
        if (town.squareState >= 1000) {
            pad.Press(PAD_INPUT_1);
        } else if (town.squareState == 1) {
            pad.Press(town.squareCursor == place - 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
        }
    }

    // ---- walking

    // Holds the way towards the goals; true when the party stands on one.
    static bool WalkTowards(CGameSystem& s, const std::vector<int>& goals, const char* what)
    {
        PathResult way = FindWay(s, goals, false);
        if (way.firstWay == -1) way = FindWay(s, goals, true);
        if (way.firstWay == -2) return true;
        if (way.firstWay < 0 && OpenSealOnTheWay(s, way)) return false;
        if (way.firstWay < 0) {
            std::string blockers;
            for (const std::string& b : way.blockers) blockers += (blockers.empty() ? "" : ", ") + b;
            Fail(s, std::string("no path to ") + what + (blockers.empty() ? "" : "; blocking events on the way: " + blockers));
            return false;
        }
        pad.Hold(kWays[way.firstWay].pad);
        return false;
    }

    // A boulder stands again each time its floor is entered: where one whose seal the party
    // meets bars the way, it is opened as the player would, facing it and deciding.
    static bool OpenSealOnTheWay(CGameSystem& s, const PathResult& way)
    {
        for (const CEvent* e : way.blockerEvents) {
            if (e->Number != 13 || !SealHolds(*s.events, *s.roster, e->Param)) continue;
            Log(s, "opening the boulder " + std::to_string(e->Param) + " at (" + std::to_string(e->CellX) + ", " +
                       std::to_string(e->CellY) + ") on the way");
            // Several like boulders may stand at once: the check is only that the party stays.
            detour.insert(detour.begin(), EventAt(13, e->CellX, e->CellY, OnFloor(s.labyrinth->Floor)));
            stepFrames = stepStage = 0;
            return true;
        }
        return false;
    }

    // The front row is spent: TP low, a member down or gone.
    static bool NeedsRest(const CGameSystem& s)
    {
        const CPartyRoster& roster = *s.roster;
        int front = 0;
        for (int slot = 0; slot < 4; ++slot) {
            const int c = roster.GetFormation(slot);
            if (c == 0) continue;
            front += 1;
            const CRosterRecord& r = *roster.GetRecord(c);
            if (r.tp <= 3 || r.hp * 2 < r.stats[StatMaxHp]) return true;
        }
        int entry = 0;
        for (int slot = 0; slot < 4; ++slot) entry += roster.words[Word::EntryFormation + slot] != 0 ? 1 : 0;
        return front < entry;
    }

    static void GoRest(CGameSystem& s)
    {
        const int floor = s.labyrinth->Floor;
        rests += 1;
        Log(s, "resting: home and back to floor " + std::to_string(floor));
        // Fighting on one floor goes on where it began: what drops there may not drop by
        // another of the floor's warp points.
        int warpFloor = 0;
        for (const WarpPoint& p : kWarpPoints) warpFloor = p.id == lastWarp ? p.floor : warpFloor;
        if (Current().kind == STEP_GRIND && warpFloor == floor) {
            const Step back[] = {Home(), Gate(lastWarp)};
            detour.insert(detour.begin(), std::begin(back), std::end(back));
        } else {
            const Step back[] = {Home(), GateFor(floor), ToFloor(floor)};
            detour.insert(detour.begin(), std::begin(back), std::end(back));
        }
        stepFrames = stepStage = 0;
    }

    // ---- the steps

    static void DoNewGame(CGameSystem& s)
    {
        if (s.sceneState == SCENE_TITLE) OnTitle(s);
        else SettleInSquare(s);
    }

    // The square taking input for a few frames ends the step; until then announcements are
    // decided through.
    static void SettleInSquare(CGameSystem& s)
    {
        settled = SquareReady(s) ? settled + 1 : 0;
        if (settled >= 3) FinishStep(s);
        else TowardsPlace(s, 0);
    }

    static bool InTown(CGameSystem& s)
    {
        if (s.sceneState == SCENE_LABYRINTH) Fail(s, "the party is in the labyrinth, not the town");
        return s.sceneState == SCENE_TOWN;
    }

    // Into a town place (stage 0, then 1 once inside) and, once the place is left again, the
    // square settled, which ends the step. True while the party is inside.
    static bool InPlace(CGameSystem& s, int place)
    {
        if (!InTown(s)) return false;
        if (s.town->facility == place) {
            if (stepStage == 0) stepStage = 1;
            return true;
        }
        if (stepStage == 0) TowardsPlace(s, place);
        else SettleInSquare(s);
        return false;
    }

    static void DoTown(CGameSystem& s)
    {
        if (InTown(s)) SettleInSquare(s);
    }

    // Into the place and out again.
    static void DoPlace(CGameSystem& s, int place)
    {
        // Out again: cancel leaves every place from its first screen.
        if (InPlace(s, place) && s.sceneTimer >= 30) pad.Press(PAD_INPUT_2);
    }

    // Experience for the missing levels through the roster's own rule, spent at the level-up
    // house's "level up all".
    static void DoRaise(CGameSystem& s, int level)
    {
        CTown& town = *s.town;
        CPartyRoster& roster = *s.roster;
        if (s.sceneState != SCENE_TOWN) return;
        if (!raised) {
            raised = 1;
            std::string who;
            for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
                if (roster.words[Word::recruitedFlags + c] != 1) continue;
                CRosterRecord& r = *roster.GetRecord(c);
                if (r.level >= level) continue;
                r.exp += CPartyRoster::GetExpForLevels(r.level, level - r.level, r.expRate);
                who += " Pc" + std::to_string(c) + " " + std::to_string(r.level) + "->" + std::to_string(level);
            }
            Log(s, "raise:" + (who.empty() ? std::string(" nobody") : who));
        }
        if (stepStage == 0) {
            if (town.facility == PLACE_LEVEL_UP_HOUSE) stepStage = 1;
            else TowardsPlace(s, PLACE_LEVEL_UP_HOUSE);
            return;
        }
        if (town.facility == PLACE_LEVEL_UP_HOUSE) {
            if (stepStage == 1 && town.LevelUpState == 1) {
                pad.Press(town.LevelUpMenuCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.LevelUpState == 20) {
                stepStage = 2;
                if (s.sceneTimer >= 100) pad.Press(PAD_INPUT_1);
            } else if (stepStage == 2 && town.LevelUpState == 1) {
                pad.Press(PAD_INPUT_2);
            }
            return;
        }
        if (stepStage < 2) return;
        settled = SquareReady(s) ? settled + 1 : 0;
        if (settled < 3) {
            TowardsPlace(s, 0);
            return;
        }
        for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
            if (roster.words[Word::recruitedFlags + c] == 1 && roster.GetRecord(c)->level < level) {
                Fail(s, "character " + std::to_string(c) + " is still at level " + std::to_string(roster.GetRecord(c)->level));
                return;
            }
        }
        FinishStep(s);
    }

    static void DoGate(CGameSystem& s, const Step& step)
    {
        CTown& town = *s.town;
        if (s.sceneState == SCENE_LABYRINTH) {
            stepStage = 2;
            settled = Walking(s) ? settled + 1 : 0;
            if (settled >= 2) FinishStep(s);
            else if (s.labyrinth->LabyrinthState == 0) pad.Press(PAD_INPUT_1);  // the arrival's title
            return;
        }
        if (s.sceneState != SCENE_TOWN) return;
        if (town.facility != PLACE_LABYRINTH_GATE) {
            TowardsPlace(s, PLACE_LABYRINTH_GATE);
            return;
        }
        if (town.GateState != 1) return;
        int warp = step.arg;
        if (warp == 0) warp = BestWarpFor(town, step.param);
        const int index = IndexInWarpList(town, warp);
        if (index < 0) {
            Fail(s, "warp point " + std::to_string(warp) + " is not in the gate's list");
            return;
        }
        pad.Press(town.WarpCursor + town.WarpScroll == index ? PAD_INPUT_1 : PAD_INPUT_DOWN);
        if (stepStage == 0) {
            stepStage = 1;
            lastWarp = warp;
            Log(s, "gate: warp point " + std::to_string(warp));
        }
    }

    static void DoHome(CGameSystem& s)
    {
        if (s.sceneState == SCENE_CAMP_MENU) {
            OnCampMenu(s, true);
            return;
        }
        if (s.sceneState == SCENE_TOWN) {
            SettleInSquare(s);
            return;
        }
        if (Walking(s)) pad.Press(PAD_INPUT_2);
    }

    // The goals of a placed event: its cell, or for a blocker the open cells beside it.
    static std::vector<int> GoalsOf(const CGameSystem& s, const CEvent& e)
    {
        std::vector<int> goals;
        if (e.Trigger != 3) {
            goals.push_back(e.CellY * kFloorSize + e.CellX);
            return goals;
        }
        for (const Way& w : kWays) {
            const int x = e.CellX - w.dx, y = e.CellY - w.dy;
            if (Inside(x, y) && (s.labyrinth->GetNeighbourMask(x, y, 0) & w.facing)) goals.push_back(y * kFloorSize + x);
        }
        return goals;
    }

    // The step's placed event: by number and param, or by its cell when the step names one.
    static const CEvent* FindPlaced(const CGameSystem& s, const Step& step)
    {
        for (const CEvent* e : s.events->placedEvents) {
            if (e == nullptr || e->Number != step.event || (step.param >= 0 && e->Param != step.param)) continue;
            if (step.arg > 0 && e->CellY * kFloorSize + e->CellX != step.arg - 1) continue;
            return e;
        }
        return nullptr;
    }

    static void DoEvent(CGameSystem& s, const Step& step)
    {
        CLabyrinth& lab = *s.labyrinth;
        if (eventStarted && step.kind == STEP_EVENT_TO_TITLE) {
            if (s.sceneState == SCENE_TITLE && s.title->titleState == 1) FinishStep(s);
            return;
        }
        if (eventStarted) {
            // Played: the step ends once the party walks again (or the event sent it home).
            settled = (Walking(s) || SquareReady(s)) ? settled + 1 : 0;
            if (settled >= 3) FinishStep(s);
            else if (s.sceneState == SCENE_TOWN) TowardsPlace(s, 0);
            else if (s.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 0) pad.Press(PAD_INPUT_1);
            return;
        }
        if (SquareReady(s)) {
            Fail(s, "the party is in the town, not on a floor");
            return;
        }
        if (!Walking(s)) return;
        if (NeedsRest(s)) {
            GoRest(s);
            return;
        }
        const CEvent* e = FindPlaced(s, step);
        if (e == nullptr) {
            Fail(s, "floor " + std::to_string(lab.Floor) + " holds no event " + std::to_string(step.event));
            return;
        }
        if (FlagOf(s, e->Number) != 1 && e->Number < kEventFlags) {
            Fail(s, "event " + std::to_string(e->Number) + " at (" + std::to_string(e->CellX) + ", " + std::to_string(e->CellY) +
                        ") did not start: its flag is " + std::to_string(FlagOf(s, e->Number)));
            return;
        }
        const std::vector<int> goals = GoalsOf(s, *e);
        const std::string what = "event " + std::to_string(e->Number) + " at (" + std::to_string(e->CellX) + ", " + std::to_string(e->CellY) + ")";
        if (e->Trigger != 3 && lab.PosX == e->CellX && lab.PosY == e->CellY) {
            // Standing on it already: a step off and back on starts it.
            for (const Way& w : kWays) {
                if (FreeStep(s, w)) {
                    pad.Hold(w.pad);
                    return;
                }
            }
            Fail(s, "standing on " + what + " with no cell to step off to");
            return;
        }
        if (!WalkTowards(s, goals, what.c_str())) return;
        // Beside a blocker: face it, then decide.
        for (const Way& w : kWays) {
            if (lab.PosX + w.dx != e->CellX || lab.PosY + w.dy != e->CellY) continue;
            if (lab.Facing != w.facing) pad.Hold(w.pad);
            else pad.Press(PAD_INPUT_1);
            return;
        }
    }

    // A walking step that has arrived ends after a frame to settle; one that has not may first go
    // home to rest. True when the frame is spent on either.
    static bool ArrivedOrResting(CGameSystem& s, bool arrived)
    {
        if (arrived) {
            settled += 1;
            if (settled >= 2) FinishStep(s);
            return true;
        }
        settled = 0;
        if (!NeedsRest(s)) return false;
        GoRest(s);
        return true;
    }

    static void DoCell(CGameSystem& s, const Step& step)
    {
        if (!Walking(s)) return;
        if (ArrivedOrResting(s, s.labyrinth->PosX == step.arg && s.labyrinth->PosY == step.param)) return;
        const std::string what = "(" + std::to_string(step.arg) + ", " + std::to_string(step.param) + ")";
        WalkTowards(s, {step.param * kFloorSize + step.arg}, what.c_str());
    }

    static void DoFloor(CGameSystem& s, int target)
    {
        CLabyrinth& lab = *s.labyrinth;
        if (s.sceneState == SCENE_TOWN) {
            Fail(s, "the party is in the town");
            return;
        }
        if (!Walking(s)) {
            if (s.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 0) pad.Press(PAD_INPUT_1);
            return;
        }
        if (ArrivedOrResting(s, lab.Floor == target)) return;
        const std::vector<Exit> exits = ExitsTowards(s, lab.Floor, target);
        if (exits.empty()) {
            Fail(s, "floor " + std::to_string(lab.Floor) + " has no stairs towards floor " + std::to_string(target));
            return;
        }
        std::vector<int> goals;
        for (const Exit& x : exits) goals.push_back(x.event->CellY * kFloorSize + x.event->CellX);
        const std::string what = "the stairs towards floor " + std::to_string(target);
        WalkTowards(s, goals, what.c_str());
    }

    // The shop's buy list: the main list first, then the sub list, until the item is held enough.
    static void DoBuy(CGameSystem& s, int item, int held)
    {
        CTown& town = *s.town;
        if (stepStage >= 1 && SquareReady(s) && ItemStock::count[item] < held) {
            Fail(s, "the shop did not sell item " + std::to_string(item) + " (not offered, or " +
                        std::to_string(s.roster->Get64(Word::money)) + " money is too little)");
            return;
        }
        if (!InPlace(s, PLACE_SHOP)) return;
        const bool enough = ItemStock::count[item] >= held;
        switch (town.ShopState) {
        case 1:
            if (enough || stepStage > 2) pad.Press(PAD_INPUT_2);
            else pad.Press(town.ShopMenuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
            break;
        case 10: {
            const int category = stepStage == 1 ? 0 : 1;
            if (enough || stepStage > 2) pad.Press(PAD_INPUT_2);
            else pad.Press(town.ShopCategory == category ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            break;
        }
        case 11: {
            int index = -1;
            for (int i = 0; i <= town.ShopListLast && i < kShopListSize; ++i) {
                if (town.ShopList[i] == item) index = i;
            }
            if (enough || index < 0 || stepStage > 2) {
                if (index < 0 && pad.released && stepStage <= 2) stepStage += 1;  // not in this list: the next one
                pad.Press(PAD_INPUT_2);
            } else if (town.ShopRowCursor + town.ShopScroll != index) {
                pad.Press(PAD_INPUT_DOWN);
            } else {
                const int64_t before = ItemStock::count[item];
                pad.Press(PAD_INPUT_1);
                if (pad.bits && before == lastCount && ++buyTries > 20) stepStage = 3;  // money ran out
                lastCount = before;
            }
            break;
        }
        default: break;
        }
    }

    // Towards a roaming field boss of the floor, which comes to meet the party.
    static void DoFieldBoss(CGameSystem& s, const Step& step)
    {
        if (!Walking(s)) return;
        if (Holds(s, step.checks[0], nullptr)) {
            FinishStep(s);
            return;
        }
        if (NeedsRest(s)) {
            GoRest(s);
            return;
        }
        for (const CFieldBoss* boss : s.labyrinth->FieldBosses) {
            if (boss == nullptr || boss->enemyId != step.arg) continue;
            // The open cell nearest to it; once there, a step away and back lets it come on.
            std::vector<int> reached, near;
            FindWay(s, {}, false, &reached);
            int best = 1 << 30;
            for (int k : reached) {
                const int d = std::abs(k % kFloorSize - boss->x) + std::abs(k / kFloorSize - boss->y);
                if (d < best) near.clear();
                if (d <= best) {
                    best = d;
                    near.push_back(k);
                }
            }
            PathResult way = FindWay(s, near, false);
            if (way.firstWay == -2) {
                for (const Way& w : kWays) {
                    if (FreeStep(s, w)) {
                        pad.Hold(w.pad);
                        return;
                    }
                }
            }
            if (way.firstWay >= 0) {
                pad.Hold(kWays[way.firstWay].pad);
                return;
            }
            Fail(s, "no way towards field boss " + std::to_string(step.arg) + " at (" + std::to_string(boss->x) + ", " + std::to_string(boss->y) + ")");
            return;
        }
        Fail(s, "no field boss " + std::to_string(step.arg) + " on floor " + std::to_string(s.labyrinth->Floor));
    }

    // The save house's Save row, the slot, Yes; then out to the square.
    static void DoSave(CGameSystem& s, int slot)
    {
        CTown& town = *s.town;
        if (!InPlace(s, PLACE_SAVE_HOUSE)) return;
        const bool saved = stepStage == 2;
        switch (town.SaveHouseState) {
        case 1: pad.Press(saved ? PAD_INPUT_2 : town.SaveMenuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP); break;
        case 10: pad.Press(saved ? PAD_INPUT_2 : town.SaveSlot == slot ? PAD_INPUT_1 : PAD_INPUT_RIGHT); break;
        case 11: pad.Press(s.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT); break;
        case 12:
            stepStage = 2;
            if (town.SaveFailed) Fail(s, "saving into slot " + std::to_string(slot) + " failed");
            pad.Press(PAD_INPUT_1);
            break;
        default: break;
        }
    }

    // The title's Load, the slot, Yes; then the square taking input.
    static void DoLoad(CGameSystem& s, int slot)
    {
        const CTitleScene& title = *s.title;
        if (s.sceneState != SCENE_TITLE) {
            SettleInSquare(s);
            return;
        }
        switch (title.titleState) {
        case 0: pad.Press(PAD_INPUT_1); break;
        case 1:
            if (s.sceneTimer >= 60) pad.Press(title.menuCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            break;
        case 20: pad.Press(title.listCursor == slot ? PAD_INPUT_1 : PAD_INPUT_RIGHT); break;
        case 21: pad.Press(s.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT); break;
        default: break;
        }
    }

    static void DoStep(CGameSystem& s)
    {
        const Step step = Current();
        stepFrames += 1;
        switch (step.kind) {
        case STEP_NEW_GAME: DoNewGame(s); break;
        case STEP_TOWN: DoTown(s); break;
        case STEP_PLACE: DoPlace(s, step.arg); break;
        case STEP_RAISE: DoRaise(s, step.arg); break;
        case STEP_GATE: DoGate(s, step); break;
        case STEP_HOME: DoHome(s); break;
        case STEP_EVENT:
        case STEP_EVENT_TO_TITLE: DoEvent(s, step); break;
        case STEP_CELL: DoCell(s, step); break;
        case STEP_FLOOR: DoFloor(s, step.arg); break;
        case STEP_BUY: DoBuy(s, step.arg, step.param); break;
        case STEP_FIELD_BOSS: DoFieldBoss(s, step); break;
        case STEP_SAVE: DoSave(s, step.arg); break;
        case STEP_LOAD: DoLoad(s, step.arg); break;
        case STEP_CRAFT: DoCraft(s, step.arg); break;
        case STEP_TRAIN: DoTrain(s, step.arg); break;
        case STEP_FORMATION: DoFormation(s, step); break;
        case STEP_GRIND: DoGrind(s, step); break;
        case STEP_NEED: DoNeed(s, step); break;
        case STEP_HUNT: DoHunt(s); break;
        case STEP_END: finished = true; break;
        }
    }

    // No need takes this many detours: each one ends only once its own check holds.
    static constexpr int kDetourLimit = 8;

    // In the settled square: the need holds (or is moot) and the step ends, or its detour is put
    // in before it and the need is asked again when the detour is done.
    static void DoNeed(CGameSystem& s, const Step& step)
    {
        if (!InTown(s)) return;
        settled = SquareReady(s) ? settled + 1 : 0;
        if (settled < 3) {
            TowardsPlace(s, 0);
            return;
        }
        const std::string about = step.note[0] ? std::string(" (") + step.note + ")" : "";
        std::string why;
        const bool held = Holds(s, step.checks[0], &why) || (step.checks[1].kind != CHECK_NONE && Holds(s, step.checks[1], nullptr));
        if (held && takeEveryDetour && detoursTaken == 0) why = "held, taken anyway";
        else if (held) {
            detoursTaken = 0;
            EndStep(s, "done: need" + about);
            return;
        }
        if (detoursTaken >= kDetourLimit) {
            Fail(s, "the need still does not hold after " + std::to_string(detoursTaken) + " detours: " + why);
            return;
        }
        detoursTaken += 1;
        Log(s, "need" + about + ": " + why + "; detour " + std::to_string(detoursTaken));
        detour.insert(detour.begin(), step.detour, step.detour + step.detourLength);
        stepFrames = stepStage = settled = 0;
    }

    // In the square: the first hunting ground whose field boss is out (a beaten one stays away
    // for a number of departures), its warp point and the boss beaten once more.
    static void DoHunt(CGameSystem& s)
    {
        if (!InTown(s) || !SquareReady(s)) return;
        const CPartyRoster& roster = *s.roster;
        for (int i = 0; i < huntingGroundCount; ++i) {
            const HuntingGround& g = huntingGrounds[i];
            if (s.labyrinth->FieldBossCooldown[g.marker] != 0) continue;
            const int beaten = roster.words[Word::DefeatCounts + g.enemy];
            Step boss = FieldBoss(g.enemy);
            boss.checks[0] = Defeated(g.enemy, beaten + 1);
            const Step hunt[] = {Gate(g.warp), boss};
            EndStep(s, "field boss hunt: " + std::to_string(g.enemy) + " from warp point " + std::to_string(g.warp));
            detour.insert(detour.begin(), std::begin(hunt), std::end(hunt));
            return;
        }
        Fail(s, "no hunting ground's field boss is out");
    }

    // The shop's crafting, sub recipes: the first recipe the held materials make, again and again,
    // until the shop has crafted `target` items or nothing more can be made (the step's check then
    // says how many were). A scene the count starts plays in the middle of the menus.
    static void DoCraft(CGameSystem& s, int target)
    {
        CTown& town = *s.town;
        if (!InPlace(s, PLACE_SHOP)) return;
        const bool leave = s.roster->words[Word::itemsCrafted] >= target || stepStage == 9;
        switch (town.ShopState) {
        case 1:
            if (leave) pad.Press(PAD_INPUT_2);
            else if (town.ShopMode != 1) Fail(s, "the shop offers no crafting");
            else pad.Press(town.ShopMenuCursor == 2 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            break;
        case 30:
            if (leave) pad.Press(PAD_INPUT_2);
            else pad.Press(town.ShopCategory == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            break;
        case 31: {
            if (leave) {
                pad.Press(PAD_INPUT_2);
                break;
            }
            int e = -1;
            for (int i = 0; i <= town.ShopListLast && i < kShopListSize; ++i) {
                if (town.ShopList[i] != 0 && MaterialsHeld(town.CraftRecipes[i].pairs, ItemStock::count)) {
                    e = i;
                    break;
                }
            }
            if (e < 0) {
                stepStage = 9;  // nothing left to craft
                break;
            }
            const int at = town.ShopRowCursor + 2 * town.ShopScroll;
            if (at / 2 != e / 2) pad.Press(PAD_INPUT_DOWN);
            else if (at != e) pad.Press(PAD_INPUT_RIGHT);
            else pad.Press(PAD_INPUT_1);
            break;
        }
        case 32: pad.Press(s.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT); break;
        default: break;
        }
    }

    // Raises are bought on a character's six stats up to this many each, then on the next
    // character's: the price grows with the raises a stat already has.
    static constexpr int kRaisesPerRow = 30;

    // The training house's stat raises, ten at a time (button 4), until `target` were bought.
    static void DoTrain(CGameSystem& s, int target)
    {
        CTown& town = *s.town;
        CPartyRoster& roster = *s.roster;
        if (!InPlace(s, PLACE_TRAINING_HOUSE)) return;
        const bool done = roster.Get64(Word::statRaisesBought) >= target;
        switch (town.TrainingState) {
        case training::TS_MENU: pad.Press(done ? PAD_INPUT_2 : (town.TrainingMenuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP)); break;
        case training::TS_STAT_LIST: pad.Press(done ? PAD_INPUT_2 : PAD_INPUT_1); break;
        case training::TS_STAT_ROWS: {
            if (done) {
                pad.Press(PAD_INPUT_2);
                break;
            }
            const CRosterRecord& r = *roster.GetRecord(training::CharacterAtCursor(town));
            int want = -1;
            for (int k = 0; k < 6; ++k) {
                if (r.trainingRaises[k] < kRaisesPerRow) {
                    want = k;
                    break;
                }
            }
            if (want < 0) pad.Press(PAD_INPUT_RIGHT);
            else if (town.TrainingRowCursor != want) pad.Press(town.TrainingRowCursor > want ? PAD_INPUT_UP : PAD_INPUT_DOWN);
            else pad.Press(PAD_INPUT_4);
            break;
        }
        default: break;
        }
    }

    // The party house's formation: a slot holding someone unwanted is emptied (button 4) first,
    // then each empty front slot gets its character from the roster list.
    static void DoFormation(CGameSystem& s, const Step& step)
    {
        CTown& town = *s.town;
        const CPartyRoster& roster = *s.roster;
        int want[kFormationSlots] = {};
        for (int i = 0; i < 4; ++i) want[i] = (step.arg >> (8 * i)) & 255;
        if (!InPlace(s, PLACE_PARTY_HOUSE)) return;
        bool done = true;
        for (int i = 0; i < kFormationSlots; ++i) done = done && roster.GetFormation(i) == want[i];
        switch (town.PartyHouseState) {
        case 1: pad.Press(done ? PAD_INPUT_2 : (town.PartyHouseCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP)); break;
        case 10: {
            if (done) {
                pad.Press(PAD_INPUT_2);
                break;
            }
            int slot = -1;
            bool clear = false;
            for (int i = 0; i < kFormationSlots && slot < 0; ++i) {
                if (roster.GetFormation(i) != 0 && roster.GetFormation(i) != want[i]) {
                    slot = i;
                    clear = true;
                }
            }
            for (int i = 0; i < kFormationSlots && slot < 0; ++i) {
                if (roster.GetFormation(i) == 0 && want[i] != 0) slot = i;
            }
            const int cur = town.FormationSlotCursor;
            if (cur / 4 != slot / 4) pad.Press(PAD_INPUT_UP);
            else if (cur % 4 != slot % 4) pad.Press(PAD_INPUT_RIGHT);
            else pad.Press(clear ? PAD_INPUT_4 : PAD_INPUT_1);
            break;
        }
        case 11: {
            const int p = want[town.FormationSlotCursor] - 1;
            const int at = town.RosterListCursor + 2 * town.RosterListTopRow;
            if (p < 0) pad.Press(PAD_INPUT_2);
            else if (at / 2 < p / 2) pad.Press(PAD_INPUT_DOWN);
            else if (at / 2 > p / 2) pad.Press(PAD_INPUT_UP);
            else if (at != p) pad.Press(PAD_INPUT_RIGHT);
            else pad.Press(PAD_INPUT_1);
            break;
        }
        default: break;
        }
    }

    // Grinding: the cell the party stands on and the one it came from, to walk to and fro.
    static inline int grindHere = -1;
    static inline int grindFrom = -1;
    static inline int grindBattles = 0;
    static inline const HuntingGround* huntingGrounds = nullptr;
    static inline int huntingGroundCount = 0;
    static inline int detoursTaken = 0;  // by the current need step
    static inline bool takeEveryDetour = false;  // each need's detour once, held or not

    // To and fro between two free cells with the encounter key held, so every step meets a
    // battle; home to rest when the front row runs low. Each battle fought counts as progress.
    static void DoGrind(CGameSystem& s, const Step& step)
    {
        if (grindBattles != battles) {
            grindBattles = battles;
            stepFrames = 0;
        }
        if (!Walking(s)) return;
        const bool all = AllHold(s, step);
        if (all || NeedsRest(s)) {
            KitTest_SetKey(KEY_INPUT_M, false);
            if (all) FinishStep(s);
            else GoRest(s);
            return;
        }
        KitTest_SetKey(KEY_INPUT_M, true);
        const CLabyrinth& lab = *s.labyrinth;
        const int here = lab.PosY * kFloorSize + lab.PosX;
        if (here != grindHere) {
            grindFrom = grindHere;
            grindHere = here;
        }
        int pick = -1;
        for (int w = 0; w < 4; ++w) {
            const Way& d = kWays[w];
            const int nx = lab.PosX + d.dx, ny = lab.PosY + d.dy;
            if (!FreeStep(s, d) || lab.TerrainGrid[nx][ny] == CELL_SLIDE) continue;
            if (pick < 0 || ny * kFloorSize + nx == grindFrom) pick = w;
        }
        if (pick < 0) {
            Fail(s, "no free cell beside the party to walk to and fro");
            return;
        }
        pad.Hold(kWays[pick].pad);
    }

    // ---- the frame

    static void Observe(CGameSystem& s)
    {
        const CLabyrinth& lab = *s.labyrinth;
        if (s.sceneState == SCENE_BATTLE && lastScene != SCENE_BATTLE) {
            battles += 1;
            std::string enemies, first;
            for (int slot = 12; slot <= 16; ++slot) {
                const CUnit* u = s.battle->GetUnit(slot);
                if (u == nullptr) continue;
                enemies += " " + std::to_string(u->unitId);
                if (first.empty()) first = std::to_string(u->unitId);
            }
            const CEvent* e = s.events->runningEvent;
            const bool story = lastScene == SCENE_EVENT && e != nullptr;
            Log(s, std::string(story ? "story battle (event " + std::to_string(e->Number) + "):" : "battle:") + enemies +
                       " vs " + PartyHealth(s));
            battleStart = frames;
            // Named by the event and its first enemy: an event may fight more than one battle.
            battleShot = story ? "story_battle_" + std::to_string(e->Number) + "_" + first + ".png" : "";
        }
        if (s.sceneState == SCENE_BATTLE && !battleShot.empty() && s.battle->phase == 2) {
            // The battle's opening is black: its first frame with the units and the command menu up.
            Shot(battleShot, 20);
            battleShot.clear();
        }
        // The ending's white-out, a hundred frames into it.
        const CEvent* running = s.events->runningEvent;
        if (s.sceneState == SCENE_EVENT && running != nullptr && running->Number == 2013 && running->Phase == 360 &&
            running->Frame == 96) {
            Shot("ending_white_out.png", 4);
        }
        // The post-game's last scene: its closing picture risen out of black.
        if (s.sceneState == SCENE_EVENT && running != nullptr && running->Number == 2124 && running->Phase == 5000 &&
            running->Frame == 100) {
            Shot("last_scene.png", 4);
        }
        if (lastScene == SCENE_BATTLE && s.sceneState != SCENE_BATTLE) {
            Log(s, " battle over after " + std::to_string(frames - battleStart) + " frames: " + PartyHealth(s));
        }
        if (s.sceneState == SCENE_EVENT && lastScene != SCENE_EVENT && s.events->runningEvent != nullptr) {
            Log(s, "event " + std::to_string(s.events->runningEvent->Number) + " starts");
        }
        const bool fromTown = lastScene == SCENE_TOWN || lastScene == SCENE_TITLE;
        if (s.sceneState == SCENE_LABYRINTH && (fromTown || lab.Floor != lastFloor)) {
            // The arrival fades in under the floor's title: kept once the title stands.
            // Floor 21 has a later form once the great hole's battle is done: kept apart.
            const bool laterForm = lab.Floor == 21 && FlagOf(s, 4720) >= 2;
            if (lab.Floor != lastFloor) {
                Shot("floor_" + std::string(lab.Floor < 10 ? "0" : "") + std::to_string(lab.Floor) + (laterForm ? "_later" : "") + ".png", 90);
            }
            Log(s, "arrives on floor " + std::to_string(lab.Floor));
            lastFloor = lab.Floor;
        }
        lastScene = s.sceneState;
    }

    static void BeforeScene(CGameSystem& /*s*/, int /*frame*/)
    {
        const bool draw = drawEveryFrame || (!pendingShot.empty() && frames + 1 >= shotFrame - 3);
        KitTest_SetDrawing(draw);
        if (draw) ClsDrawScreen();
    }

    static bool AfterFrame(CGameSystem& s, int /*frame*/)
    {
        frames += 1;
        if (!pendingShot.empty() && frames >= shotFrame) {
            // Drawn this frame: saved now.
            const std::string path = shots + "/" + pendingShot;
            shotsWritten += KitTest_SavePng(DX_SCREEN_BACK, path.c_str()) == 0 ? 1 : 0;
            shotsTaken += 1;
            pendingShot.clear();
        }
        pad.bits = 0;
        Observe(s);
        const Step& step = Current();
        if (s.sceneState == SCENE_EVENT && (step.kind == STEP_EVENT || step.kind == STEP_EVENT_TO_TITLE) &&
            s.events->runningEvent != nullptr &&
            s.events->runningEvent->Number == step.event) {
            eventStarted = 1;
        }
        if (s.sceneState == SCENE_BATTLE) Fight(s);
        else if (s.sceneState == SCENE_EVENT) PlayEvent(s);
        else if (s.sceneState == SCENE_CAMP_MENU) OnCampMenu(s, Current().kind == STEP_HOME);
        else if (s.sceneState == SCENE_TITLE && Current().kind == STEP_EVENT_TO_TITLE) DoStep(s);
        else if (s.sceneState == SCENE_TITLE && Current().kind != STEP_NEW_GAME && Current().kind != STEP_LOAD &&
                 Current().kind != STEP_END)
            Fail(s, "back on the title");
        // Members spent of TP leave, and a party without a front row goes home, each told in a
        // line that decide moves on.
        else if (s.sceneState == SCENE_LABYRINTH && s.labyrinth->LabyrinthState >= 6 && s.labyrinth->LabyrinthState <= 8) pad.Press(PAD_INPUT_1);
        else DoStep(s);
        if (frameLimit > 0 && frames >= frameLimit && failure.empty() && !finished) Fail(s, "the frame limit was reached");
        // No step of the route takes this long: something stopped answering.
        if (stepFrames > kStepFrameLimit && failure.empty() && !finished) {
            Fail(s, "the step took more than " + std::to_string(kStepFrameLimit) + " frames (labyrinth state " +
                        std::to_string(s.labyrinth->LabyrinthState) + " timer " + std::to_string(s.sceneTimer) + ", town place " +
                        std::to_string(s.town->facility) + ", square state " + std::to_string(s.town->squareState) + " cursor " +
                        std::to_string(s.town->squareCursor) + ", shop state " + std::to_string(s.town->ShopState) + ")");
        }
        KitTest_SetJoypad(pad.bits);
        return failure.empty() && !finished;
    }
};

}  // namespace wholestory
