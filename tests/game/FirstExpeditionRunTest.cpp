// A first expedition played end to end through the real frame loop on freshly generated content,
// as a player would with the joypad: the title's New Game, the town square, the labyrinth gate,
// floor 1, a walk until a random battle, the battle fought with the attack command, the walk back
// to the arrival cell, home through the camp menu, a save into slot 1 at the save house, back to
// the title and a load of slot 1. A second start-up of the game loads slot 1 again and must find
// the same game, field by field, and write the same bytes when it saves it once more.
// Each stage leaves a screenshot in the screenshot folder (looked at, not compared).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Kit.h"
#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/WinMainTest.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tests/party/PartyTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"
#include "tests/town/TownRunSupport.h"
#include "town/CTown.h"

namespace {

namespace fs = std::filesystem;

// The arrival cell of floor 1, where the gate's first row sets the party down.
constexpr int kArrivalX = 65;
constexpr int kArrivalY = 65;

// What the enemies met around floor 1's arrival cell pay at tier 1, by the field-enemy table;
// there the encounter table draws only these two.
struct Reward {
    int enemy;
    int exp;
    int money;
};
constexpr Reward kFloorOneRewards[] = {
    {101, 4, 4},
    {103, 4, 6},
};

// The game as a save keeps it: every field a load must give back.
struct CharacterState {
    int32_t level;
    int64_t exp, hp, mp, tp;
    int64_t stats[StatCount];
    int32_t trainingRaises[kTrainingKinds];
    int32_t extraRaises[kExtraRaiseKinds];
    int32_t subclass;
    int32_t skillIds[kSkillSlots];
    int32_t skillLevels[kSkillSlots];
    int32_t accessGrants[kFixedSlots];
    int32_t skillPoints, raisePoints;
    int32_t bonusPoints[kBonusPointKinds];
    int32_t skillPointItems, battleCount;
    int32_t equipment[kEquipSlots];
};

struct GameState {
    std::map<int, int32_t> words;  // the roster words a save keeps, by word index
    CharacterState characters[kLastCharacter + 1] = {};
    int playTime = 0;
    std::vector<int> eventFlags;
    std::vector<int32_t> itemCounts;
    std::vector<int32_t> itemObtained;
    std::vector<int> fieldBossCooldown;
    std::vector<int> favourites;  // registered flags, then the sets
};

GameState Capture(const CGameSystem& s)
{
    GameState g;
    const CPartyRoster& roster = *s.roster;
    auto keep = [&](int first, int last) {
        for (int w = first; w < last; ++w) g.words[w] = roster.words[w];
    };
    keep(Word::recruitedFlags, Word::recruitedListCount);  // recruits, achievements, kill counts
    keep(Word::PartyFormation, Word::PartyFormation + kFormationSlots);
    keep(Word::deepestFloor, Word::RosterLabelTable);
    keep(Word::money, Word::pictures);
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        const CRosterRecord& r = *roster.GetRecord(c);
        CharacterState& k = g.characters[c];
        k.level = r.level;
        k.exp = r.exp;
        k.hp = r.hp;
        k.mp = r.mp;
        k.tp = r.tp;
        for (int i = 0; i < StatCount; ++i) k.stats[i] = r.stats[i];
        for (int i = 0; i < kTrainingKinds; ++i) k.trainingRaises[i] = r.trainingRaises[i];
        for (int i = 0; i < kExtraRaiseKinds; ++i) k.extraRaises[i] = r.extraRaises[i];
        k.subclass = r.subclass;
        for (int i = 0; i < kSkillSlots; ++i) {
            k.skillIds[i] = r.skills[i].id;
            k.skillLevels[i] = r.skills[i].level;
        }
        for (int i = 0; i < kFixedSlots; ++i) k.accessGrants[i] = r.accessGrants[i];
        k.skillPoints = r.skillPoints;
        k.raisePoints = r.raisePoints;
        for (int i = 0; i < kBonusPointKinds; ++i) k.bonusPoints[i] = r.bonusPoints[i];
        k.skillPointItems = r.skillPointItems;
        k.battleCount = r.battleCount;
        for (int i = 0; i < kEquipSlots; ++i) k.equipment[i] = r.equipment[i];
    }
    g.playTime = s.playTime;
    g.eventFlags.assign(std::begin(s.events->eventFlags), std::end(s.events->eventFlags));
    g.itemCounts.assign(std::begin(ItemStock::count), std::end(ItemStock::count));
    g.itemObtained.assign(std::begin(ItemStock::obtained), std::end(ItemStock::obtained));
    g.fieldBossCooldown.assign(std::begin(s.labyrinth->FieldBossCooldown), std::end(s.labyrinth->FieldBossCooldown));
    for (int used : s.town->FavouriteRegistered) g.favourites.push_back(used);
    for (const auto& set : s.town->FavouriteFormations) {
        for (int entry : set) g.favourites.push_back(entry);
    }
    return g;
}

