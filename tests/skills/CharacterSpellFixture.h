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
    void ForgetAbilities(int character)
    {
        for (SkillSlot& s : roster->records[character]->skills) s = {0, 0};
    }
};
