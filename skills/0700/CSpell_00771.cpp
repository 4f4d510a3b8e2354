// A colourless blast over every foe that is hard to dodge.
#include "skills/0700/PartySpells0700.h"

CSpell_00771::CSpell_00771(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle);
}

int CSpell_00771::Animate(int frame)
{
    return AnimateMinimal(frame, 70, 40, 160);
}