// Every field in which the two differ, named, leaving out the event flags listed; empty when
// they are the same game.
std::vector<std::string> Differences(const GameState& saved, const GameState& loaded,
                                     const std::vector<int>& repairedFlags = {})
{
    std::vector<std::string> out;
    auto field = [&](const std::string& name, int64_t a, int64_t b) {
        if (a != b) out.push_back(name + ": saved " + std::to_string(a) + ", loaded " + std::to_string(b));
    };
    for (const auto& [w, value] : saved.words) field("roster word " + std::to_string(w), value, loaded.words.at(w));
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        const CharacterState& a = saved.characters[c];
        const CharacterState& b = loaded.characters[c];
        const std::string who = "character " + std::to_string(c) + " ";
        field(who + "level", a.level, b.level);
        field(who + "exp", a.exp, b.exp);
        field(who + "hp", a.hp, b.hp);
        field(who + "mp", a.mp, b.mp);
        field(who + "tp", a.tp, b.tp);
        for (int i = 0; i < StatCount; ++i) field(who + "stat " + std::to_string(i), a.stats[i], b.stats[i]);
        for (int i = 0; i < kTrainingKinds; ++i) field(who + "training " + std::to_string(i), a.trainingRaises[i], b.trainingRaises[i]);
        for (int i = 0; i < kExtraRaiseKinds; ++i) field(who + "extra raise " + std::to_string(i), a.extraRaises[i], b.extraRaises[i]);
        field(who + "subclass", a.subclass, b.subclass);
        for (int i = 0; i < kSkillSlots; ++i) {
            field(who + "skill id " + std::to_string(i), a.skillIds[i], b.skillIds[i]);
            field(who + "skill level " + std::to_string(i), a.skillLevels[i], b.skillLevels[i]);
        }
        for (int i = 0; i < kFixedSlots; ++i) field(who + "access grant " + std::to_string(i), a.accessGrants[i], b.accessGrants[i]);
        field(who + "skill points", a.skillPoints, b.skillPoints);
        field(who + "raise points", a.raisePoints, b.raisePoints);
        for (int i = 0; i < kBonusPointKinds; ++i) field(who + "bonus points " + std::to_string(i), a.bonusPoints[i], b.bonusPoints[i]);
        field(who + "skill point items", a.skillPointItems, b.skillPointItems);
        field(who + "battle count", a.battleCount, b.battleCount);
        for (int i = 0; i < kEquipSlots; ++i) field(who + "equipment " + std::to_string(i), a.equipment[i], b.equipment[i]);
    }
    field("play time", saved.playTime, loaded.playTime);
    for (size_t i = 0; i < saved.eventFlags.size(); ++i) {
        if (std::find(repairedFlags.begin(), repairedFlags.end(), static_cast<int>(i)) != repairedFlags.end()) continue;
        field("event flag " + std::to_string(i), saved.eventFlags[i], loaded.eventFlags[i]);
    }
    for (size_t i = 0; i < saved.itemCounts.size(); ++i) {
        field("item count " + std::to_string(i), saved.itemCounts[i], loaded.itemCounts[i]);
        field("item obtained " + std::to_string(i), saved.itemObtained[i], loaded.itemObtained[i]);
    }
    for (size_t i = 0; i < saved.fieldBossCooldown.size(); ++i) {
        field("field boss " + std::to_string(i), saved.fieldBossCooldown[i], loaded.fieldBossCooldown[i]);
    }
    for (size_t i = 0; i < saved.favourites.size(); ++i) field("favourite " + std::to_string(i), saved.favourites[i], loaded.favourites[i]);
    return out;
}

std::string FirstFew(const std::vector<std::string>& lines)
{
    std::string all;
    for (size_t i = 0; i < lines.size() && i < 12; ++i) all += "\n  " + lines[i];
    if (lines.size() > 12) all += "\n  ... " + std::to_string(lines.size() - 12) + " more";
    return all;
}

// Every file of a slot folder with its bytes.
std::map<std::string, std::vector<uint8_t>> SlotBytes(const fs::path& folder)
{
    std::map<std::string, std::vector<uint8_t>> files;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        files[e.path().filename().string()] = content_test::ReadBytes(e.path());
    }
    return files;
}

int64_t BigEndianAt(const std::vector<uint8_t>& bytes, size_t at, int width)
{
    int64_t v = 0;
    for (int i = 0; i < width && at + i < bytes.size(); ++i) v = (v << 8) | bytes[at + i];
    return v;
}

