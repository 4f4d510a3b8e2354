/*
 * Drives ApplyAbility over a table of ability ids and levels and checks that each changes only the
 * growth, bonus and MP-regeneration entries its case lists, by exactly the listed amounts. A Case
 * lists every expected Change, and ExpectOnly turns those into per-entry totals and compares them
 * with the difference between a copy taken before and the record after. Further tests cover record
 * numbers that must be ignored, and abilities that stop working while a related ability is
 * learned.
 */
#include <cstring>

#include "TablesFixture.h"

namespace {

// Which part of the record a Change targets; for MpRegen the entry is not used.
enum Block { Growth, Bonus, MpRegen };

struct Change {
    Block block;
    int entry;
    int64_t amount;
};

struct Case {
    const char* what;
    int id;
    int level;
    std::vector<Change> changes;  // every other entry stays as it was
};

// The same amount for growth entries 0 and 3 to 7, leaving entries 1 and 2 out.
std::vector<Change> SixGrowth(int64_t amount)
{
    std::vector<Change> changes;
    for (int i : {0, 3, 4, 5, 6, 7})
        changes.push_back({Growth, i, amount});
    return changes;
}

// Inclusive at both ends, so BonusRange(10, 17, x) gives eight entries.
std::vector<Change> BonusRange(int first, int last, int64_t amount)
{
    std::vector<Change> changes;
    for (int i = first; i <= last; i++)
        changes.push_back({Bonus, i, amount});
    return changes;
}

void ExpectOnly(const CRosterRecord& before, const CRosterRecord& after, const Case& c)
{
    // Amounts are summed, so an entry listed twice expects the total, and an entry never listed
    // expects no change.
    int64_t growth[StatCount] = {}, bonus[StatCount] = {};
    int64_t mpRegen = 0;
    for (const Change& change : c.changes) {
        if (change.block == Growth)
            growth[change.entry] += change.amount;
        else if (change.block == Bonus)
            bonus[change.entry] += change.amount;
        else
            mpRegen += change.amount;
    }
    for (int i = 0; i < StatCount; i++) {
        EXPECT_EQ(after.growth[i] - before.growth[i], growth[i]) << c.what << " growth " << i;
        EXPECT_EQ(after.bonus[i] - before.bonus[i], bonus[i]) << c.what << " bonus " << i;
        // Rates, stats and HP regeneration must not move at all, because only growth, bonus and MP
        // regeneration are expected to change.
        EXPECT_EQ(after.rates[i], before.rates[i]) << c.what;
        EXPECT_EQ(after.stats[i], before.stats[i]) << c.what;
    }
    EXPECT_EQ(after.mpRegenRate - before.mpRegenRate, mpRegen) << c.what;
    EXPECT_EQ(after.hpRegenRate, before.hpRegenRate) << c.what;
}

}  // namespace

