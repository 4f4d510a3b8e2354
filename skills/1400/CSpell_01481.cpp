// Quickens the caster.
#include "skills/1400/SubSpells1400.h"

CSpell_01481::CSpell_01481(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01481::Animate(int n)
{
    // Shares the one-picture body of the ally raises, with its own sound; every frame is left to
    // AnimateVeilAndSound.
    static constexpr VeilBody kBody = {70, 30, 0, {"img1/Spell/016.png", nullptr}, "bgm3/SE/Spell/01481.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}