// The facing bit of a direction and the joypad bit that turns the party to it.
struct Way {
    int facing;
    int pad;
    int dx;
    int dy;
};
constexpr Way kWays[] = {
    {1, PAD_INPUT_UP, 0, -1},
    {2, PAD_INPUT_RIGHT, 1, 0},
    {4, PAD_INPUT_DOWN, 0, 1},
    {8, PAD_INPUT_LEFT, -1, 0},
};

bool AnyEnemy(const CBattleManager& battle)
{
    for (int slot = 12; slot <= 16; ++slot) {
        if (battle.GetUnit(slot) != nullptr) return true;
    }
    return false;
}

bool EventPlacedAt(const CGameSystem& s, int x, int y)
{
    for (const CEvent* e : s.events->placedEvents) {
        if (e != nullptr && e->CellX == x && e->CellY == y) return true;
    }
    return false;
}

// The stages of the first run, in order; a failure names the one it stopped in.
enum Stage {
    TITLE,
    SQUARE,
    GATE,
    FLOOR_ONE,
    WALK,
    BATTLE,
    WALK_BACK,
    HOME,
    SAVE,
    TO_TITLE,
    LOAD,
    DONE,
};
constexpr const char* kStageNames[] = {
    "title: New Game",
    "town: the square after the first story",
    "town: the labyrinth gate",
    "floor 1: arrival and its story",
    "floor 1: walking until a random battle",
    "battle: attacking until it is won",
    "floor 1: walking back to the arrival cell",
    "camp menu: escape to the town",
    "save house: saving into slot 1",
    "camp menu options: back to the title",
    "title: loading slot 1",
    "done",
};

struct FirstRun {
    static inline std::string shots;
    static inline townrun::Joypad pad;
    static inline int stage = TITLE;
    static inline int frames = 0;       // frames spent in the stage
    static inline int shotsWritten = 0;
    static inline std::vector<std::string> log;

    static inline int newGameFrame = 0;
    static inline int floorOnArrival = 0, xOnArrival = 0, yOnArrival = 0;
    static inline int wayOut = -1;  // index into kWays: the step away from the arrival cell
    static inline int steps = 0;
    static inline int lastLabState = 0;

    // The battle.
    static inline int battleFrames = 0;
    static inline int gateShot = 0, commandShot = 0, victoryShot = 0;
    static inline int enemiesAtStart[5] = {};
    static inline int64_t moneyBefore = 0;
    static inline int64_t expBefore[kLastCharacter + 1] = {};
    static inline int32_t killsBefore[kEnemyNumbers] = {};
    static inline int32_t countsBefore[kItemIds] = {};
    static inline int battlesWonBefore = 0;
    static inline int drops[kBattleDrops] = {};
    static inline int battleExp = -1, battleMoney = -1;
    static inline int lost = 0;

    // After the battle.
    static inline int64_t moneyAfter = 0;
    static inline int64_t expAfter[kLastCharacter + 1] = {};
    static inline int32_t killsAfter[kEnemyNumbers] = {};
    static inline int32_t countsAfter[kItemIds] = {};
    static inline int battlesWonAfter = 0;
    static inline int labStateAfter = 0, xAfter = 0, yAfter = 0;

    // Home, the save and the load.
    static inline int formationHome[kFormationSlots] = {};
    static inline int allRefilled = 0;
    static inline int savedOk = 0;
    static inline int saveFrame = 0;
    static inline GameState saved;
    static inline GameState loaded;
    static inline int loadedScene = -1;
    static inline int loadedPlayTime = -1;

    static void Mark(const std::string& what, int frame)
    {
        const long ms = static_cast<long>(std::clock() * 1000.0 / CLOCKS_PER_SEC);
        log.push_back(what + " @" + std::to_string(frame) + " (" + std::to_string(ms) + " ms of processor time)");
    }
    static void Next(int s, int frame)
    {
        stage = s;
        frames = 0;
        Mark(kStageNames[s], frame);
    }
    static void Shot(const char* name) { shotsWritten += townrun::SaveShot(shots, name); }
    static void Press(int b) { pad.Press(b); }

    static void AtStart(CGameSystem& system)
    {
        townrun::TurnOffScreenEffect(system);
        // The floor's drifting lights stay on, as a player sees them; the seed makes the run the
        // same every time, and this one meets a single enemy after a short walk.
        KitTest_SeedRand(2);
    }

    // Decide, every other frame, through whatever dialogue an event shows.
    static bool PressThroughEvent(const CGameSystem& system)
    {
        if (system.sceneState != SCENE_EVENT) return false;
        Press(PAD_INPUT_1);
        return true;
    }

