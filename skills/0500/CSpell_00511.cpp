// Raises five stats of one ally by the same amount, set whatever the abilities gave.
#include "skills/0500/PartySpells0500.h"

namespace {

void Entries(CSpell& s)
{
    for (int entry = 10; entry <= 14; entry++) {
        s.effects[entry].amount = 2 * s.level + 8;
        s.effects[entry].chance += 10000;
    }
}

}  // namespace

CSpell_00511::CSpell_00511(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Entries});
}

int CSpell_00511::Animate(int frame)
{
    return AnimateRisingRings(*this, frame, kRisingStreaks, "bgm1/SE/Spell/00511.wav");
}
