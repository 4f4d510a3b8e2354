// A physical strike on one foe that winds the caster's counter 20 up, one a cast, as far as the
// skill's level.
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

CSpell_00761::CSpell_00761(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00761::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00761::OnImpact()
{
    CUnit* caster = Actor();
    if (!caster) return;
    int32_t& count = caster->status[20].value;
    count += 1;
    if (count > level) count = level;
}
