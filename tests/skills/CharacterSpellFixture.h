// The party spells of the roster's characters built as a unit of either side casts them, with
// the caster's learned abilities cleared between cases.
#pragma once
#include <optional>
#include <string>

#include "skills/0500/PartySpells0500.h"
#include "tests/skills/SkillFixture.h"

class CharacterSpellFixture : public SkillFixture {
public:
    // Builds the spell as the unit in `slot` casts it at a unit of the other side.
    CSpell* BuildAs(int slot, int id, int level)
    {
        battle->actorSlot = slot;
        battle->targetSlot = slot >= kFirstEnemySlot ? 0 : 13;
        return Build(id, level);
    }
    // One spell of a block: its impact and last frames, whether it shakes the screen, and the
    // slot a party caster aims at.
    struct BlockAnimation {
        int id, impact, total;
        bool shakes;
        int target = 14;
    };
    // Every spell cast by a party member (slot 0, level 5) at its target and by an enemy (slot 13,
    // level 2) at slot 1, each played to its end.
    template <size_t N>
    void PlayBlockToItsEnd(const BlockAnimation (&cases)[N], int loadFrame = 1)
    {
        for (const BlockAnimation& c : cases) {
            for (int slot : {0, 13}) {
                battle->actorSlot = slot;
                battle->targetSlot = slot == 0 ? c.target : 1;
                CSpell* s = Build(c.id, slot == 0 ? 5 : 2);
                ASSERT_NE(s, nullptr) << c.id;
                PlayBuiltToItsEnd(s, c.id, c.impact, c.total, c.shakes, loadFrame);
            }
        }
    }
    // A spell's record as the unit in `slot` builds it at `level`: cost, target kind, element (and
    // a second one in `element2`, -1 for none), coefficients, weights, power and values. Every
    // record has no defence or mind coefficient, a spread of 90..110, and the catalogue's name of
    // `nameOf` (the spell's own when 0).
    struct SpellRecord {
        int id, level, slot;
        int cost, target, element, attack, magic, defenceWeight, mindWeight, power, accuracy, actionValue;
        int element2 = -1;
        int nameOf = 0;
    };
    void ExpectRecord(const SpellRecord& c, const std::string& note = "")
    {
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level) + " slot " +
                                 std::to_string(c.slot) + note;
        EXPECT_EQ(s->cost, c.cost) << what;
        EXPECT_EQ(s->targetKind, c.target) << what;
        for (int e = 0; e < kElementCount; e++) {
            EXPECT_EQ(s->elements[e], e == c.element || e == c.element2 ? 1 : 0) << what << " element " << e;
        }
        EXPECT_EQ(s->attackCoef, c.attack) << what;
        EXPECT_EQ(s->magicCoef, c.magic) << what;
        EXPECT_EQ(s->defenceCoef, 0) << what;
        EXPECT_EQ(s->mindCoef, 0) << what;
        EXPECT_EQ(s->defenceWeight, c.defenceWeight) << what;
        EXPECT_EQ(s->mindWeight, c.mindWeight) << what;
        EXPECT_EQ(s->power, c.power) << what;
        EXPECT_EQ(s->accuracyBonus, c.accuracy) << what;
        EXPECT_EQ(s->actionValue, c.actionValue) << what;
        EXPECT_EQ(s->spreadHigh, 110) << what;
        EXPECT_EQ(s->spreadLow, 90) << what;
        EXPECT_STREQ(s->name, CSpell::CatalogueName(c.nameOf != 0 ? c.nameOf : c.id)) << what;
    }
    template <size_t N>
    void ExpectRecords(const SpellRecord (&cases)[N])
    {
        for (const SpellRecord& c : cases) ExpectRecord(c);
    }
    // One effect entry of a spell built by the unit in `slot` at `level`; `aux` unchecked when empty.
    struct EffectEntry {
        int id, level, slot, entry, amount, chance;
        std::optional<int> aux = {};
    };
    void ExpectEffectEntry(const EffectEntry& c, const std::string& note = "")
    {
        CSpell* s = BuildAs(c.slot, c.id, c.level);
        ASSERT_NE(s, nullptr) << c.id;
        const std::string what = std::to_string(c.id) + " level " + std::to_string(c.level) + " slot " +
                                 std::to_string(c.slot) + " entry " + std::to_string(c.entry) + note;
        EXPECT_EQ(s->effects[c.entry].amount, c.amount) << what;
        EXPECT_EQ(s->effects[c.entry].chance, c.chance) << what;
        if (c.aux) {
            EXPECT_EQ(s->effects[c.entry].aux, *c.aux) << what;
        }
    }
    template <size_t N>
    void ExpectEffectEntries(const EffectEntry (&cases)[N])
    {
        for (const EffectEntry& c : cases) ExpectEffectEntry(c);
    }
    void ForgetAbilities(int character)
    {
        for (SkillSlot& s : roster->records[character]->skills) s = {0, 0};
    }
};
