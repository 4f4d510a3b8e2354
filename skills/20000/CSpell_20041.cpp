// A silencing mist of spirit over the whole other side, five records a frame.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(5, 400 * s.level + 3600, 0, s.level + 100);
}

int TwoThirds(int w6)
{
    return w6 * 2 / 3;
}

// Five a frame into a pool of 100 that frees none: full after frame 19.
constexpr MistLook kMist = {
    {{0, 99}, Rand(50, 750), RandDown(100, 200),
     {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)}},
    5, 0, 1, TwoThirds};

}  // namespace

CSpell_20041::CSpell_20041(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20041::Animate(int f)
{
    return AnimateMist(*this, f, kMist, {"img1/Spell/237.png", "img1/Spell/022.png"}, "bgm1/SE/Spell/20041.wav");
}
