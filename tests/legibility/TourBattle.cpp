// The tour's battle part: from the labyrinth gate to floor 1, five battles against one to five
// enemies, and home through the camp menu's escape. In them it looks at the command list with
// each command chosen in turn, the target choice, the spell list, the information view and the
// formation swap, the plates of a unit's ailments and stat changes, the banner of an enemy's and
// a member's action, and the result after a first victory (no bonus) and after a run of them
// (every bonus lit).
#include <array>
#include <iterator>
#include <memory>
#include <string>

#include "battle/CBattleManager.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "tests/legibility/TourParts.h"
#include "tests/legibility/TourSteps.h"

namespace legibility {

namespace {

// The items whose holding raises the experience, money and drop bonuses (up to 25 each).
constexpr int kBonusItems[] = {803, 804, 805};
// A subclass whose five spells, beside the member's own four, fill the spell list past the
// eight rows it shows before it scrolls.
constexpr int kManySpellsSubclass = 114;
constexpr int kTopSpellLevel = 5;
// A late expedition's run of wins: the count shown, and past the 50 the bonuses count.
constexpr int kLateWinRun = 123;

// What the part changes in the game to set its battles up, and puts back once home.
struct Kept {
    std::array<int32_t, std::size(kBonusItems)> bonusItems{};
    int character = 0;
    int32_t subclass = 0;
    std::array<int32_t, kSkillSlots> skillLevels{};
};

bool InBattle(const CGameSystem& s)
{
    return s.sceneState == SCENE_BATTLE;
}

// A member's command menu in state `menu`, `frames` into it (past its slide and fade).
GameTest Menu(int menu, int frames)
{
    return [menu, frames](const CGameSystem& s) {
        return InBattle(s) && s.battle->phase == 2 && s.battle->menuState == menu && s.sceneTimer >= frames;
    };
}

// An action under way, its banner's two names standing (the skill's slides in by frame 15).
GameTest Acting(bool enemy)
{
    return [enemy](const CGameSystem& s) {
        const CBattleManager& b = *s.battle;
        return InBattle(s) && b.phase == 3 && (b.actorSlot >= kFirstEnemySlot) == enemy && s.sceneTimer >= 16;
    };
}

int FirstEnemy(const CBattleManager& b)
{
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; ++slot) {
        if (b.units[slot] != nullptr) return slot;
    }
    return -1;
}

int EnemyCount(const CBattleManager& b)
{
    int n = 0;
    for (int slot = kFirstEnemySlot; slot < kBattleSlots; ++slot) n += b.units[slot] != nullptr ? 1 : 0;
    return n;
}

CRosterRecord& Leader(CGameSystem& s)
{
    return *s.roster->GetRecord(s.roster->GetFormation(0));
}

// Starts a random battle where the party stands, as a step of the walk does, then places `count`
// enemies from the floor's table instead of the number it drew. Five of them outpace a new
// party and beat it before its first turn: an early party meets them at 1 HP and with no strength,
// so each falls to one blow and none fells a member.
void StartBattle(Tour& t, int count, bool late)
{
    t.Until("walking on the floor", Walking);
    t.Change([](CGameSystem& s) {
        s.sceneTimer = 0;
        s.labyrinth->LabyrinthState = 4;
    });
    t.Until("the battle", InBattle, 300);
    t.Change([count, late](CGameSystem& s) {
        CBattleManager& b = *s.battle;
        b.PlaceEncounterEnemies(count);
        for (int slot = kFirstEnemySlot; slot < kBattleSlots; ++slot) {
            CUnit* enemy = b.units[slot];
            if (enemy == nullptr || late) continue;
            enemy->hp = 1;
            enemy->stats[StatAttack] = 1;
            enemy->stats[StatMagic] = 1;
        }
    });
    t.Until(std::to_string(count) + " enemies placed", [count](const CGameSystem& s) {
        return InBattle(s) && EnemyCount(*s.battle) == count;
    });
}

int MenuCursor(const CGameSystem& s)
{
    return s.battle->menuCursor;
}

// The target, the spell and the first swap pick.
int SubCursor(const CGameSystem& s)
{
    return s.battle->subCursor;
}

// The command list of the member whose turn it is, its cursor on attack.
void AtCommandList(Tour& t)
{
    t.Until("a member's command list", Menu(0, 8), 1800);
    t.PressUntil("the attack command", kUp, [](const CGameSystem& s) { return s.battle->menuCursor == 0; });
}

// The commands after attack, each chosen in turn: the chosen row stands out of the column
// with its own plate and help line.
void LookAtEachCommand(Tour& t, const std::string& battle)
{
    static const char* const kCommands[] = {"attack", "skill", "swap", "concentrate", "escape"};
    for (int command = 1; command < int(std::size(kCommands)); ++command) {
        t.PressUntil(std::string("the ") + kCommands[command] + " command", kDown,
                     [command](const CGameSystem& s) { return s.battle->menuCursor == command; });
        t.Look(battle + "/command menu, " + kCommands[command] + " chosen");
        if (command == 1) LookUnchosen(t, battle + "/command menu, skill chosen", kDown, kUp, MenuCursor);
    }
}

// Attack, looking at the choice of its target, and go on to the blow.
void LookAtTargetChoice(Tour& t, const std::string& battle)
{
    t.Press(kDecide);
    t.Until("the attack's target choice", Menu(10, 8));
    t.Look(battle + "/target choice");
    LookUnchosen(t, battle + "/target choice", kRight, kLeft, SubCursor);
    t.Press(kDecide);
}

// The member concentrates: an action that fells no one, so its banner stands on a still stage
// (a foe felled by a blow fades out under it and the banner is gone before the stage is still).
void LookAtMemberAction(Tour& t, const std::string& battle)
{
    AtCommandList(t);
    t.PressUntil("the concentrate command", kDown, [](const CGameSystem& s) { return s.battle->menuCursor == 3; });
    t.Press(kDecide);
    t.Until("a member's action", Acting(false), 600);
    t.Look(battle + "/member's action");
}

// Attacks until the battle is won; every blow fells an early enemy, a late party fells them all.
void FightToVictory(Tour& t)
{
    t.PressUntil(
        "the victory", kDecide, [](const CGameSystem& s) { return InBattle(s) && s.battle->phase == 10; }, 200, 10);
}

// The result once its count has finished, with the bonuses `bonuses` says.
void LookAtResult(Tour& t, bool bonuses)
{
    t.Until(bonuses ? "a result with every bonus" : "a result with no bonus", [bonuses](const CGameSystem& s) {
        const CBattleManager& b = *s.battle;
        if (!InBattle(s) || b.phase != 10 || b.victoryState != 0 || s.sceneTimer < 125) return false;
        const int shown[4] = {s.labyrinth->TallyBattlesWon, b.expBonusPercent, b.moneyBonusPercent, b.dropBonusPercent};
        for (int v : shown) {
            if ((v > 0) != bonuses) return false;
        }
        return true;
    });
    t.Look(bonuses ? "result/bonuses" : "result/no bonuses");
}

// Out of the result and back to walking, through the story that may follow a victory.
void BackToWalking(Tour& t)
{
    t.PressUntil("walking after the battle", kDecide, Walking, 60, 20);
}

// The camp menu's escape, yes, and the square (with whatever it announces on the way).
void HomeToSquare(Tour& t)
{
    t.Until("walking on the floor", Walking);
    t.Press(kCancel);
    t.Until("the camp menu", [](const CGameSystem& s) {
        const CCampMenu& camp = *s.campMenu;
        return s.sceneState == SCENE_CAMP_MENU && camp.screen == CAMP_TOP && camp.topState == TOP_CHOOSING;
    });
    t.PressUntil("the escape entry", kRight, [](const CGameSystem& s) { return s.campMenu->topCursor == 3; });
    t.Press(kDecide);
    t.Until("the escape's question", [](const CGameSystem& s) {
        return s.sceneState == SCENE_CAMP_MENU && s.campMenu->screen == CAMP_ESCAPE && s.campMenu->escapeState == 0 &&
               s.sceneTimer >= 20;
    });
    t.PressUntil("yes", kLeft, [](const CGameSystem& s) { return s.yesNoCursor == 0; });
    t.Press(kDecide);
    t.Until("the town", [](const CGameSystem& s) { return s.sceneState == SCENE_TOWN; });
    t.PressUntil("the square", kDecide, InSquare, 40, 20);
}

}  // namespace