    static void RecordBattleStart(CGameSystem& system)
    {
        CBattleManager& battle = *system.battle;
        for (int slot = 12; slot <= 16; ++slot) {
            const CUnit* u = battle.GetUnit(slot);
            enemiesAtStart[slot - 12] = u != nullptr ? u->unitId : 0;
        }
        CPartyRoster& roster = *system.roster;
        moneyBefore = roster.Get64(Word::money);
        for (int c = 0; c <= kLastCharacter; ++c) expBefore[c] = roster.GetRecord(c)->exp;
        for (int e = 0; e < kEnemyNumbers; ++e) killsBefore[e] = roster.words[Word::DefeatCounts + e];
        for (int i = 0; i < kItemIds; ++i) countsBefore[i] = ItemStock::count[i];
        battlesWonBefore = roster.words[Word::battlesWon];
    }

    static void RecordBattleEnd(CGameSystem& system)
    {
        CPartyRoster& roster = *system.roster;
        moneyAfter = roster.Get64(Word::money);
        for (int c = 0; c <= kLastCharacter; ++c) expAfter[c] = roster.GetRecord(c)->exp;
        for (int e = 0; e < kEnemyNumbers; ++e) killsAfter[e] = roster.words[Word::DefeatCounts + e];
        for (int i = 0; i < kItemIds; ++i) countsAfter[i] = ItemStock::count[i];
        battlesWonAfter = roster.words[Word::battlesWon];
        labStateAfter = system.labyrinth->LabyrinthState;
        xAfter = system.labyrinth->PosX;
        yAfter = system.labyrinth->PosY;
    }

