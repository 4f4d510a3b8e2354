// Saps the magic of a row of foes under two turning sigils.
#include "skills/1300/SubSpells1300.h"

CSpell_01361::CSpell_01361(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01361::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/245.png", "img1/Spell/244.png", "img1/Spell/159.png"};
    return AnimateTurningSigils(*this, n, kImages, "bgm1/SE/Spell/01361.wav", false);
}
