// Name, four info lines, maximum level and learning cost of every skill id 0..1999 a party
// character can hold, and the stat effects of the passive abilities.
#pragma once
#include <cstdint>

class CPartyRoster;
class CRosterRecord;

constexpr int kSkillIds = 2000;

class CSkillCatalogue {
public:
    CPartyRoster* owner;
    const char* name[kSkillIds];
    const char* description[kSkillIds];  // line 1 of the info panel
    const char* detail1[kSkillIds];      // line 2
    const char* detail2[kSkillIds];      // line 3
    const char* detail3[kSkillIds];      // line 4

    // Readers reach these without a catalogue pointer; 0 for an id without an entry.
    static inline int32_t cost[kSkillIds];
    static inline int32_t maxLevel[kSkillIds];

    CSkillCatalogue();

    // Adds the passive effect of ability id at level to record number's blocks.
    void ApplyAbility(int recordNumber, int id, int level);
    // The same into the given record, which may be a copy outside the roster.
    void ApplyAbility(CRosterRecord& record, int id, int level);

    // Bounds-checked reads for ids that come from files or counters: an id outside 0..1999
    // reads as an empty entry.
    const char* GetName(int id) const;
    const char* GetLine(int line, int id) const;  // line 0..3
    static int32_t GetCost(int id);
    static int32_t GetMaxLevel(int id);
    bool HasEntry(int id) const;
};
