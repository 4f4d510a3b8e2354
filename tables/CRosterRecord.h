// One character of the roster: identity, the progress the character file keeps, and the
// values that RecomputeStats rebuilds from that progress.
#pragma once
#include <cstdint>

class CPartyRoster;

// Numbering of the 27 entries of every stat block of a record and of every ItemStatBlock.
enum StatType : int {
    StatMaxHp = 0,
    StatMaxMp = 1,
    StatMaxTp = 2,
    StatAttack = 3,
    StatDefence = 4,
    StatMagic = 5,
    StatMind = 6,
    StatAgility = 7,
    StatEvasion = 8,
    StatAccuracy = 9,
    StatElementResist = 10,  // 10..18: elements 0..8 of ElementOrder
    StatAilmentResist = 19,  // 19..25: ailments 0..6 of AilmentOrder
    StatDebuffResist = 26,   // the seven stat-lowering effects
    StatCount = 27,
};

constexpr int kRosterSize = 100;      // records 0..99
constexpr int kScratchRecord = 99;    // the roster's preview record
constexpr int kFirstCharacter = 1;
constexpr int kLastCharacter = 56;
constexpr int kSkillSlots = 60;
constexpr int kFixedSlots = 20;       // fixed ability slots 0..19
constexpr int kOwnAbilitySlot = 20;   // own abilities from slot 20
constexpr int kOwnSpellSlot = 30;     // own spells from slot 30
constexpr int kClassSlot = 40;        // subclass skills from slot 40
constexpr int kTrainingKinds = 14;
constexpr int kExtraRaiseKinds = 6;
constexpr int kBonusPointKinds = 8;
constexpr int kEquipSlots = 4;
constexpr int kNameSize = 128;

struct SkillSlot {
    int32_t id;     // 0 = empty slot; rebuilt by every recomputation
    int32_t level;  // 0 = not learned; progress
};

class CRosterRecord {
public:
    CPartyRoster* owner;
    char fullName[kNameSize];
    char shortName[kNameSize];
    int32_t number;
    int32_t level;
    int64_t exp;
    int32_t expRate;
    int32_t trainingPriceBase;
    int32_t hpRegenRate;
    int32_t mpRegenRate;
    int32_t mpGrowthDivisor;
    int64_t hp;
    int64_t mp;
    int64_t tp;
    int64_t stats[StatCount];
    int64_t growth[StatCount];
    int64_t rates[StatCount];
    int64_t bonus[StatCount];
    int32_t trainingRaises[kTrainingKinds];
    int32_t extraRaises[kExtraRaiseKinds];
    int32_t subclass;
    SkillSlot skills[kSkillSlots];
    int32_t skillAccess[kFixedSlots];
    int32_t accessGrants[kFixedSlots];
    int32_t skillPoints;
    int32_t raisePoints;
    int32_t bonusPoints[kBonusPointKinds];
    int32_t skillPointItems;
    int32_t battleCount;
    int32_t equipment[kEquipSlots];
    int32_t portraitL;
    int32_t portraitS;
    int32_t portraitSS;

    CRosterRecord(int number, CPartyRoster* owner);

    // Names and small portraits of characters 1..56 (replaceable CharaGraph/ pictures first).
    void SetIdentity(int number);

    // Rebuilds every derived value from the progress; refill 1 also fills MP and TP.
    void RecomputeStats(int refill);
    void ApplyMpGrowth(int64_t baseMaxMp);

    // Class table.
    void SetClassSkills(int subclass);
    void ApplyClassStats(int subclass);

    // Character base table.
    void SetBaseStats(int character);
    void SetSkillAccess(int character);
};

// Texts of the roster identity table; an empty text outside 1..56.
const char* GetCharacterFullName(int character);
const char* GetCharacterShortName(int character);
