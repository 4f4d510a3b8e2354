// What the record of enemy skill `id` holds once built at one level: cost, target kind, its one
// element, the four coefficients, the two weights, power, accuracy and action value. Every
// record also has a spread of 90..110 and the enemy skill catalogue's name.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "battle/CSpell.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

// The elements by the short names the record tables use.
constexpr int kFire = kElementFire, kCold = kElementCold, kWind = kElementWind, kNature = kElementNature;
constexpr int kMagic = kElementMystic, kSpirit = kElementSpirit, kNether = kElementDark, kPhys = kElementPhysical;
constexpr int kNone = kElementNone;

struct EnemySkillRecord {
    int cost, targetKind, element;
    int attack, magic, defence, mind, defenceWeight, mindWeight;
    int power, accuracy, actionValue;
};

inline void ExpectEnemySkillRecord(const CSpell& s, int id, const EnemySkillRecord& r, const std::string& what)
{
    EXPECT_EQ(s.cost, r.cost) << what;
    EXPECT_EQ(s.targetKind, r.targetKind) << what;
    for (int e = 0; e < kElementCount; e++) EXPECT_EQ(s.elements[e], e == r.element ? 1 : 0) << what << " " << e;
    EXPECT_EQ(s.attackCoef, r.attack) << what;
    EXPECT_EQ(s.magicCoef, r.magic) << what;
    EXPECT_EQ(s.defenceCoef, r.defence) << what;
    EXPECT_EQ(s.mindCoef, r.mind) << what;
    EXPECT_EQ(s.defenceWeight, r.defenceWeight) << what;
    EXPECT_EQ(s.mindWeight, r.mindWeight) << what;
    EXPECT_EQ(s.power, r.power) << what;
    EXPECT_EQ(s.accuracyBonus, r.accuracy) << what;
    EXPECT_EQ(s.actionValue, r.actionValue) << what;
    EXPECT_EQ(s.spreadHigh, 110) << what;
    EXPECT_EQ(s.spreadLow, 90) << what;
    EXPECT_STREQ(s.name, EnemySkillName(id)) << what;
}
