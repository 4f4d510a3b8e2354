// What every party spell shares: its record is filled from one row table in one fixed order,
// so a class gives its numbers and the few entries of its own, never the order.
//   1. bind the skill and name it from the catalogue;
//   2. the party row: cost = base + the actor's status-21 count, target, element, the four
//      coefficients, the two weights, power, accuracy bonus, action value;
//   3. the power level rule (+5 % of the base power per level above 1, the 5 % cut first);
//   4. the actor's abilities;
//   5. the class's own effect entries;
//   6. the enemy-use branch, when the family has a foe row for the id: cost 0 and the foe
//      row's values, then the entries the branch sets or adds on top.
// The growing-word step of the family's animations (GrowHeld, HoldGrowth) lives with the skill
// animation vocabulary, which this header brings in.
#pragma once
#include "battle/CSpell.h"

// A party spell's record as its table gives it, in the constructor's order of the fields.
struct PartySpellRow {
    int id;
    int baseCost;
    int targetKind;
    int element;
    int attack;
    int magic;
    int defence;
    int mind;
    int defenceWeight;
    int mindWeight;
    int power;
    int accuracyBonus;
    int actionValue;
};

// What an enemy casting a party spell writes instead; the cost becomes 0. A target kind of
// kKeepTargetKind leaves the party's.
constexpr int kKeepTargetKind = -1;
struct PartySpellFoeRow {
    int id;
    int targetKind;
    int attack;
    int magic;
    int defence;
    int mind;
    int defenceWeight;
    int mindWeight;
    int power;
    int accuracyBonus;
    int actionValue;
};

// How one class departs from the family's order; the defaults are the common case.
struct PartySpellPlan {
    void (*entries)(CSpell& spell) = nullptr;     // the class's own entries, after the abilities
    void (*foeEntries)(CSpell& spell) = nullptr;  // what the enemy-use branch sets or adds on top
    bool countsSurcharge = true;      // false: a flat cost, the status-21 count left out
    bool appliesAbilities = true;     // false: the actor's abilities never touch the record
    bool levelRule = true;            // false: the power stays at its base at every level
    bool branchBeforeEntries = false; // the class's entries apply to both uses
    bool foeLevelRule = false;        // the enemy's power grows by level too
    const char* caption = nullptr;    // the caption of a skill the catalogue does not hold
    const PartySpellRow* row = nullptr;       // a row kept outside the family's table (enemy skills)
    void (*ownLevelRule)(CSpell& spell) = nullptr;  // in place of the standard power rule
    void (*lateEntries)(CSpell& spell) = nullptr;   // entries after the enemy-use branch, for either caster
    int (*ownBaseCost)(int level) = nullptr;        // a base cost that moves with the level, in place of the row's
    bool foeClearsElement = false;                  // the enemy's cast carries no element
};

// Fills a party spell's record from the family's tables (nothing happens for an id without a
// party row, apart from the binding).
void FillPartySpell(CSpell& spell, int id, int level, CBattleManager* battle, const PartySpellPlan& plan = {});

const PartySpellRow* FindPartySpellRow(int id);
const PartySpellFoeRow* FindPartySpellFoeRow(int id);

// ---- impact rules shared by several classes of the family

// The actor's ability 182, unless 382 is learned as well, adds 15 % to every pending damage.
void AddBonusDamage(CSpell& spell);
// One count more on the caster's status `raised`, kept with status `other` within the bound of
// its abilities 474 and 481: the other count gives way first. A party caster without 474 counts
// nothing; an enemy caster counts without a bound.
void CountStance(CSpell& spell, int raised, int other);
// Ability 392 of the caster: every unit already in fear takes (10 x level) % more of a positive
// pending damage (64-bit), then loses its fear and its aux on a roll below 2 x level in 100.
void ScaleFearedDamage(CSpell& spell);
// With ability 174 the blow also draws on magic, by ten times the level of ability 400 (none
// while 400 is unlearned).
void SetMagicByAbility400(CSpell& spell);
// Ability 490 of the caster: one charge more on its status 99, which the damage rule spends
// once five are stored.
void ChargeByAbility490(CSpell& spell);
