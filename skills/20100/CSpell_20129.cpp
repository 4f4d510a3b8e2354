// A white flash: enemy 9091 fills every empty enemy slot at a tier of the skill's level.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20129::CSpell_20129(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20129::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/20007.wav");
}

void CSpell_20129::OnImpact()
{
    FillEmptyEnemySlots(*this, [] { return 9091; }, level, 0);
}
