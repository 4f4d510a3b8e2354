// A paralysing mist over the whole other side, drawn at its full strength.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(1, 300 * s.level + 3700, 0, 2 * s.level + 98);
}

int Full(int w6)
{
    return w6;
}

constexpr MistLook kMist = {
    {{0, 99}, Rand(50, 750), RandDown(100, 200),
     {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)}},
    4, 0, 1, Full};

}  // namespace

CSpell_20036::CSpell_20036(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20036::Animate(int f)
{
    return AnimateMist(*this, f, kMist, {"img1/Spell/009.png", "img1/Spell/020.png"}, "bgm1/SE/Spell/20036.wav");
}
