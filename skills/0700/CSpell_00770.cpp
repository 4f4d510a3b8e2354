// Fire on one foe.
#include "skills/0700/PartySpells0700.h"

CSpell_00770::CSpell_00770(int id, int level, CBattleManager* battle)
{
    // Built from FillPartySpell alone, with no hooks; the class never overrides OnImpact.
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00770::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}
