// Wind and nature together over every foe.
#include "party/CUnit.h"
#include "skills/0700/PartySpells0700.h"

namespace {

// Marks nature as a second element, then calls RaisePowerByLevel, as every other ownLevelRule
// shown in these files does after its own change.
void AddNature(CSpell& s)
{
    s.elements[kElementNature] = 1;
    s.RaisePowerByLevel();
}

}  // namespace

CSpell_00762::CSpell_00762(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.ownLevelRule = AddNature});
}

int CSpell_00762::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}
