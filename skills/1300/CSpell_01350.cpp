// Raises one ally's attack and magic: a sigil closes in on it and bursts.
#include "skills/1300/SubSpells1300.h"

CSpell_01350::CSpell_01350(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01350::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/002.png", "img1/Spell/133.png", "img1/Spell/043.png"};
    return AnimateShrinkAndBurst(*this, n, kImages, "bgm1/SE/Spell/01350.wav", 1);
}
