// Needles fly in at one foe and a pillar of light falls on it; its MP is halved and the caster heals by the share it kept.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20121::CSpell_20121(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20121::Animate(int frame)
{
    return AnimatePillarAndNeedles(*this, frame);
}

void CSpell_20121::OnImpact()
{
    int32_t kept = 0;
    CUnit* target = battle->GetUnit(battle->targetSlot);
    if (target && battle->hitFlags[battle->targetSlot] > 0) {
        target->mp /= 2;
        kept = static_cast<int32_t>(target->mp);
    }
    const int caster = battle->actorSlot;
    if (caster < 0 || caster >= kBattleSlots) return;
    battle->hitFlags[caster] = 1;
    if (CUnit* u = battle->GetUnit(caster)) battle->pendingHp[caster] -= u->stats[StatMaxHp] * kept / 100;
}
