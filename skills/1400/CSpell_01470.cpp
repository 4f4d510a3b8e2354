// Lends one ally a fire-and-magic damage raise.
#include "skills/1400/SubSpells1400.h"

// Fills the sub-spell record from id, level and battle, then applies the actor's abilities and the
// sub-spell entries, in that order.
CSpell_01470::CSpell_01470(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01470::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 30, 0, {"img1/Spell/016.png", "img1/Spell/101.png"}, "bgm3/SE/Spell/01470.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
