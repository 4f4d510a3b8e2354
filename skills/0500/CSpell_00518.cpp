// Defence and mind rise surely on the caster's whole side: 517's emblem with a glow under it
// and higher sparks. The caster counts one more guard stance.
#include <initializer_list>

#include "skills/0500/PartySpells0500.h"

namespace {

void RaiseDefenceAndMind(CSpell& s)
{
    for (int entry : {11, 13}) {
        s.effects[entry].amount = 24 + 3 * (s.level - 1);
        s.effects[entry].chance += 10000;
    }
}

}  // namespace

CSpell_00518::CSpell_00518(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = RaiseDefenceAndMind});
}

int CSpell_00518::Animate(int frame)
{
    static constexpr RallyEmblemLook kLook = {
        {"img1/Spell/042.png", "img1/Spell/044.png", "img1/Spell/014.png", "img1/Spell/015.png", "img1/Spell/011.png"},
        "bgm1/SE/Spell/00518.wav",
        true,
        460,
    };
    return AnimateRallyEmblem(*this, frame, kLook);
}

void CSpell_00518::OnImpact()
{
    CountStance(*this, 95, 94);
}
