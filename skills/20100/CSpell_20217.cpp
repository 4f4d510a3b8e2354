// Only the veil darkens the screen, without a sound. Whoever casts it, the record is the
// table's alone: no cost, no level, no abilities.
#include "skills/20100/EnemySkills20100.h"

CSpell_20217::CSpell_20217(int id, int level, CBattleManager* battle)
{
    FillEnemySkill(*this, id, level, battle);
}

int CSpell_20217::Animate(int f)
{
    if (!BeginFrame(f, 60, 30)) return kAnimateDone;
    DarkenScreen(f, 160);
    return ImpactReached(f);
}
