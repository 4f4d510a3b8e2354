// A heavier sting at one foe: the needle of 20002 with a wider splash and a strong poison that
// grows with the level.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr StingLook kLook = {
    {"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png", "img1/Spell/113.png", "img1/Spell/075.png"},
    1.5,
    "bgm1/SE/Spell/20030.wav",
    {{100, 199}, Fixed(0), Fixed(0),
     {Rand(160, 320), Rand(3, 15), Rand(600, 400), RandDown(-24, 24), Rand(0, 180), Rand(400, 36), Fixed(0)}, 1},
    {{0, 99}, Fixed(0), Fixed(0),
     {Rand(-800, 1600), Rand(-1000, 1600), Rand(10, 20), Rand(250, 200), Fixed(0), Fixed(0), Fixed(0)}},
    32,
    12,
};

void Entries(CSpell& s)
{
    s.effects[0].amount += 10000 * s.level + 40000;
    s.effects[0].chance += 100;
}

}  // namespace

CSpell_20030::CSpell_20030(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20030::Animate(int frame)
{
    return AnimateSting(*this, frame, kLook);
}
