// The caster's attack rises: a glow swells on it, then a core and a widening ring.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(10, 12, 0, 10000);
}

}  // namespace

CSpell_20037::CSpell_20037(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20037::Animate(int f)
{
    static constexpr StanceGlowLook kLook = {
        30, {"img1/Spell/041.png", "img1/Spell/133.png", "img1/Spell/046.png", nullptr}, "bgm1/SE/Spell/20037.wav",
        false};
    return AnimateStanceGlow(*this, f, kLook);
}