    // Holds the way that leads from the cell the party stands on to the other end of its walk.
    static void Walk(CGameSystem& system, bool outward)
    {
        const CLabyrinth& lab = *system.labyrinth;
        const Way& out = kWays[wayOut];
        const bool atArrival = lab.PosX == kArrivalX && lab.PosY == kArrivalY;
        const Way& back = kWays[(wayOut + 2) % 4];
        pad.bits = atArrival ? (outward ? out.pad : 0) : back.pad;
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        CTown& town = *system.town;
        CLabyrinth& lab = *system.labyrinth;
        CBattleManager& battle = *system.battle;
        const CCampMenu& camp = *system.campMenu;
        pad.bits = 0;
        frames += 1;
        switch (stage) {
        case TITLE:
            if (system.title->titleState == 1 && system.sceneTimer == 59) Shot("expedition_01_title.png");
            if (system.sceneState == SCENE_TOWN) {
                newGameFrame = frame;
                Next(SQUARE, frame);
            } else {
                townrun::PressTowardsNewGame(system, pad);
            }
            break;
        case SQUARE:
            if (PressThroughEvent(system)) break;
            if (system.sceneState == SCENE_TOWN && town.facility == PLACE_SQUARE && town.squareState == 1) {
                Shot("expedition_02_square.png");
                Next(GATE, frame);
            }
            break;
        case GATE:
            if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                Press(town.squareCursor == 5 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_LABYRINTH_GATE && town.GateState == 1) {
                if (!gateShot) {
                    Shot("expedition_03_gate.png");
                    gateShot = 1;
                }
                Press(town.WarpCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (system.sceneState == SCENE_LABYRINTH) {
                Next(FLOOR_ONE, frame);
            }
            break;
        case FLOOR_ONE:
            if (PressThroughEvent(system)) break;
            if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1 && system.sceneTimer >= 2) {
                floorOnArrival = lab.Floor;
                xOnArrival = lab.PosX;
                yOnArrival = lab.PosY;
                for (int i = 0; i < 4; ++i) {
                    const Way& w = kWays[i];
                    if ((lab.GetNeighbourMask(lab.PosX, lab.PosY, 0) & w.facing) != 0 &&
                        lab.IsBlockedByEvent(lab.PosX + w.dx, lab.PosY + w.dy) == 0 &&
                        !EventPlacedAt(system, lab.PosX + w.dx, lab.PosY + w.dy)) {
                        wayOut = i;
                        break;
                    }
                }
                Shot("expedition_04_floor_one.png");
                if (wayOut < 0) return false;  // the test reports the closed arrival cell
                Next(WALK, frame);
            }
            break;
        case WALK:
            if (PressThroughEvent(system)) break;
            if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 2 && lastLabState == 1) steps += 1;
            lastLabState = lab.LabyrinthState;
            if (system.sceneState == SCENE_LABYRINTH && (lab.LabyrinthState == 1 || lab.LabyrinthState == 2)) Walk(system, true);
            if (system.sceneState == SCENE_BATTLE && AnyEnemy(battle)) {
                RecordBattleStart(system);
                Next(BATTLE, frame);
            }
            break;
        case BATTLE:
            battleFrames += 1;
            if (battle.phase == 20) {
                lost = 1;
                return false;
            }
            if (battle.phase == 2 && !commandShot) {
                if (system.sceneTimer < 20) break;
                Shot("expedition_05_battle_command.png");
                commandShot = 1;
            }
            if (battle.phase == 10) {
                if (!victoryShot) {
                    battleExp = battle.battleExp;
                    battleMoney = battle.battleMoney;
                    for (int i = 0; i < kBattleDrops; ++i) drops[i] = battle.drops[i];
                    if (system.sceneTimer < 110) break;
                    Shot("expedition_06_victory.png");
                    victoryShot = 1;
                }
            }
            if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState != 4) {
                RecordBattleEnd(system);
                Next(WALK_BACK, frame);
                break;
            }
            if (system.sceneState == SCENE_BATTLE) Press(PAD_INPUT_1);
            break;
        case WALK_BACK:
            if (PressThroughEvent(system)) break;
            if (system.sceneState != SCENE_LABYRINTH) break;
            if (lab.PosX == kArrivalX && lab.PosY == kArrivalY && lab.LabyrinthState == 1) {
                Shot("expedition_07_back_at_arrival.png");
                Next(HOME, frame);
            } else if (lab.LabyrinthState == 1 || lab.LabyrinthState == 2 || lab.LabyrinthState == 5) {
                Walk(system, false);
            }
            break;
        case HOME:
            if (system.sceneState == SCENE_LABYRINTH && lab.LabyrinthState == 1) {
                Press(PAD_INPUT_2);
            } else if (system.sceneState == SCENE_CAMP_MENU && camp.screen == CAMP_TOP && camp.topState == TOP_CHOOSING) {
                Press(camp.topCursor == 3 ? PAD_INPUT_1 : PAD_INPUT_RIGHT);
            } else if (system.sceneState == SCENE_CAMP_MENU && camp.screen == CAMP_ESCAPE && camp.escapeState == 0) {
                Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            } else if (system.sceneState == SCENE_TOWN && town.facility == PLACE_SQUARE && town.squareState >= 1000) {
                Press(PAD_INPUT_1);  // an announcement
            } else if (system.sceneState == SCENE_TOWN && town.facility == PLACE_SQUARE && town.squareState == 1) {
                CPartyRoster& roster = *system.roster;
                allRefilled = 1;
                for (int i = 0; i < kFormationSlots; ++i) {
                    formationHome[i] = roster.GetFormation(i);
                    const CRosterRecord* r = roster.GetRecord(formationHome[i]);
                    if (formationHome[i] != 0 && (r->hp != r->stats[0] || r->mp != r->stats[1] || r->tp != r->stats[2])) {
                        allRefilled = 0;
                    }
                }
                Shot("expedition_08_home.png");
                Next(SAVE, frame);
            }
            break;
        case SAVE:
            if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                Press(town.squareCursor == 6 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
            } else if (town.facility == PLACE_SAVE_HOUSE) {
                if (town.SaveHouseState == 1) Press(town.SaveMenuCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_UP);
                else if (town.SaveHouseState == 10 && system.sceneTimer >= 20) Press(town.SaveSlot == 1 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
                else if (town.SaveHouseState == 11) Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
                else if (town.SaveHouseState == 12 && saveFrame == 0) {
                    saveFrame = frame;
                    savedOk = town.SaveFailed == 0;
                    saved = Capture(system);
                } else if (town.SaveHouseState == 12 && frame == saveFrame + 20) {
                    Shot("expedition_09_saved.png");
                    Next(TO_TITLE, frame);
                }
            }
            break;
        case TO_TITLE:
            if (system.sceneState == SCENE_TITLE && system.title->titleState == 1) {
                if (system.sceneTimer == 59) {
                    Shot("expedition_10_title_again.png");
                    Next(LOAD, frame);
                }
            } else if (system.sceneState == SCENE_TOWN && town.facility == PLACE_SAVE_HOUSE &&
                       (town.SaveHouseState == 12 || town.SaveHouseState == 10 || town.SaveHouseState == 1)) {
                Press(PAD_INPUT_2);
            } else if (system.sceneState == SCENE_TOWN && town.facility == PLACE_SQUARE && town.squareState == 1) {
                Press(PAD_INPUT_2);  // the square's cancel opens the camp menu
            } else if (system.sceneState == SCENE_CAMP_MENU && camp.screen == CAMP_TOP && camp.topState == TOP_CHOOSING) {
                // Options is the last entry of the lower row.
                Press(camp.topCursor == 7 ? PAD_INPUT_1 : (camp.topCursor < 4 ? PAD_INPUT_DOWN : PAD_INPUT_LEFT));
            } else if (system.sceneState == SCENE_CAMP_MENU && camp.screen == CAMP_OPTIONS && camp.optionsState == 0) {
                Press(camp.optionsCursor == 7 ? PAD_INPUT_1 : PAD_INPUT_UP);
            } else if (system.sceneState == SCENE_CAMP_MENU && camp.screen == CAMP_OPTIONS && camp.optionsState == 10) {
                Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
            }
            break;
        case LOAD:
            if (system.sceneState == SCENE_TITLE) {
                PressTowardsLoad(system, pad);
            } else if (system.sceneState == SCENE_TOWN) {
                loadedScene = system.sceneState;
                loadedPlayTime = system.playTime;
                Next(DONE, frame);
            }
            break;
        case DONE:
            // The town's arrival rebuilds every record from the loaded progress.
            if (town.facility == PLACE_SQUARE && town.squareState == 1) {
                loaded = Capture(system);
                loaded.playTime = loadedPlayTime;
                Shot("expedition_11_loaded.png");
                return false;
            }
            break;
        default: break;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }

    // The title's menu to Load, slot 1 (the list opens on it) and Yes.
    static void PressTowardsLoad(const CGameSystem& system, townrun::Joypad& p)
    {
        const CTitleScene& title = *system.title;
        if (title.titleState == 0) p.Press(PAD_INPUT_1);
        else if (title.titleState == 1 && system.sceneTimer >= 60) p.Press(title.menuCursor == 1 ? PAD_INPUT_1 : PAD_INPUT_DOWN);
        else if (title.titleState == 20 && title.listCursor == 1) p.Press(PAD_INPUT_1);
        else if (title.titleState == 21) p.Press(system.yesNoCursor == 0 ? PAD_INPUT_1 : PAD_INPUT_LEFT);
    }
};

// The second start-up: the title's Load on slot 1, the game compared, then saved once more.
struct SecondRun {
    static inline std::string shots;
    static inline townrun::Joypad pad;
    static inline GameState loaded;
    static inline int loadedFrame = 0;
    static inline int loadedPlayTime = -1;
    static inline int resaved = 0;
    static inline int listShot = 0;

