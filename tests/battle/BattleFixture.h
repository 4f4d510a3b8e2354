// A battle manager wired to a fresh party roster, with helpers to stand plain units in slots
// and to give characters abilities and equipment.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "KitTest.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "party/CPartyRoster.h"
#include "party/CUnit.h"

// A unit with chosen numbers; party numbers stand for roster characters.
class TestUnit : public CUnit {
public:
    TestUnit(CBattleManager* owner, int id, int slot_)
    {
        battle = owner;
        unitId = id;
        slot = slot_;
        side = slot_ >= kFirstEnemySlot ? 1 : 0;
        level = 1;
        stats[StatMaxHp] = 1000;
        hp = 1000;
        stats[StatMaxMp] = 100;
        mp = 100;
        for (int k = StatElementResist; k < StatElementResist + 9; k++) stats[k] = 100;
    }
};

class BattleFixture : public ::testing::Test {
public:
    std::unique_ptr<CPartyRoster> roster;
    std::unique_ptr<CBattleManager> battle;

    void SetUp() override
    {
        KitTest_Reset();
        KitTest_ClearRandQueue();
        roster = std::make_unique<CPartyRoster>();
        battle = std::make_unique<CBattleManager>();
        battle->roster = roster.get();
    }

    void TearDown() override
    {
        battle.reset();
        roster.reset();
        KitTest_ClearRandQueue();
    }

    // Stands a unit in a slot; party slots take a roster character number, which is recruited.
    CUnit* Put(int slot, int id)
    {
        DeleteUnit(battle->units[slot]);
        CUnit* u = new TestUnit(battle.get(), id, slot);
        battle->units[slot] = u;
        if (slot < kFirstEnemySlot && id >= 0 && id < kRosterSize) roster->words[Word::recruitedFlags + id] = 1;
        return u;
    }

    // Gives a character an ability (or skill) at a level, in its first free skill slot.
    void GiveAbility(int character, int ability, int level)
    {
        CRosterRecord* r = roster->records[character];
        for (SkillSlot& s : r->skills) {
            if (s.id == 0) {
                s = {ability, level};
                return;
            }
        }
        FAIL() << "no free skill slot";
    }

    void Equip(int character, int item)
    {
        CRosterRecord* r = roster->records[character];
        for (int32_t& e : r->equipment) {
            if (e == 0) {
                e = item;
                return;
            }
        }
        FAIL() << "no free equipment slot";
    }

    // A bare skill object made the current skill.
    CSpell* UseSkill(int id = 99999)
    {
        DeleteSpell(battle->currentSkill);
        CSpell* s = new CSpell();
        s->BindToBattle(battle.get(), id, 1, "test");
        battle->currentSkill = s;
        return s;
    }
};
