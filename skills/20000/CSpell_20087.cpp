// The caster fades from sight in a white wash: its picture gives way to a blank one.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20087::CSpell_20087(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20087::Animate(int f)
{
    return AnimateWhiteWash(*this, f);
}

void CSpell_20087::OnImpact()
{
    if (CUnit* caster = battle->GetUnit(battle->actorSlot)) caster->SwapPicture(kBlankEnemyPicture);
}
