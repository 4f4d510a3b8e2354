// Lends one ally a nature-and-physical damage raise.
#include "skills/1400/SubSpells1400.h"

// Same three setup calls as every spell here, record first.
CSpell_01473::CSpell_01473(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01473::Animate(int n)
{
    // Identical to the cold-and-spirit raise's body but for the sound file.
    static constexpr VeilBody kBody = {70, 30, 0, {"img1/Spell/016.png", nullptr}, "bgm3/SE/Spell/01473.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
