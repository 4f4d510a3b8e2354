// The execution drawing's share of the phase's logic: it runs the skill's animation with the
// scene timer as the frame and keeps the hit pop-ups' state, which together end phase 3. The
// pictures of the scene, the caption and the pop-ups are painted around these steps.
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "core/CGameSystem.h"

int CBattleManager::HitPopupState(int f)
{
    return f < 60 ? 1 : 2;
}

void CBattleManager::AdvanceExecutionAnimation()
{
    if (system->battleAnimation != 1) return;
    if (currentSkill) animateResult = currentSkill->Animate(system->sceneTimer);
    if (impactState == 1) impactState = DrawHitPopups(framesSinceImpact);
}

void CBattleManager::DrawExecution()
{
    DrawBattleExecution(*this);
}

int CBattleManager::DrawHitPopups(int f)
{
    return DrawBattleHitPopups(*this, f);
}
