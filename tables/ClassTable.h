// The 23 subclasses 100..122: the skill ids they write from slot 40 and their stat additions.
#pragma once
#include <cstdint>

constexpr int kFirstSubclass = 100;
constexpr int kLastSubclass = 122;
constexpr int kClassSkillCount = 8;

// amount added to each entry first..last of a block (StatType numbering).
struct StatAddition {
    int8_t first;
    int8_t last;
    int16_t amount;
};

struct ClassRow {
    int16_t subclass;
    int16_t skills[kClassSkillCount];  // slot order from slot 40; 0 ends the list
    StatAddition growth[4];            // amount 0 = unused
    StatAddition bonus[4];
};

// The row of a subclass, or nullptr for 0 and any number outside 100..122.
const ClassRow* FindClassRow(int subclass);
