// A paralysing sting at one foe: the needle of 20030, thinner, in pictures of its own.
#include "skills/20000/EnemySkills20000.h"

namespace {

// Only data sets this sting apart: its pictures, its 0.3 width, its sound and two bursts in
// records 100..199 and 0..99, all handed to AnimateSting.
constexpr StingLook kLook = {
    {"img1/Spell/142.png", "img1/Spell/119.png", "img1/Spell/005.png", "img1/Spell/073.png", "img1/Spell/053.png"},
    0.3,
    "bgm1/SE/Spell/20044.wav",
    {{100, 199}, Fixed(0), Fixed(0),
     {Rand(160, 320), Rand(3, 15), Rand(600, 400), RandDown(-24, 24), Rand(0, 180), Rand(400, 36), Fixed(0)}, 1},
    {{0, 99}, Fixed(0), Fixed(0),
     {Rand(-800, 1600), Rand(-1000, 1600), Rand(10, 20), Rand(250, 200), Fixed(0), Fixed(0), Fixed(0)}},
    32,
    12,
};

void Entries(CSpell& s)
{
    // The amount grows by 5000 a level, so level 2 gives 30000, at a chance of 100.
    s.AddEffect(1, 5000 * s.level + 20000, 0, 100);
}

}  // namespace

CSpell_20044::CSpell_20044(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20044::Animate(int frame)
{
    return AnimateSting(*this, frame, kLook);
}
