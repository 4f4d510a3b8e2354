// Raises one ally's defence and mind: a sigil closes in on it and bursts.
#include "skills/1300/SubSpells1300.h"

CSpell_01351::CSpell_01351(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01351::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/061.png", "img1/Spell/030.png", "img1/Spell/033.png"};
    return AnimateShrinkAndBurst(*this, n, kImages, "bgm1/SE/Spell/01351.wav", 2);
}
