// The corridor gate: enter the endless corridor one level past the deepest reached, or go back.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "town/CTown.h"

namespace {

// Caps the next level at the last one: with corridorLevel 4 the party enters level 5, and once
// corridorLevel reaches kLastCorridorLevel the entry stays on that level. The gate's label and the
// departure both read this value, so what is shown is always where the party goes.
int LevelEntered(const CPartyRoster& roster)
{
    const int next = roster.words[Word::corridorLevel] + 1;
    return next > kLastCorridorLevel ? kLastCorridorLevel : next;
}

}  // namespace

void CTown::UpdateCorridorGate()
{
    CGameSystem& s = *system;
    switch (CorridorGateState) {
    case 0:
        // The equality test relies on sceneTimer advancing one step per frame; the opening fade in
        // DrawCorridorGate (300 - 15 * t) reaches 0 at exactly t = 20.
        if (s.sceneTimer == 20) {
            s.sceneTimer = 0;
            CorridorGateState = 1;
        }
        break;
    case 1:
        if (s.IsInputPressed(INPUT_UP) || s.IsInputPressed(INPUT_DOWN)) {
            CorridorGateCursor = CorridorGateCursor == 0 ? 1 : 0;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            s.sceneTimer = 0;
            // Row 0 is the entry and leads to the 120-frame departure fade; row 1 is the same as
            // cancel.
            CorridorGateState = CorridorGateCursor == 0 ? 10 : 2;
            s.PlaySe(CorridorGateCursor == 0 ? s.seDecide : s.seCancel);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            s.sceneTimer = 0;
            CorridorGateState = 2;
            s.PlaySe(s.seCancel);
        }
        break;
    case 2:
        // The closing fade (15 * t) is fully black from t = 17, so the scene is left only after
        // the screen is dark.
        if (s.sceneTimer == 30) {
            LeavePlace();
            CorridorGateState = CorridorGateCursor = 0;
            // Both gate pictures are released here and their handles zeroed, so a later visit
            // starts with none loaded.
            DeleteGraph(ADgn_Other[0], 0);
            DeleteGraph(ADgn_Other[1], 0);
            ADgn_Other[0] = ADgn_Other[1] = 0;
        }
        break;
    case 10:
        if (s.sceneTimer >= 120) {
            CLabyrinth& lab = *labyrinth;
            const int next = roster->words[Word::corridorLevel] + 1;
            s.sceneTimer = 0;
            s.sceneState = SCENE_LABYRINTH;
            // The run counters are cleared before the floor is set up.
            PrepareDeparture();  // the arrival state and the run values of an earlier run
            lab.EndlessMode = 1;
            lab.Floor = LevelEntered(*roster);
            lab.LoadEndlessFloor(next);
            lab.GenerateMaze(next);
            // Must follow the Floor assignment, since the enemy level is computed from it.
            lab.EnemyLv = lab.ComputeEndlessLevel(lab.Floor, 0);
            // Copies the 12 formation words, so the party's formation at the moment of entry is
            // kept apart from later changes.
            for (int i = 0; i < 12; ++i) {
                roster->words[Word::EntryFormation + i] = roster->words[Word::PartyFormation + i];
            }
            s.PlayBgm(BGM_CORRIDOR);
            lab.TallyExp = 0;
            lab.TallyMoney = 0;
            lab.TallyItems = 0;
            LeavePlace();
            CorridorGateState = CorridorGateCursor = 0;
            DeleteGraph(ADgn_Other[0], 0);
            DeleteGraph(ADgn_Other[1], 0);
            ADgn_Other[0] = ADgn_Other[1] = 0;
        }
        break;
    // Any unknown state restarts the gate at its opening fade.
    default: CorridorGateState = 0; break;
    }
}

void CTown::DrawCorridorGate()
{
    CGameSystem& s = *system;
    // The frame count drives the place-name slide-in: alpha 8 * n reaches 255 at n = 32, and x =
    // 60 - 2 * n comes to rest at 0 at n = 30.
    const int n = frameCounter;
    const int t = s.sceneTimer;
    const unsigned white = GetColor(255, 255, 255);
    FacilityBackdrop(0);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawExtendGraph(0, 65, 800, 248, CursorBack, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSprite(382, 63, CirclePanorama[8], 1, 1);
    DrawGraph(0, 0, ADgn_Other[0], 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 8 * n > 255 ? 255 : 8 * n);
    s.DrawSprite(s.Max(0, 60 - 2 * n), 0, LocationName, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(-48, 0, ADgn_Other[1], 1);

    // The level shown is the one the entry takes the party to.
    const int level = LevelEntered(*roster);
    s.DrawNumber(level, 660 - 24, 177, DIGITS_L, 1);
    for (int i = 0; i < 2; ++i) {
        // The selected bar sits 24 px further right and is drawn a second time with additive
        // blending to brighten it.
        const int x = i == CorridorGateCursor ? -40 : -64;
        DrawGraph(x, 70 + 22 * i, s.choiceBarL[2], 1);
        if (i == CorridorGateCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, 70 + 22 * i, s.choiceBarL[2], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        if (i == 0) DrawFormatStringToHandle(x + 120, 72, white, s.font16, "rudod%d階に突入する", level);
        else DrawFormatStringToHandle(x + 120, 94, white, s.font16, "%s", "Velmoraに戻る");
    }
    SetDrawBright(75, 0, 150);
    s.DrawSprite(0, 0, GradeAccessory, 1, 1);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBright(255, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawFrontRowBar(*roster, 75, 0, 150);
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, white, s.font16, "%s",
                             CorridorGateCursor == 0 ? "zuＢ４Ｆに空いている大穴に進入する" : "攻略をやめ、Velmoraに戻る");

    // -1 means no fade overlay, which is the case in state 1, the choice itself.
    int fade = -1;
    if (CorridorGateState == 0) fade = 300 - 15 * t;
    if (CorridorGateState == 2) fade = 15 * t;
    // The departure fade is fully black at t = 64 (4 * 64 = 256, capped to 255), well before the
    // 120 frames UpdateCorridorGate waits for.
    if (CorridorGateState == 10) fade = 4 * t;
    if (fade >= 0) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, fade > 255 ? 255 : fade);
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}
