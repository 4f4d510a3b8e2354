// Weighs down a row of foes in a drifting cloud.
#include "skills/1300/SubSpells1300.h"

CSpell_01372::CSpell_01372(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01372::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/030.png", "img1/Spell/246.png"};
    static constexpr PuffStyle kStyle = {true, 1, 1, 1, 2};
    return AnimateDriftingPuffs(*this, n, kImages, "bgm1/SE/Spell/20031.wav", kStyle);
}
