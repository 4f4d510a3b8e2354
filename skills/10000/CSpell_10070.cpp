// Escape: the screen fades to black and the hook ends the battle from inside the animation,
// so the execution phase never sees this action's impact.
#include "Kit.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "party/CUnit.h"
#include "skills/10000/CommonActions.h"

namespace {
constexpr int kEscapePhase = 30;
constexpr int kEscapeFrame = 60;
}  // namespace

CSpell_10070::CSpell_10070(int id, int level, CBattleManager* battle)
{
    BindToBattle(battle, id, level, CommonActionName(id));
    elements[kElementPhysical] = 1;
    power = 0;
    accuracyBonus = 10000;
    actionValue = 5000;
}

int CSpell_10070::Animate(int frame)
{
    if (!BeginFrame(frame, 70, kEscapeFrame)) return kAnimateDone;
    DarkenScreen(frame, 0);
    if (frame == 1) LoadSpellSound(0, "bgm1/SE/Spell/10070.wav");
    SetDrawBlendMode(kBlendAlpha, 5 * frame);  // black from frame 51 on
    DrawBox(0, 0, 800, 600, 0, 1);
    SetDrawBlendMode(kBlendNone, 0);
    if (frame == kEscapeFrame) OnImpact();
    PlaySoundAt(frame, 1);
    return ImpactReached(frame);
}

void CSpell_10070::OnImpact()
{
    // Reached from the animation; the phase change keeps the execution phase from calling it
    // again, and the check keeps a second call from restarting the escape phase's timer.
    if (!battle || battle->phase == kEscapePhase) return;
    if (system) system->sceneTimer = 0;
    battle->phase = kEscapePhase;
}
