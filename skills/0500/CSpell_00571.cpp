// Nature over the whole foe side poisoning it lightly: 570's swirl, wider and denser, opening
// with a flash and a shake.
#include "Kit.h"
#include "skills/0500/PartySpells0500.h"

namespace {

void Poison(CSpell& s)
{
    s.AddEffect(0, 24000, 0, 3 * (s.level - 1) + 88);
}

void FoePoison(CSpell& s)
{
    s.SetEffect(0, 15000, s.effects[0].aux, 98);
}

}  // namespace

CSpell_00571::CSpell_00571(int id, int level, CBattleManager* battle)
{
    FillPartySpell(*this, id, level, battle, {.entries = Poison, .foeEntries = FoePoison});
}

int CSpell_00571::Animate(int frame)
{
    static constexpr PoisonSwirlLook kLook = {"bgm1/SE/Spell/00571.wav", true};
    return AnimatePoisonSwirl(*this, frame, kLook);
}
