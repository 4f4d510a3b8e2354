/*
 * Builds the current skill for an id. The old skill is freed first, then the hook set by
 * SetTestSkillMaker and each factory are asked in turn, and the first non-null result is kept.
 */
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "battle/Factories.h"

namespace {
SkillMaker gTestSkillMaker = nullptr;
}  // namespace

void SetTestSkillMaker(SkillMaker maker)
{
    gTestSkillMaker = maker;
}

void CBattleManager::CreateSkill(int id, int level, CBattleManager* battle)
{
    DeleteSpell(currentSkill);
    currentSkill = nullptr;

    // A hook that returns null falls through to the factories.
    CSpell* skill = gTestSkillMaker ? gTestSkillMaker(id, level, battle) : nullptr;
    if (!skill) skill = NewCommonActionOrSubSpell(id, level, battle);
    if (!skill) skill = NewPartySpellI(id, level, battle);
    if (!skill) skill = NewPartySpellII(id, level, battle);
    if (!skill) skill = NewPartySpellIII(id, level, battle);
    if (!skill) skill = NewEnemySkillI(id, level, battle);
    if (!skill) skill = NewEnemySkillII(id, level, battle);
    currentSkill = skill;
}
