// The caster spends its TP to stand up whole again.
#include "party/CUnit.h"
#include "skills/1400/SubSpells1400.h"

CSpell_01489::CSpell_01489(int id, int level, CBattleManager* battle)
{
    FillSubSpellRecord(*this, id, level, battle);
    ApplyActorAbilities();
    ApplySubSpellEntries(*this);
}

int CSpell_01489::Animate(int n)
{
    static constexpr VeilBody kBody = {70, 50, 1, {"img1/Spell/151.png", nullptr}, "bgm3/SE/Spell/01523.wav"};
    return AnimateVeilAndSound(*this, n, kBody);
}

void CSpell_01489::OnImpact()
{
    // Runs before the skill's own heal lands and before the MP is paid, so that heal finds HP
    // already full and the payment still follows.
    CUnit* actor = Actor();
    if (!actor || actor->tp < 16) return;
    actor->tp -= 16;
    if (actor->hp < actor->stats[StatMaxHp]) actor->hp = actor->stats[StatMaxHp];
    if (actor->mp < actor->stats[StatMaxMp]) actor->mp = actor->stats[StatMaxMp];
}
