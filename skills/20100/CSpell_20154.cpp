// A white flash: enemy 9351 splits into every empty enemy slot, each copy weaker the more
// copies that slot has seen.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20154::CSpell_20154(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20154::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/20105.wav");
}

void CSpell_20154::OnImpact()
{
    SummonHalvingCopies(*this);
}
