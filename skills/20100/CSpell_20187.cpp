// The third boss rush's closing: a silent darkened screen, the side emptied for its last enemy and
// its music.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20187::CSpell_20187(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20187::Animate(int frame)
{
    return AnimateMinimal(frame, 60, 30, 160);
}

void CSpell_20187::OnImpact()
{
    LastChainLineUp(*this);
}
