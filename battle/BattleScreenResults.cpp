// The result screen after a victory and the game-over screen with its retry choice.
#include "Kit.h"
#include "battle/BattleScreen.h"
#include "battle/CBattleManager.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

constexpr unsigned kResultWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0;

// Explanations of the two lines of the retry choice.
constexpr const char* kRetryHelp[2] = {
    "パーティを戦闘前の状態に戻し、ボスと再戦する",
    "戦闘を止め、Velmoraに帰還する",
};

void BlendOff()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void BrightReset()
{
    SetDrawBright(255, 255, 255);
}

void EndStep()
{
    BlendOff();
    BrightReset();
}

int Min(int a, int b)
{
    return a < b ? a : b;
}

int Max(int a, int b)
{
    return a > b ? a : b;
}

// The offset of a line that slides in until u reaches k.
int Slide(int k, int u)
{
    return u < k ? 2 * (k - u) : 0;
}

void FullBox(unsigned colour)
{
    DrawBox(0, 0, 800, 600, colour, 1);
}

}  // namespace

void DrawResultScreen(CBattleManager& battle)
{
    CGameSystem& system = *battle.system;
    CLabyrinth* labyrinth = battle.labyrinth;
    int t = system.sceneTimer;
    // u is the animation clock, capped at 120. Victory state 1 jumps it to 120 so every line shows
    // fully while the black fade runs.
    int u = Min(t, 120);
    if (battle.victoryState == 1) u = 120;
    int f = system.playFrame;
    int tr = labyrinth ? labyrinth->FloorTint[0] : 255;
    int tg = labyrinth ? labyrinth->FloorTint[1] : 255;
    int tb = labyrinth ? labyrinth->FloorTint[2] : 255;
    const int* result = battle.resultImages;

    // White covers the screen by u 42. The tinted panel and the ornaments only start showing from
    // u 40, where 6u-240 turns positive.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 6 * u);
    FullBox(GetColor(255, 255, 255));
    EndStep();

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 6 * u - 240);
    DrawBox(6, 6, 794, 594, GetColor(tr, tg, tb), 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 6 * u - 240);
    DrawBox(6, 6, 794, 594, GetColor(tr / 2, tg / 2, tb / 2), 1);
    EndStep();

    // The four corner ornaments, one per quarter turn.
    static const int kCorners[4][2] = {{147, 147}, {653, 147}, {653, 453}, {147, 453}};
    static const double kAngles[4] = {0.0, 1.5707961, 3.1415922, 4.7123883};
    SetDrawBright(tr, tg, tb);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 6 * u - 240);
    for (int i = 0; i < 4; i++) DrawRotaGraph(kCorners[i][0], kCorners[i][1], 1.0, kAngles[i], result[13], 1);
    // The additive and multiplied ornament passes start at u 40 and reach their cap of 128 at u
    // 83.
    SetDrawBlendMode(DX_BLENDMODE_ADD, Min(3 * u - 120, 128));
    for (int i = 0; i < 4; i++) DrawRotaGraph(kCorners[i][0], kCorners[i][1], 1.0, kAngles[i], result[13], 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, Min(3 * u - 120, 128));
    for (int i = 0; i < 4; i++) DrawRotaGraph(kCorners[i][0], kCorners[i][1], 1.0, kAngles[i], result[13], 1);
    EndStep();

    if (u >= 40) {
        int ring = battle.town ? battle.town->AcsCircleL : 0;
        double a = BattleRingAngle(battle);
        SetDrawBright(tr, tg, tb);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 160 - f);
        DrawRotaGraph(330, 320, 2.0, a, ring, 1);
        SetDrawBlendMode(DX_BLENDMODE_ADD, 240 - 2 * f);
        DrawRotaGraph(240, 400, 1.5, -a, ring, 1);
        EndStep();
    }

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 6 * u - 240);
    for (int k = 0; k < kFrontRowSlots; k++) {
        // Portraits are placed 80 pixels apart from x 440. A slot with formation 0 or no record is
        // skipped.
        const CRosterRecord* record = battle.roster->GetRecord(battle.roster->GetFormation(k));
        if (battle.roster->GetFormation(k) == 0 || !record) continue;
        system.DrawSpriteRotated(440 + 80 * k, 68, 0.32, 0.0, record->portraitL, 1, 0, 1);
    }
    EndStep();

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - 40));
    // The headline slides from x 70 at u 40 to x 10 at u 60. The next picture slides from x 80 at
    // u 44 to x 140 at u 64.
    DrawGraph(Max(10, 3 * (60 - u) + 10), 10, result[0], 1);
    EndStep();
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - 44));
    DrawGraph(Min(140, 140 - 3 * (64 - u)), 90, result[1], 1);
    EndStep();

    // The EXP and money totals of the battle.
    const int totals[2] = {battle.battleExp, battle.battleMoney};
    for (int i = 0; i < 2; i++) {
        int y = 164 + 50 * i;
        // Each total fades in from its start frame and slides in over the same 20 frames. The EXP
        // line, at u 48, starts 40 pixels to the right; its alpha reaches 240 at u 68, when the
        // slide ends.
        int s = Slide(68 + 4 * i, u);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - 48 - 4 * i));
        DrawGraph(0, y, result[2], 1);
        system.DrawNumber(totals[i], 740 - s, y, DIGITS_L, 1);
        // The label sits left of the number, 24 pixels further per digit.
        DrawGraph(560 - 24 * system.CountDigits(totals[i]) - s, y + 9, result[3 + i], 1);
        EndStep();
    }

    int64_t money = battle.roster->Get64(Word::money);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - 56));
    DrawGraph(0, 266, result[5], 1);
    DrawGraph(16, 278, result[6], 1);
    system.DrawNumber(money, 108, 268, DIGITS_M, 0);
    // What the purse holds once the battle is paid, its money bonus included: the figure the
    // player finds at the camp afterwards.
    system.DrawNumber(money + battle.MoneyGain(), 108, 314, DIGITS_M, 0);
    // The mark after the purse figure moves 8 pixels right per digit of the purse.
    DrawGraph(103 + 8 * system.CountDigits(money), 300, result[7], 1);
    EndStep();

    int won = labyrinth ? labyrinth->TallyBattlesWon : 0;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - 56));
    // The won-battles line is greyed when the count is 0.
    if (won == 0) SetDrawBright(128, 128, 128);
    DrawGraph(-Slide(76, u), 266, result[8], 1);
    system.DrawNumber(won, 740 - Slide(76, u), 260, DIGITS_M, 1);
    EndStep();

    // The three bonus lines; a bonus of 0 is greyed.
    const int bonus[3] = {battle.expBonusPercent, battle.moneyBonusPercent, battle.dropBonusPercent};
    for (int i = 0; i < 3; i++) {
        // Bonus lines start at u 60, 64 and 68, finish sliding at u 80, 84 and 88, and sit 30
        // pixels apart from y 296.
        int start = 60 + 4 * i;
        int s = Slide(80 + 4 * i, u);
        int y = 296 + 30 * i;
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - start));
        if (bonus[i] == 0) SetDrawBright(128, 128, 128);
        DrawGraph(-s, y, result[9 + i], 1);
        system.DrawNumber(bonus[i], 740 - s, y - 6, DIGITS_M, 1);
        DrawGraph(758 - s, y + 3, system.numberS[12], 1);
        EndStep();
    }

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (u - 72));
    DrawTurnGraph(0, 388, result[2], 1);
    DrawGraph(Max(16, 2 * (92 - u) + 16), 397, result[12], 1);
    EndStep();

    // The dark box under the drops appears from u 76 and reaches its cap of 128 at u 108.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Min(4 * u - 304, 128));
    DrawBox(0, 440, 800, 586, kBlack, 1);
    EndStep();

    for (int k = 0; k < kBattleDrops; k++) {
        // Drops fill two columns, at x 60 and 404, on rows 23 pixels apart. Each pair starts 4
        // frames after the last, sliding in from 40 pixels left over 20 frames. An empty drop is
        // drawn at half strength with no name.
        int x = 60 + 344 * (k % 2);
        int y = 445 + 23 * (k / 2);
        int start = 76 + 4 * (k / 2);
        int strength = Min(12 * (u - start), 255);
        int item = battle.drops[k];
        if (item == 0) strength /= 2;
        if (u - start < 20) x -= 2 * (start + 20 - u);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, strength);
        SetDrawBright(tr, tg, tb);
        DrawGraph(x, y, system.choiceBarL[8], 1);
        BrightReset();
        if (item != 0 && system.items) {
            DrawFormatStringToHandle(x + 8, y + 2, kResultWhite, system.font16, "%s", system.items->GetName(item));
        }
        EndStep();
    }

    if (battle.victoryState == 1) {
        // The fade to black is complete at timer 51.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 5 * t);
        FullBox(kBlack);
        EndStep();
    }
}

