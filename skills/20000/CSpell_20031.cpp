// A poison mist over the whole other side.
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.AddEffect(0, 400 * s.level + 7600, 0, s.level + 99);
}

int TwoThirds(int w6)
{
    return w6 * 2 / 3;
}

// Four records a frame into a pool of 100 that frees none: the pool is full after frame 24.
constexpr MistLook kMist = {
    {{0, 99}, Rand(50, 750), RandDown(100, 200),
     {Rand(400, 400), Rand(0, 359), Rand(10, 60), Fixed(0), Rand(4, 2), Fixed(0), Rand(0, 359)}},
    4, 0, 1, TwoThirds};

}  // namespace

CSpell_20031::CSpell_20031(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20031::Animate(int f)
{
    return AnimateMist(*this, f, kMist, {"img1/Spell/084.png", "img1/Spell/176.png"}, "bgm1/SE/Spell/20031.wav");
}
