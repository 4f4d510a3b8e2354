// Spirit over every foe, heavy and slow to recover from; an enemy that casts it drops its own
// shield against damage.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

CSpell_00756::CSpell_00756(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00756::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00756::OnImpact()
{
    CUnit* caster = Actor();
    if (caster && IsCastByEnemy()) caster->status[49].value = 0;
}
