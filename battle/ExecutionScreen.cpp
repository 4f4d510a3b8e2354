// The screen while an action plays: the battle scene with the fallen fading out, the skill's
// own animation, the hit popups and the caption with the actor's and the skill's names.
#include "Kit.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "battle/CSpell.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CUnit.h"

namespace {

constexpr unsigned kCaptionWhite = 0xFFFFFF;

int Max(int a, int b)
{
    return a > b ? a : b;
}

// Strengths of the caption's two layers at timer t; both fade out from t = E on.
int CaptionAlphaA(int t, int E)
{
    if (t < 10) return 30 * t;
    if (t < E) return 255;
    return 255 - 15 * (t - E);
}

int CaptionAlphaB(int t, int E)
{
    if (t < 15) return 30 * t - 150;
    if (t < E) return 255;
    return 255 - 15 * (t - E);
}

}  // namespace

void DrawSkillCaption(CBattleManager& battle, int t)
{
    CSpell* skill = battle.currentSkill;
    if (!skill) return;
    CGameSystem& system = *battle.system;
    int E = skill->impactFrame + 40;
    int A = CaptionAlphaA(t, E);
    int B = CaptionAlphaB(t, E);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, A);
    DrawGraph(-8, 34, battle.otherImages[0], 1);
    if (battle.actorSlot != -1) {
        DrawGraph(10, 60, battle.otherImages[2], 1);
        CUnit* actor = battle.GetUnit(battle.actorSlot);
        if (actor) DrawFormatStringToHandle(Max(40, 40 + 3 * (10 - t)), 49, kCaptionWhite, system.font16, "%s", actor->name);
    }

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, B);
    DrawGraph(10, 88, battle.otherImages[1], 1);
    int x = Max(50, 50 + 3 * (15 - t));
    DrawFormatStringToHandle(x, 77, kCaptionWhite, system.font16, "%s", skill->name);
    // Icons follow the name, 12 pixels apart; the ninth element (none) has none.
    x += GetDrawFormatStringWidth("%s", skill->name);
    for (int k = 0; k < 8; k++) {
        if (skill->elements[k] == 0) continue;
        DrawGraph(x, 70, battle.elementIconImages[k], 1);
        x += 12;
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawBattleExecution(CBattleManager& battle)
{
    CGameSystem& system = *battle.system;
    const CLabyrinth* labyrinth = battle.labyrinth;
    double a = BattleRingAngle(battle);
    DrawBattleBackdrop(battle, false, 128, a);

    // The fallen of this action darken to black by c = 51 and fade out by c = 60.
    int c = battle.framesSinceImpact;
    for (int slot = kBattleSlots - 1; slot >= kFirstEnemySlot; slot--) {
        DrawEnemyBaseCircle(battle, slot);
        if (battle.downFlags[slot] != 0) {
            SetDrawBright(255 - 5 * c, 255 - 5 * c, 255 - 5 * c);
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 300 - 5 * c);
            DrawEnemy(battle, slot);
            SetDrawBright(255, 255, 255);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        } else {
            DrawEnemy(battle, slot);
        }
    }
    DrawBattleLargeRing(battle, a);
    if (labyrinth) DrawFrontRow(battle, labyrinth->FloorTint[0], labyrinth->FloorTint[1], labyrinth->FloorTint[2]);
    else DrawFrontRow(battle, 255, 255, 255);

    if (system.battleAnimation == 1) {
        battle.AdvanceExecutionAnimation();
        DrawSkillCaption(battle, system.sceneTimer);
    }
    DrawBattleTopFrame(battle);
}
