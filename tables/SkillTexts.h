// Texts of the skill catalogue, one table per kind of entry. Every row is one entry.
#pragma once
#include <cstdint>

struct SkillText {
    int16_t id;
    const char* name;     // at most 34 bytes
    const char* line[4];  // description, detail1..3; at most 96 bytes each, " " when blank
};

struct SkillTextTable {
    const SkillText* rows;
    int count;
};

// Placeholder 0, passive abilities, party spells, class abilities, sub-spells.
constexpr int kSkillKinds = 5;
extern const SkillTextTable kSkillTextTables[kSkillKinds];
