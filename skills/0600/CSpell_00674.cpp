// A sure raise of the defence and mind of the whole party; with ability 305 (at twice the cost) the
// reserve shares in it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void Raise(CSpell& s)
{
    s.AddEffect(11, 2 * s.level + 22, 0, 10000);
    s.AddEffect(13, 2 * s.level + 22, 0, 10000);
}

constexpr ReserveBlessingLook kLook = {
    "img1/Spell/274.png", "img1/Spell/106.png", "img1/Spell/156.png", "img1/Spell/017.png",
    {0, 100, 200}, {0, 150, 255},
};

}  // namespace

CSpell_00674::CSpell_00674(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Raise});
}

void CSpell_00674::OnImpact()
{
    ShareWithReserve(*this, 11, 13, 33);
}

int CSpell_00674::Animate(int f)
{
    return AnimateReserveBlessing(*this, f, kLook);
}
