// Lends one ally a cold-and-spirit damage raise.
#include "skills/1400/SubSpells1400.h"

CSpell_01471::CSpell_01471(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01471::Animate(int n)
{
    // Only the sound differs from the fire-and-magic raise's body, and the second picture entry is
    // left null.
    static constexpr VeilBody kBody = {70, 30, 0, {"img1/Spell/016.png", nullptr}, "bgm3/SE/Spell/01471.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
