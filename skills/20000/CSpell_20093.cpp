// A magic sweep along a row of foes: the gale of 20049 in pictures of its own, with a wider
// spread of wake sizes.
#include "skills/1300/SubSpells1300.h"
#include "skills/20000/EnemySkills20000.h"

CSpell_20093::CSpell_20093(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20093::Animate(int f)
{
    static constexpr const char* kPictures[] = {"img1/Spell/254.png", "img1/Spell/078.png", "img1/Spell/075.png"};
    return AnimateGaleAcrossRow(*this, f, kPictures, "bgm1/SE/Spell/20049.wav", Rand(40, 700));
}
