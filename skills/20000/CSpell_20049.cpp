// A nature gale across a row of foes that shocks: the gale of the sub-spell 1330 in pictures
// of its own.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

namespace {

void Entries(CSpell& s)
{
    s.effects[3].amount = 10000;
    s.effects[3].chance += s.level + 79;
}

}  // namespace

CSpell_20049::CSpell_20049(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle, Entries, EnemyPowerRule::kFixed);
}

int CSpell_20049::Animate(int f)
{
    static constexpr const char* kPictures[] = {"img1/Spell/240.png", "img1/Spell/229.png", "img1/Spell/189.png"};
    return AnimateGaleAcrossRow(*this, f, kPictures, "bgm1/SE/Spell/20049.wav");
}
