// A white flash: enemy 9079 fills every empty enemy slot ready to wait a whole turn, at tier 1
// at level 1 and tier 2 above.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20128::CSpell_20128(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20128::Animate(int frame)
{
    return AnimateFlashOnly(frame, "bgm1/SE/Spell/20007.wav");
}

void CSpell_20128::OnImpact()
{
    FillEmptyEnemySlots(*this, [] { return 9079; }, level == 1 ? 1 : 2, 0);
}
