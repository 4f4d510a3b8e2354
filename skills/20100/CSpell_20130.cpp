// Sparks rain on the whole other side: its five stats fall by the level while the caster's rise
// by as much.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20130::CSpell_20130(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20130::Animate(int frame)
{
    return AnimateSparkRain(*this, frame);
}

void CSpell_20130::OnImpact()
{
    CUnit* caster = battle->GetUnit(battle->actorSlot);
    if (!caster) return;
    for (int entry = 10; entry <= 14; entry++) {
        int32_t& change = caster->status[entry].value;
        change += level;
        if (change > 100) change = 100;
    }
}