void AddBattlePart(Tour& t, bool late)
{
    t.Part("battle");
    auto kept = std::make_shared<Kept>();
    t.Change([kept, late](CGameSystem& s) {
        // The first result is to show no bonus: no bonus item is held.
        for (size_t i = 0; i < std::size(kBonusItems); ++i) {
            kept->bonusItems[i] = ItemStock::count[kBonusItems[i]];
            ItemStock::count[kBonusItems[i]] = 0;
        }
        CRosterRecord& leader = Leader(s);
        kept->character = leader.number;
        kept->subclass = leader.subclass;
        for (int k = 0; k < kSkillSlots; ++k) kept->skillLevels[k] = leader.skills[k].level;
        if (!late) return;
        // A late leader has a subclass and every spell of it and of its own at the top level.
        leader.subclass = kManySpellsSubclass;
        leader.RecomputeStats(1);
        for (SkillSlot& skill : leader.skills) {
            if ((skill.id >= 500 && skill.id <= 999) || skill.id >= 1300) skill.level = kTopSpellLevel;
        }
        leader.RecomputeStats(1);
    });

    EnterPlace(t, 6);
    t.PressUntil("floor 1 on the gate's list", kDown, [](const CGameSystem& s) {
        return s.town->WarpCursor == 1 && s.town->WarpScroll == 0;
    });
    t.Press(kDecide);
    t.Until("floor 1", [](const CGameSystem& s) { return s.sceneState == SCENE_LABYRINTH; }, 300);
    // The floor's arrival and its story, the first time.
    t.PressUntil("walking on floor 1", kDecide, Walking, 60, 20);

    // One enemy: the first victory of the expedition, with no bonus.
    StartBattle(t, 1, late);
    AtCommandList(t);
    t.Look("1 enemy/command menu");
    LookAtEachCommand(t, "1 enemy");
    AtCommandList(t);
    LookAtTargetChoice(t, "1 enemy");
    FightToVictory(t);
    LookAtResult(t, false);
    BackToWalking(t);

    // Two enemies: one of them acts first, then a member.
    StartBattle(t, 2, late);
    t.Change([](CGameSystem& s) {
        CBattleManager& b = *s.battle;
        for (int slot = 0; slot < kPartySlots; ++slot) b.gauges[slot] = 0;
        b.gauges[FirstEnemy(b)] = kGaugeTurn;
    });
    t.Until("an enemy's action", Acting(true), 600);
    t.Look("2 enemies/enemy's action");
    AtCommandList(t);
    t.Look("2 enemies/command menu");
    LookAtMemberAction(t, "2 enemies");
    AtCommandList(t);
    LookAtTargetChoice(t, "2 enemies");
    FightToVictory(t);
    BackToWalking(t);

    // Three enemies: the plates of ailments and stat changes, and the spell list of the leader,
    // who is given the first turn.
    StartBattle(t, 3, late);
    t.Change([](CGameSystem& s) {
        CBattleManager& b = *s.battle;
        for (int slot = 0; slot < kBattleSlots; ++slot) b.gauges[slot] = 0;
        b.gauges[0] = kGaugeTurn;
    });
    AtCommandList(t);
    t.Until("the leader's turn", [](const CGameSystem& s) { return s.battle->actorSlot == 0; }, 1);
    t.Look("3 enemies/command menu");
    t.Change([](CGameSystem& s) {
        CBattleManager& b = *s.battle;
        CUnit& actor = *b.units[b.actorSlot];
        actor.status[0].value = 20;   // poisoned
        actor.status[5].value = 12;   // silenced
        actor.status[10].value = 30;  // attack raised
        actor.status[11].value = -20;  // defence lowered
        CUnit& enemy = *b.units[FirstEnemy(b)];
        enemy.status[1].value = 15;   // paralysed
        enemy.status[12].value = 25;  // magic raised
        enemy.status[14].value = -10;  // agility lowered
    });
    t.Look("3 enemies/ailment plates");
    // Silence closes the spell list: lifted for it.
    t.Change([](CGameSystem& s) { s.battle->units[s.battle->actorSlot]->status[5].value = 0; });
    t.PressUntil("the spell command", kDown, [](const CGameSystem& s) { return s.battle->menuCursor == 1; });
    t.Press(kDecide);
    t.Until("the spell list", Menu(20, 30));
    t.Look("3 enemies/skill menu");
    LookUnchosen(t, "3 enemies/skill menu", kDown, kUp, SubCursor);
    t.Press(kCancel);
    AtCommandList(t);
    LookAtTargetChoice(t, "3 enemies");
    FightToVictory(t);
    BackToWalking(t);

    // Four enemies: the information view and the formation swap.
    StartBattle(t, 4, late);
    AtCommandList(t);
    t.Look("4 enemies/command menu");
    t.Press(kCancel);
    t.Until("the information view", Menu(100, 8));
    t.Look("4 enemies/information");
    t.Press(kCancel);
    t.Until("the command list again", Menu(0, 8));
    t.PressUntil("the swap command", kDown, [](const CGameSystem& s) { return s.battle->menuCursor == 2; });
    t.Press(kDecide);
    t.Until("the formation swap", Menu(30, 24));
    t.Look("4 enemies/swap");
    LookUnchosen(t, "4 enemies/swap", kRight, kLeft, SubCursor);
    t.Press(kCancel);
    AtCommandList(t);
    LookAtTargetChoice(t, "4 enemies");
    FightToVictory(t);
    BackToWalking(t);

    // Five enemies, the most a battle places, after a run of wins: every bonus lit. A late party
    // has a long run behind it and holds the bonus items.
    if (late) {
        t.Change([](CGameSystem& s) {
            s.labyrinth->TallyBattlesWon = kLateWinRun;
            for (int item : kBonusItems) ItemStock::count[item] = 25;
        });
    }
    StartBattle(t, 5, late);
    AtCommandList(t);
    t.Look("5 enemies/command menu");
    LookAtTargetChoice(t, "5 enemies");
    FightToVictory(t);
    LookAtResult(t, true);
    BackToWalking(t);

    HomeToSquare(t);
    t.Change([kept](CGameSystem& s) {
        for (size_t i = 0; i < std::size(kBonusItems); ++i) ItemStock::count[kBonusItems[i]] = kept->bonusItems[i];
        CRosterRecord& leader = *s.roster->GetRecord(kept->character);
        leader.subclass = kept->subclass;
        for (int k = 0; k < kSkillSlots; ++k) leader.skills[k].level = kept->skillLevels[k];
        leader.RecomputeStats(1);
    });
    t.Until("the square", InSquare);
    t.Part("");
}

}  // namespace legibility