namespace {

// The pictures that zoom in and then flash: GameOver01 from t = 60, GameOver02 from t = 100.
void DrawZoomAndFlash(CGameSystem& system, const int* pictures, int picture, int zoomFrom, int flashFrom, int t)
{
    // The picture zooms from scale 3.0 down to 1.1 while its alpha climbs by 12 a frame. Then
    // flash picture 3 fades by 20 a frame from flashFrom: 255 at its start, 15 twelve frames
    // later.
    if (t >= zoomFrom && t < zoomFrom + 20) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 12 * (t - zoomFrom));
        system.DrawSpriteRotated(400, 300, 3.0 - 0.1 * (t - zoomFrom), 0.0, pictures[picture], 1, 0, 1);
        BlendOff();
    } else if (t >= zoomFrom + 20) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255 - 20 * (t - flashFrom));
        system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[3], 1, 0, 1);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
        system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[picture], 1, 0, 1);
        BlendOff();
    }
}

void DrawGameOverBand(CGameSystem& system, const int* pictures)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 160);
    DrawBox(0, 270, 800, 330, kBlack, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
    system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[0], 1, 0, 1);
    BlendOff();
}

}  // namespace

int GameOverShake(int t)
{
    // Falls from 20 to 1 over each flash: timer 80..99 for the first picture, 120..139 for the
    // second, and 0 otherwise.
    if (t >= 80 && t < 100) return 100 - t;
    if (t >= 120 && t < 140) return 140 - t;
    return 0;
}

