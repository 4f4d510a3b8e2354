// The party spells of the roster's characters built as a unit of either side casts them, with
// the caster's learned abilities cleared between cases.
#pragma once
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
    void ForgetAbilities(int character)
    {
        for (SkillSlot& s : roster->records[character]->skills) s = {0, 0};
    }
};
