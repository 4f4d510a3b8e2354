// A white flash: every empty enemy slot takes enemy 9077 or 9078 on a coin toss, at a tier of
// the skill's level, a quarter of the way to its turn.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20135::CSpell_20135(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20135::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/20007.wav");
}

void CSpell_20135::OnImpact()
{
    FillEmptyEnemySlots(*this, [] { return GetRand(1) == 1 ? 9077 : 9078; }, level, 2500);
}
