// Paralyses a row of foes in a drifting cloud.
#include "skills/1300/SubSpells1300.h"

CSpell_01371::CSpell_01371(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01371::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/009.png", "img1/Spell/020.png"};
    static constexpr PuffStyle kStyle = {false, 1, 1, 1, 2};
    // This cloud differs from the poison cloud in its pictures and sound. Its style's second and
    // third values are also 1 and 1 instead of 2 and 3.
    return AnimateDriftingPuffs(*this, n, kImages, "bgm1/SE/Spell/20036.wav", kStyle);
}