    static void AtStart(CGameSystem& system)
    {
        townrun::TurnOffScreenEffect(system);
        // What survives in the test's process from the first run must not stand in for the
        // load: the item stock lives outside the game's objects.
        for (int i = 0; i < kItemIds; ++i) {
            ItemStock::count[i] = 7;
            ItemStock::obtained[i] = 1;
        }
    }

    static bool AfterFrame(CGameSystem& system, int frame)
    {
        pad.bits = 0;
        if (system.sceneState == SCENE_TITLE) {
            // The slot list is shown once it has faded in, with slot 1's summary.
            if (system.title->titleState == 20 && !listShot) {
                if (system.sceneTimer >= 40) {
                    listShot = 1;
                    townrun::SaveShot(shots, "expedition_12_load_list.png");
                }
            } else {
                FirstRun::PressTowardsLoad(system, pad);
            }
        } else if (system.sceneState == SCENE_TOWN && loadedFrame == 0) {
            // The frame of the load: nothing has moved on yet, so a save now writes what was read.
            loadedFrame = frame;
            loadedPlayTime = system.playTime;
            resaved = system.SaveGame(1) == 1;
        } else if (loadedFrame != 0 && system.town->facility == PLACE_SQUARE && system.town->squareState == 1) {
            loaded = Capture(system);
            loaded.playTime = loadedPlayTime;
            townrun::SaveShot(shots, "expedition_13_loaded_again.png");
            return false;
        }
        KitTest_SetJoypad(pad.bits);
        return true;
    }
};

TEST(FirstExpeditionRun, NewGameToFloorOneABattleHomeSaveAndLoad)
{
    // A folder of its own, copied from the content as generated: the run writes automaps,
    // settings and slot 1, and its second run loads what the first saved.
    content_test::TempDir temp;
    ASSERT_FALSE(temp.path().empty());
    ASSERT_EQ(partytest::CopyGeneratedContentTo(temp.path().string()), "");
    const std::string content = temp.path().string();
    const fs::path slot = temp.path() / "save" / "save1";

    FirstRun::shots = SecondRun::shots = partytest::ScreenshotDir();
    WinMainTestHooks hooks;
    hooks.frameLimit = 6000;
    hooks.afterStartUp = FirstRun::AtStart;
    hooks.afterFrame = FirstRun::AfterFrame;
    ASSERT_EQ(townrun::RunWinMain(content, hooks), 0);
    for (const std::string& m : FirstRun::log) std::printf("%s\n", m.c_str());
    const std::string stage = std::string("stage: ") + kStageNames[FirstRun::stage];
    ASSERT_EQ(FirstRun::lost, 0) << stage << ": the party lost the battle";
    ASSERT_EQ(FirstRun::stage, DONE) << "the run stopped at " << stage;

    // Floor 1 from the gate's first row.
    EXPECT_EQ(FirstRun::floorOnArrival, 1) << kStageNames[FLOOR_ONE];
    EXPECT_EQ(FirstRun::xOnArrival, kArrivalX) << kStageNames[FLOOR_ONE];
    EXPECT_EQ(FirstRun::yOnArrival, kArrivalY) << kStageNames[FLOOR_ONE];
    EXPECT_GT(FirstRun::steps, 0) << kStageNames[WALK];

    // The battle: what the enemies that died are worth by the table, paid once. A fresh party has
    // no bonus items, abilities or equipment and this is the expedition's first battle, so the
    // bonus percentages are 0 and every recruited character gains the enemies' EXP exactly.
    {
        SCOPED_TRACE(kStageNames[BATTLE]);
        int64_t tableExp = 0;
        int64_t tableMoney = 0;
        int killed = 0;
        for (int e = 0; e < kEnemyNumbers; ++e) {
            const int died = FirstRun::killsAfter[e] - FirstRun::killsBefore[e];
            if (died == 0) continue;
            const Reward* reward = nullptr;
            for (const Reward& r : kFloorOneRewards) {
                if (r.enemy == e) reward = &r;
            }
            ASSERT_NE(reward, nullptr) << "enemy " << e << " is not one the arrival area's table draws";
            tableExp += int64_t{died} * reward->exp;
            tableMoney += int64_t{died} * reward->money;
            killed += died;
        }
        int present = 0;
        for (int id : FirstRun::enemiesAtStart) present += id != 0 ? 1 : 0;
        EXPECT_GE(killed, present) << "every enemy of the line-up died";
        EXPECT_EQ(FirstRun::battleExp, tableExp);
        EXPECT_EQ(FirstRun::battleMoney, tableMoney);
        EXPECT_EQ(FirstRun::moneyAfter - FirstRun::moneyBefore, tableMoney);
        for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
            const int64_t gain = c <= 4 ? tableExp : 0;  // a new game has recruited 1..4
            EXPECT_EQ(FirstRun::expAfter[c] - FirstRun::expBefore[c], gain) << "character " << c;
        }
        EXPECT_EQ(FirstRun::battlesWonAfter, FirstRun::battlesWonBefore + 1);
        for (int i = 0; i < kItemIds; ++i) {
            int dropped = 0;
            for (int d : FirstRun::drops) dropped += d == i && i != 0 ? 1 : 0;
            EXPECT_EQ(FirstRun::countsAfter[i] - FirstRun::countsBefore[i], dropped) << "item " << i;
        }
        EXPECT_EQ(FirstRun::labStateAfter, 5) << "back on the floor from a won battle";
        std::printf("battle: line-up %d %d %d %d %d, EXP %d, money %d, party money %lld -> %lld\n",
                    FirstRun::enemiesAtStart[0], FirstRun::enemiesAtStart[1], FirstRun::enemiesAtStart[2],
                    FirstRun::enemiesAtStart[3], FirstRun::enemiesAtStart[4], FirstRun::battleExp,
                    FirstRun::battleMoney, static_cast<long long>(FirstRun::moneyBefore),
                    static_cast<long long>(FirstRun::moneyAfter));
    }

