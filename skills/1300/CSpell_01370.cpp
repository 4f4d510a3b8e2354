// Poisons a row of foes in a drifting cloud.
#include "skills/1300/SubSpells1300.h"

CSpell_01370::CSpell_01370(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01370::Animate(int n)
{
    static constexpr const char* kImages[] = {"img1/Spell/084.png", "img1/Spell/176.png"};
    static constexpr PuffStyle kStyle = {false, 2, 3, 1, 2};
    // This drawing is shared with the other clouds. Only the pictures, the sound and the style
    // differ between them.
    return AnimateDriftingPuffs(*this, n, kImages, "bgm1/SE/Spell/20031.wav", kStyle);
}
