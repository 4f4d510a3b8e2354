// A cloud of death drifting over a row of foes.
#include "skills/1300/SubSpells1300.h"

CSpell_01373::CSpell_01373(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01373::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/025.png", "img1/Spell/247.png"};
    static constexpr PuffStyle kStyle = {true, 1, 1, 4, 5};
    return AnimateDriftingPuffs(*this, n, kImages, "bgm1/SE/Spell/20031.wav", kStyle);
}