    // Home: the entry's formation, everyone refilled.
    {
        SCOPED_TRACE(kStageNames[HOME]);
        const int front[kFormationSlots] = {1, 2, 3, 4};
        for (int i = 0; i < kFormationSlots; ++i) EXPECT_EQ(FirstRun::formationHome[i], front[i]) << "slot " << i;
        EXPECT_EQ(FirstRun::allRefilled, 1);
    }

    // The save: every file of the slot, and a header naming the play time of the save.
    const auto slotBytes = SlotBytes(slot);
    {
        SCOPED_TRACE(kStageNames[SAVE]);
        EXPECT_EQ(FirstRun::savedOk, 1);
        const std::map<std::string, size_t> sizes = {
            {"PCF01.ngd", 100},  {"PAM01.ngd", 200},  {"PAC01.ngd", 200},  {"PKO01.ngd", 20000},
            {"PPC01.ngd", 12},   {"FOE01.ngd", 1000}, {"PEX01.ngd", 217},  {"EVF01.ngd", 10000},
            {"EEF01.ngd", 2000}, {"EEN01.ngd", 4000}, {"SHD01.ngd", 21},
        };
        for (const auto& [name, size] : sizes) {
            ASSERT_EQ(slotBytes.count(name), 1u) << name;
            EXPECT_EQ(slotBytes.at(name).size(), size) << name;
        }
        for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
            char name[16];
            std::snprintf(name, sizeof name, "C%02d.ngd", c);
            EXPECT_EQ(slotBytes.count(name), 1u) << name;
        }
        for (int floor = 1; floor <= 50; ++floor) {
            char name[16];
            std::snprintf(name, sizeof name, "D%02d.txt", floor);
            EXPECT_EQ(slotBytes.count(name), 1u) << name;
        }
        const std::vector<uint8_t>& header = slotBytes.at("SHD01.ngd");
        EXPECT_EQ(BigEndianAt(header, 0, 1), 1);
        EXPECT_EQ(BigEndianAt(header, 1, 4), FirstRun::saved.playTime);
        // The play time counts the frames since New Game, sixty to the second.
        const int seconds = (FirstRun::saveFrame - FirstRun::newGameFrame) / 60;
        EXPECT_GE(FirstRun::saved.playTime, seconds - 1);
        EXPECT_LE(FirstRun::saved.playTime, seconds + 1);
        EXPECT_EQ(BigEndianAt(header, 5, 1), 1) << "deepest floor";
        EXPECT_EQ(BigEndianAt(header, 6, 8), FirstRun::moneyAfter) << "money";
        EXPECT_EQ(BigEndianAt(header, 14, 4), 1) << "battles won";
        EXPECT_EQ(BigEndianAt(header, 18, 1), 4) << "recruited";
        // Floor 1's automap went into the slot with the cells the walk revealed.
        const std::vector<uint8_t>& automap = slotBytes.at("D01.txt");
        EXPECT_NE(std::string(automap.begin(), automap.end()).find_first_not_of(".\r\n"), std::string::npos);
    }

    // The title's load in the same run gives back the saved game. Its one repair that touches a
    // new game's slot: a story not yet at event 53 gets the late floors' flags armed, and 53
    // marked done; nothing else may change.
    std::vector<int> repaired;
    {
        SCOPED_TRACE(kStageNames[LOAD]);
        EXPECT_EQ(FirstRun::loadedScene, SCENE_TOWN);
        const std::vector<int>& before = FirstRun::saved.eventFlags;
        const std::vector<int>& after = FirstRun::loaded.eventFlags;
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i] == after[i]) continue;
            repaired.push_back(static_cast<int>(i));
            EXPECT_EQ(before[i], 0) << "flag " << i << " was set before the load and changed";
            EXPECT_GE(after[i], 1) << "flag " << i;
        }
        EXPECT_EQ(before[53], 0);
        EXPECT_EQ(after[53], 2);
        const auto diff = Differences(FirstRun::saved, FirstRun::loaded, repaired);
        EXPECT_TRUE(diff.empty()) << diff.size() << " fields differ:" << FirstFew(diff);
    }

    // A fresh start-up loads the same game and saves the same bytes.
    WinMainTestHooks again;
    again.frameLimit = 800;
    again.afterStartUp = SecondRun::AtStart;
    again.afterFrame = SecondRun::AfterFrame;
    ASSERT_EQ(townrun::RunWinMain(content, again), 0);
    SCOPED_TRACE("second start-up: loading slot 1 and saving it again");
    ASSERT_NE(SecondRun::loadedFrame, 0) << "the title never loaded slot 1";
    // The same game as the first load found, to the last field.
    const auto diff = Differences(FirstRun::loaded, SecondRun::loaded);
    EXPECT_TRUE(diff.empty()) << diff.size() << " fields differ:" << FirstFew(diff);
    // Saved again on the frame of the load, the slot holds the same bytes but for the flags the
    // load armed, one byte a flag.
    EXPECT_EQ(SecondRun::resaved, 1);
    const auto againBytes = SlotBytes(slot);
    EXPECT_EQ(againBytes.size(), slotBytes.size());
    for (const auto& [name, bytes] : slotBytes) {
        ASSERT_EQ(againBytes.count(name), 1u) << name;
        std::vector<uint8_t> expected = bytes;
        if (name == "EVF01.ngd") {
            for (int flag : repaired) expected[flag] = static_cast<uint8_t>(FirstRun::loaded.eventFlags[flag]);
        }
        EXPECT_TRUE(againBytes.at(name) == expected) << name << " differs after saving the loaded game again";
    }
    EXPECT_EQ(FirstRun::shotsWritten, 11);
}

}  // namespace