void DrawGameOverScreen(CBattleManager& battle)
{
    CGameSystem& system = *battle.system;
    const int* pictures = battle.gameOverImages;
    int t = system.sceneTimer;

    if (battle.defeatState == 0) {
        // The white backdrop reaches its cap of 200 at timer 67.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, Min(200, 3 * t));
        FullBox(GetColor(255, 255, 255));
        BlendOff();
        DrawZoomAndFlash(system, pictures, 1, 60, 80, t);
        DrawZoomAndFlash(system, pictures, 2, 100, 120, t);
        if (t >= 160) DrawGameOverBand(system, pictures);
        if (t >= 160 && t < 240) {
            // Strength is 255 at timer 160, falls 4 a frame, and drops below zero from timer 224,
            // before the branch ends at 240.
            SetDrawBlendMode(DX_BLENDMODE_ADD, 895 - 4 * t);
            FullBox(GetColor(255, 255, 255));
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 895 - 4 * t);
            system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[3], 1, 0, 1);
            system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[3], 1, 0, 1);
            BlendOff();
        }
        // Written every frame of defeat state 0, so the shake returns to 0 outside the two flash
        // windows.
        system.shakeAmplitude = GameOverShake(t);
        return;
    }

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    FullBox(GetColor(255, 255, 255));
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 255);
    system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[1], 1, 0, 1);
    system.DrawSpriteRotated(400, 300, 1.0, 0.0, pictures[2], 1, 0, 1);
    BlendOff();
    DrawGameOverBand(system, pictures);

    // States 1, 3 and 10 fade to black: state 1 at 2 per frame, states 3 and 10 at 5. State 2
    // shows the retry choice.
    switch (battle.defeatState) {
    case 1:
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 2 * t);
        FullBox(kBlack);
        BlendOff();
        break;
    case 2: {
        // Any cursor other than 1 highlights the first line. The band, its line and the help text
        // move 57 pixels per line.
        int c = battle.retryCursor == 1 ? 1 : 0;
        CLabyrinth* labyrinth = battle.labyrinth;
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, Min(180, 3 * t));
        FullBox(kBlack);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, Min(200, 10 * t));
        DrawBox(0, 405 + 57 * c, 800, 452 + 57 * c,
                GetColor(labyrinth ? labyrinth->FloorTint[0] : 255, labyrinth ? labyrinth->FloorTint[1] : 255,
                         labyrinth ? labyrinth->FloorTint[2] : 255),
                1);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 10 * t);
        DrawGraph(0, 400, pictures[4], 1);
        BlendOff();
        DrawLine(0, 449 + 57 * c, 800, 449 + 57 * c, kBlack, 1);
        // The help text is right-aligned at x 790.
        int w = GetDrawFormatStringWidth("%s", kRetryHelp[c]);
        DrawFormatStringToHandle(790 - w, 433 + 57 * c, kResultWhite, system.font16, "%s", kRetryHelp[c]);
        break;
    }
    case 3:
    case 10:
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 5 * t);
        FullBox(kBlack);
        BlendOff();
        break;
    default:
        break;
    }
}
