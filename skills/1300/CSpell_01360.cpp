// Saps the attack of a row of foes under two turning sigils.
#include "skills/1300/SubSpells1300.h"

CSpell_01360::CSpell_01360(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01360::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/020.png", "img1/Spell/244.png", "img1/Spell/016.png"};
    return AnimateTurningSigils(*this, n, kImages, "bgm1/SE/Spell/01360.wav", false);
}