TEST(PassiveAbility, EffectsByKind)
{
    // The agility amounts 1, 3, 4, 7 and 15 for levels 1, 2, 3, 5 and 10 are not a fixed amount
    // per level. Level 0 gives nothing for id 1, but 429 and 430 give fixed amounts even at level
    // 0, and a level of -2 subtracts.
    const std::vector<Case> cases = {
        {"growth, level 5", 1, 5, {{Growth, 0, 20}}},
        {"growth, level 0", 1, 0, {}},
        {"second set", 13, 5, {{Growth, 0, 20}}},
        {"agility at 1", 8, 1, {{Growth, 7, 1}}},
        {"agility at 2", 8, 2, {{Growth, 7, 3}}},
        {"agility at 3", 8, 3, {{Growth, 7, 4}}},
        {"agility at 5", 8, 5, {{Growth, 7, 7}}},
        {"agility at 10", 8, 10, {{Growth, 7, 15}}},
        {"second form agility at 1", 44, 1, {{Growth, 7, 2}}},
        {"second form agility at 4", 44, 4, {{Growth, 7, 9}}},
        {"second form agility at 10", 44, 10, {{Growth, 7, 22}}},
        {"bonus MP", 2, 3, {{Bonus, 1, 3}}},
        {"accuracy", 22, 2, {{Bonus, 9, 10}}},
        {"element range skips 18", 11, 3, BonusRange(10, 17, 19)},
        {"ailment range", 12, 2, BonusRange(19, 26, 6)},
        {"own family HP", 25, 2, {{Growth, 0, 24}}},
        {"own family evasion", 33, 2, {{Bonus, 8, 40}}},
        {"own family resistances", 35, 1, BonusRange(10, 17, 15)},
        {"third form TP", 73, 5, {{Bonus, 2, 20}}},
        {"own third form attack", 91, 2, {{Growth, 3, 30}}},
        {"a negative level subtracts", 4, -2, {{Growth, 3, -4}}},
        {"single bonus entry at level 0", 429, 0, {{Bonus, 20, 128}}},
        {"fixed growth at level 0", 430, 0, {{Growth, 5, 8}}},
        {"MP regeneration", 306, 4, {{MpRegen, 0, 4}}},
        {"evasion", 181, 2, {{Bonus, 8, 64}}},
        {"growth of all six", 388, 3, SixGrowth(3)},
        {"two ranges", 425, 2, [] {
             // The two ranges are joined, leaving bonus entry 18 untouched between them just as in
             // the element case.
             auto c = BonusRange(10, 17, 12);
             auto d = BonusRange(19, 26, 8);
             c.insert(c.end(), d.begin(), d.end());
             return c;
         }()},
        {"three ailments", 485, 2, {{Bonus, 20, 24}, {Bonus, 21, 24}, {Bonus, 25, 24}}},
        {"agility and evasion", 484, 3, {{Growth, 7, 3}, {Bonus, 8, 12}}},
        {"class ability at 5", 1221, 5, SixGrowth(6)},
        {"class ability at 10", 1221, 10, SixGrowth(12)},
        {"class trade-off", 1141, 10, {{Growth, 0, -60}, {Growth, 3, 60}, {Bonus, 1, -30}}},
        {"class trade-off for magic", 1151, 10, {{Growth, 0, -60}, {Growth, 5, 60}, {Bonus, 1, -30}}},
        {"class resistances", 1211, 4, BonusRange(10, 13, 12)},
        {"class all six by level", 1131, 7, SixGrowth(7)},
        {"no effect: 45", 45, 5, {}},
        {"no effect: battle ability", 50, 2, {}},
        {"no effect: experience", 120, 1, {}},
        {"no effect: spell", 500, 5, {}},
        {"no effect: base ability", 1000, 1, {}},
        {"no effect: sub-spell", 1300, 5, {}},
        {"no effect: outside", 5000, 5, {}},
    };
    GameTables t;
    CRosterRecord& r = t.Record(7);
    // One record serves every case and the effects pile up. That does not matter, because each
    // check looks only at the difference from the copy taken just before.
    for (const Case& c : cases) {
        CRosterRecord before = r;
        t.catalogue.ApplyAbility(7, c.id, c.level);
        ExpectOnly(before, r, c);
    }
}

TEST(PassiveAbility, RecordZeroAndOutsideNumbersChangeNothing)
{
    GameTables t;
    CRosterRecord before = t.Record(0);
    // Every pairing of an active ability with record 0 or a number outside the roster must leave
    // record 0's growth, bonus and MP regeneration byte for byte as they were.
    for (int id : {1, 11, 306, 388, 429, 1221})
        for (int n : {0, -1, 100, 7000})
            t.catalogue.ApplyAbility(n, id, 5);
    EXPECT_EQ(std::memcmp(before.growth, t.Record(0).growth, sizeof before.growth), 0);
    EXPECT_EQ(std::memcmp(before.bonus, t.Record(0).bonus, sizeof before.bonus), 0);
    EXPECT_EQ(before.mpRegenRate, t.Record(0).mpRegenRate);
}

TEST(PassiveAbility, AbilitiesThatGiveWayToALearnedOne)
{
    struct Learned {
        int id;
        int level;
    };
    struct ConditionCase {
        const char* what;
        bool recruited;
        std::vector<Learned> learned;
        int id;
        bool takesEffect;
    };
    const ConditionCase cases[] = {
        {"447 alone", true, {}, 447, true},
        {"447 with 446", true, {{446, 1}}, 447, false},
        {"447 with 446 at level 0", true, {{446, 0}}, 447, true},
        {"448 alone", true, {}, 448, true},
        {"448 with 446", true, {{446, 2}}, 448, false},
        {"448 with 447", true, {{447, 1}}, 448, false},
        {"467 with 466", true, {{466, 1}}, 467, false},
        {"467 alone", true, {}, 467, true},
        // The skill-level query sees nothing of a character who is not recruited.
        {"447 with 446, not recruited", false, {{446, 1}}, 447, true},
    };
    // Each case gets a fresh GameTables, so learned skills and the recruited flag do not carry
    // over into the next case.
    for (const ConditionCase& c : cases) {
        GameTables t;
        t.roster.words[Word::recruitedFlags + 45] = c.recruited ? 1 : 0;
        CRosterRecord& r = t.Record(45);
        for (size_t i = 0; i < c.learned.size(); i++)
            r.skills[20 + i] = {c.learned[i].id, c.learned[i].level};
        CRosterRecord before = r;
        t.catalogue.ApplyAbility(45, c.id, 2);
        int64_t growthChange = 0, bonusChange = 0;
        for (int i = 0; i < StatCount; i++) {
            growthChange += r.growth[i] - before.growth[i];
            bonusChange += r.bonus[i] - before.bonus[i];
        }
        // Only whether anything moved is checked. A 446 learned at level 0 counts as not learned,
        // so 447 still takes effect.
        EXPECT_EQ(growthChange + bonusChange != 0, c.takesEffect) << c.what;
    }
}
