// The second boss rush moves on: under a darkened screen the fallen line-up gives way to the next.
#include "battle/CBattleManager.h"
#include "skills/20100/EnemySkills20100.h"

CSpell_20173::CSpell_20173(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20173::Animate(int frame)
{
    return AnimateMinimal(frame, 60, 30, 160, "bgm1/SE/Spell/20009.wav");
}

void CSpell_20173::OnImpact()
{
    NextChainLineUp(*this);
}
