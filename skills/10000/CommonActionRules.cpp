// The pieces the common actions share: their names, the attack records and the strike body.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/10000/CommonActions.h"

namespace {

struct CommonActionText {
    int id;
    const char* name;
};

// Escape and the enemies' flight share one name.
constexpr CommonActionText kCommonActionNames[] = {
    {10000, "攻撃"},     {10001, "魔法攻撃"}, {10010, "反撃"},     {10011, "魔法反撃"},
    {10012, "毒牙追撃"}, {10013, "痺れ追撃"}, {10020, "連携攻撃"}, {10021, "連携猛攻"},
    {10050, "待機"},     {10060, "集中"},     {10070, "逃走"},     {10071, "逃走"},
};

// One attack action's record, in the order of the skill record.
struct AttackRow {
    int id;
    bool costFromSurcharge;  // the follow-ups cost what the actor's surcharge says
    int targetKind;
    int element;
    // In row 10013, for example, the attack coefficient is 200 and power 150, which
    // RaisePowerByLevel then builds on.
    int attack;
    int magic;
    int defenceWeight;
    int mindWeight;
    int power;
    bool powerByLevel;
    int actionValue;
};

// Only these eight ids have a row; 10050, 10060, 10070 and 10071 take just their name from this
// file and set the rest in their own constructors.
constexpr AttackRow kAttackRows[] = {
    {10000, false, kTargetOne, kElementPhysical, 100, 0, 50, 0, 100, false, 7000},
    {10001, false, kTargetOne, kElementMystic, 0, 100, 0, 50, 100, false, 7000},
    {10010, false, kTargetOne, kElementPhysical, 100, 0, 50, 0, 100, true, -1},
    {10011, false, kTargetOne, kElementMystic, 0, 100, 0, 50, 100, false, 7000},
    {10012, false, kTargetOne, kElementNature, 100, 0, 50, 0, 100, true, -1},
    {10013, false, kTargetOne, kElementPhysical, 200, 0, 50, 0, 150, true, -1},
    {10020, true, kTargetAllFoes, kElementSpirit, 120, 0, 50, 0, 120, true, -1},
    {10021, true, kTargetAllFoes, kElementSpirit, 200, 0, 50, 0, 200, true, -1},
};

}  // namespace

const char* const kPhysicalStrike[3] = {"img1/Spell/005.png", "img1/Spell/009.png", "img1/Spell/053.png"};
const char* const kMagicStrike[3] = {"img1/Spell/062.png", "img1/Spell/060.png", "img1/Spell/057.png"};

// A linear scan; an id not in the table yields an empty name.
const char* CommonActionName(int id)
{
    for (const CommonActionText& t : kCommonActionNames) {
        if (t.id == id) return t.name;
    }
    return "";
}

void FillAttackRecord(CSpell& spell, int id, int level, CBattleManager* battle)
{
    // Binding comes first, so each field below overwrites what it set; callers may overwrite again
    // afterwards, as the magic counter does for ability 180.
    spell.BindToBattle(battle, id, level, CommonActionName(id));
    for (const AttackRow& row : kAttackRows) {
        if (row.id != id) continue;
        // Only the joint strikes take the actor's surcharge; every other row costs nothing.
        spell.cost = row.costFromSurcharge ? spell.ActorCostSurcharge() : 0;
        spell.targetKind = row.targetKind;
        spell.elements[row.element] = 1;
        spell.attackCoef = row.attack;
        spell.magicCoef = row.magic;
        spell.defenceWeight = row.defenceWeight;
        spell.mindWeight = row.mindWeight;
        spell.power = row.power;
        spell.actionValue = row.actionValue;
        // This runs after power is set, so it raises the row's value; an id with no row leaves the
        // record as bound.
        if (row.powerByLevel) spell.RaisePowerByLevel();
        return;
    }
}

bool IsRepeatedAction(const CBattleManager& battle)
{
    // The concentrate hook reads this to keep a repeat from ordering another one.
    return battle.currentIsRepeat != 0;
}
