// A fire blow at one foe that shocks: the strike of 20040 in pictures of its own.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(3, 10000, 0, 100);
}

}  // namespace

CSpell_20042::CSpell_20042(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20042::Animate(int f)
{
    static constexpr const char* kPictures[] = {"img1/Spell/232.png", "img1/Spell/207.png", "img1/Spell/045.png"};
    return AnimateStrike(f, kPictures, "bgm1/SE/Spell/20042.wav", 160, false);
}
