// A sting at one foe that poisons: the needle falls, the target bursts in a splash of drops.
#include "skills/20000/EnemySkills20000.h"

namespace {

constexpr StingLook kLook = {
    {"img1/Spell/118.png", "img1/Spell/119.png", "img1/Spell/114.png", "img1/Spell/113.png", "img1/Spell/075.png"},
    1.5,
    "bgm1/SE/Spell/20002.wav",
    {{100, 199}, Fixed(0), Fixed(0),
     {Rand(100, 240), Rand(2, 10), Rand(600, 400), RandDown(-32, 32), Rand(0, 180), Rand(400, 200), Fixed(0)}, 1},
    {{0, 47}, Fixed(0), Fixed(0),
     {Rand(-600, 1200), Rand(-400, 1400), Rand(10, 20), Rand(250, 200), Fixed(0), Fixed(0), Fixed(0)}},
    60,
    14,
};

void Entries(CSpell& s)
{
    s.effects[0].amount += 18000;
    s.effects[0].chance += 100;
}

}  // namespace

CSpell_20002::CSpell_20002(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries);
}

int CSpell_20002::Animate(int frame)
{
    return AnimateSting(*this, frame, kLook);
}
