// The enemies' copy of 505: the same homing orbs, and a hit drains the target's MP to nothing.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0500/PartySpells0500.h"

CSpell_20219::CSpell_20219(int id, int level, CBattleManager* battle)
{
    // The catalogue holds party skills only, so this one brings its own caption.
    FillPartySpell(*this, id, level, battle, {.caption = "スペル20219"});
}

int CSpell_20219::Animate(int frame)
{
    return AnimateHomingOrbs(*this, frame);
}

void CSpell_20219::OnImpact()
{
    if (!battle) return;
    const int slot = battle->targetSlot;
    CUnit* target = battle->GetUnit(slot);
    if (!target || battle->hitFlags[slot] < 1) return;
    target->mp = 0;
}
