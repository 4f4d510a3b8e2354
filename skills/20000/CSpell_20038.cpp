// The caster's defence and mind rise: the glow of 20037 with a halo of its own.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(11, 100, 0, 100);
    s.AddEffect(13, 100, 0, 100);
}

}  // namespace

CSpell_20038::CSpell_20038(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20038::Animate(int f)
{
    static constexpr StanceGlowLook kLook = {
        30, {"img1/Spell/235.png", "img1/Spell/060.png", "img1/Spell/062.png", nullptr}, "bgm1/SE/Spell/20038.wav",
        true};
    return AnimateStanceGlow(*this, f, kLook);
}
