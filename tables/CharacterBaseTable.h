// The rows no play changes of the roster characters 1..56: rates, base values and growth,
// resistances, open fixed slots, own abilities and spells, and the extras of the special items.
#pragma once
#include <cstdint>

constexpr int kSharedBaseRow = 52;  // characters 52..56 share one row of stats and resistances
constexpr int kLastSpecialItemCharacter = 51;
constexpr int kSpecialItemBase = 924;  // character c's special item is 924 + c
constexpr int8_t kEnd = -1;

struct BaseStatsRow {
    int16_t number;
    int16_t exp;
    int16_t price;
    int16_t hpRegen;
    int16_t mpRegen;
    int16_t mpDivisor;
    int16_t mp;
    int16_t tp;
    int16_t evasion;
    int16_t accuracy;
    int16_t gHp;
    int16_t gAttack;
    int16_t gDefence;
    int16_t gMagic;
    int16_t gMind;
    int16_t gAgility;
};

struct ResistanceRow {
    int16_t number;
    int16_t element[9];  // ElementOrder 0..8
    int16_t ailment[7];  // AilmentOrder 0..6
    int16_t debuff;      // the stat-lowering effects
};

struct SkillRow {
    int16_t number;
    int8_t open[7];        // open fixed slots, ended by kEnd
    int16_t abilities[7];  // own abilities from slot 20; 0 ends the list
    int8_t spells;         // own spells 500 + 5 (c - 1) + j from slot 30
};

struct SpecialItemRow {
    int16_t number;
    int16_t item;
    int8_t firstSlot;
    int16_t abilities[5];  // 0 ends the list
    int16_t spell;         // 0 = none
    int8_t spellSlot;
};

// Rows of a character, or nullptr outside 1..56 (1..51 for the special items).
const BaseStatsRow* FindBaseStatsRow(int character);
const ResistanceRow* FindResistanceRow(int character);
const SkillRow* FindSkillRow(int character);
const SpecialItemRow* FindSpecialItemRow(int character);

// Id of fixed ability slot k (0..11) at an access level, by the character's family.
int FixedSlotSkillId(int character, int slot, int access);
