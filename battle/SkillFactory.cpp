#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "battle/Factories.h"

void CBattleManager::CreateSkill(int id, int level, CBattleManager* battle)
{
    DeleteSpell(currentSkill);
    currentSkill = nullptr;

    CSpell* skill = NewCommonActionOrSubSpell(id, level, battle);
    if (!skill) skill = NewPartySpellI(id, level, battle);
    if (!skill) skill = NewPartySpellII(id, level, battle);
    if (!skill) skill = NewPartySpellIII(id, level, battle);
    if (!skill) skill = NewEnemySkillI(id, level, battle);
    if (!skill) skill = NewEnemySkillII(id, level, battle);
    currentSkill = skill;
}
