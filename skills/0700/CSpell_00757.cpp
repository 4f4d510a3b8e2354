// A small spirit heal on one ally that is worth a tenth per ailment or buff the ally carries
// (and whole when it carries none), and gives back as many MP.
#include "battle/CBattleManager.h"
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

CSpell_00757::CSpell_00757(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00757::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}

void CSpell_00757::OnImpact()
{
    CUnit* target = battle ? battle->GetUnit(battle->targetSlot) : nullptr;
    if (!target) return;
    int64_t n = 0;
    for (int entry = 0; entry <= 6; entry++) n += target->status[entry].value >= 1 ? 1 : 0;
    for (int entry = 10; entry <= 16; entry++) n += target->status[entry].value >= 1 ? 1 : 0;
    if (n == 0) return;
    int64_t& pending = battle->pendingHp[battle->targetSlot];
    pending = pending * 10 * n / 100;
    target->mp += n;
    if (target->mp > target->stats[StatMaxMp]) target->mp = target->stats[StatMaxMp];
}
