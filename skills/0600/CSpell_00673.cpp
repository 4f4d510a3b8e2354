// A sure raise of the attack and magic of the whole party; with ability 305 (at twice the cost) the
// reserve shares in it.
#include "Kit.h"
#include "skills/0600/PartySpells0600.h"

namespace {

void Raise(CSpell& s)
{
    s.AddEffect(10, 2 * s.level + 22, 0, 10000);
    s.AddEffect(12, 2 * s.level + 22, 0, 10000);
}

constexpr ReserveBlessingLook kLook = {
    "img1/Spell/273.png", "img1/Spell/088.png", "img1/Spell/177.png", "img1/Spell/016.png",
    {255, 96, 0}, {255, 100, 100},
};

}  // namespace

CSpell_00673::CSpell_00673(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Raise});
}

void CSpell_00673::OnImpact()
{
    ShareWithReserve(*this, 10, 12, ActorAbilityLevel(434));
}

int CSpell_00673::Animate(int f)
{
    return AnimateReserveBlessing(*this, f, kLook);
}
