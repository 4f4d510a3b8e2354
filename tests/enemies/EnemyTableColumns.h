// The columns of the enemy tables as they are written (races by word, resistances slash-separated,
// drops as item:chance pairs), and the check of a built unit against them.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/CFieldEnemy.h"
#include "party/CUnit.h"

namespace enemy_test {

// By RaceOrder: flag k is the race of word k.
inline const char* const kRaceWords[kRaceCount] = {"human",  "yokai", "ghost",     "plant", "animal", "flying",        "insect",
                                                   "aquatic", "inorganic", "oni", "dragon", "divine spirit", "other"};

inline std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, by)) {
        const size_t first = part.find_first_not_of(' ');
        parts.push_back(first == std::string::npos ? "" : part.substr(first));
    }
    return parts;
}

inline std::vector<int64_t> Numbers(const char* slashed)
{
    std::vector<int64_t> values;
    for (const std::string& v : Split(slashed, '/')) values.push_back(std::atoll(v.c_str()));
    return values;
}

// Races, the three resistance columns and the drops of a unit, against their table text.
inline void ExpectTraitColumns(const CUnit* u, const char* races, const char* elements, const char* ailments,
                               const char* debuffs, const char* drops)
{
    const std::vector<std::string> raceWords = Split(races, ',');
    for (int k = 0; k < kRaceCount; k++) {
        bool listed = false;
        for (const std::string& r : raceWords) listed = listed || r == kRaceWords[k];
        EXPECT_EQ(u->raceFlags[k], listed ? 1 : 0) << kRaceWords[k];
    }
    const std::vector<int64_t> e = Numbers(elements);
    const std::vector<int64_t> a = Numbers(ailments);
    const std::vector<int64_t> d = Numbers(debuffs);
    ASSERT_EQ(e.size(), size_t(kElementCount));
    ASSERT_EQ(a.size(), 7u);
    ASSERT_EQ(d.size(), 7u);
    for (int k = 0; k < kElementCount; k++) EXPECT_EQ(u->stats[StatElementResist + k], e[k]) << "element " << k;
    for (int k = 0; k < 7; k++) EXPECT_EQ(u->stats[StatAilmentResist + k], a[k]) << "ailment " << k;
    for (int k = 0; k < 7; k++) EXPECT_EQ(u->stats[StatDebuffResist + k], d[k]) << "debuff " << k;

    const std::vector<std::string> pairs = Split(drops, ',');
    ASSERT_LE(pairs.size(), size_t(kDropSlots));
    for (int k = 0; k < kDropSlots; k++) {
        int item = 0;
        int chance = 0;
        if (k < int(pairs.size()) && !pairs[k].empty()) {
            ASSERT_EQ(std::sscanf(pairs[k].c_str(), "%d:%d", &item, &chance), 2);
        }
        EXPECT_EQ(u->drops[k].itemId, item) << "drop slot " << k;
        EXPECT_EQ(u->drops[k].chance, chance) << "drop slot " << k;
    }
}

// A boss built from one row of its tables: every column the row gives, none of a party member's
// gauges, no status. `presetWord(number, word)` is what its constructor leaves in a script word.
template <class BossRowT, class PresetWord>
void ExpectBossRow(const CUnit* u, const BossRowT& row, PresetWord presetWord)
{
    EXPECT_EQ(u->unitId, row.number);
    EXPECT_EQ(u->side, 1);
    EXPECT_EQ(u->bossFlag, 1);
    EXPECT_EQ(u->level, row.level);
    EXPECT_EQ(u->stats[StatMaxHp], row.hp);
    EXPECT_EQ(u->hp, row.hp);
    const int64_t battleStats[7] = {row.attack, row.defence, row.magic, row.mind,
                                    row.agility, row.evasion, row.accuracy};
    for (int k = 0; k < 7; k++) EXPECT_EQ(u->stats[StatAttack + k], battleStats[k]) << "stat " << 3 + k;
    EXPECT_EQ(u->exp, row.exp);
    EXPECT_EQ(u->money, row.money);
    EXPECT_EQ(u->mp, 0);
    EXPECT_EQ(u->tp, 0);
    EXPECT_EQ(u->stats[StatMaxHp + 1], 0);
    EXPECT_EQ(u->stats[StatMaxHp + 2], 0);
    EXPECT_EQ(u->hpRegenRate, 0);
    EXPECT_EQ(u->mpRegen, 0);
    EXPECT_EQ(u->shadowScale, row.scale);
    EXPECT_STREQ(u->name, EnemyName(row.number));
    ExpectTraitColumns(u, row.races, row.elements, row.ailments, row.debuffs, row.drops);
    for (int w = 0; w < kAiScratchWords; w++) EXPECT_EQ(u->aiScratch[w], presetWord(row.number, w)) << w;
    for (const UnitStatus& s : u->status) EXPECT_TRUE(s.value == 0 && s.aux == 0);
}

}  // namespace enemy_test
