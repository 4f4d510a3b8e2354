// The town square: the list of places, the arrival with its achievement announcements and
// the grant of their rewards.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "tables/CItemDatabase.h"
#include "tables/CRosterRecord.h"
#include "town/CTown.h"

namespace {

// What each row of the place list leads to, shown beside the cursor row.
struct RowDescription {
    const char* lines[2];
};

// Indexed by list row; a single-line row leaves lines[1] as nullptr, and DrawTop draws only the
// lines that are set. Row 7 is shown only when SquareRowCount gives 8.
constexpr RowDescription kRowDescriptions[8] = {
    {{"仲間のレベルを上げ、ボーナスポイントの割り振りや", "特殊アイテムの使用を行います"}},
    {{"お金を使って、仲間の選んだ能力値を", "強化します"}},
    {{"パーティのメンバーを入れ替えます", nullptr}},
    {{"装備品の購入と素材の売却を行います", nullptr}},
    {{"獲得した実績を確かめ、", "これまでに出会った敵を閲覧します"}},
    {{"Velmoraの中心にそびえる大樹の中へ入ります", nullptr}},
    {{"冒険の記録のセーブとロードを行います", nullptr}},
    {{"大樹の下に口を開けた深い穴に挑みます", nullptr}},
};

// A blend strength held in the range the kit takes.
int Strength(int value)
{
    // For example, the arrival veil 300 - 15 * t at t = 2 is 270 and is drawn at 255, and a
    // negative fade is drawn at 0.
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

}  // namespace

// The eighth place row appears once event flag 4725 is 2 or more. UpdateTop uses this for the
// cursor wrap and DrawTop uses it for the row layout, so the two always agree.
int SquareRowCount(const CEventManager& events)
{
    return events.eventFlags[4725] >= 2 ? 8 : 7;
}

// A state machine on squareState that every change of state starts with sceneTimer set back to 0,
// so t is measured from entering the state. 0 is the arrival, 1 the place list and 2 the fade-out
// to a place. 1000 and 1100 announce the main and the extra achievements, +1 shows the reward
// window and +9 fades out and grants the rewards.
void CTown::UpdateTop()
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    switch (squareState) {
    case 0:
        if (t == 1) {
            // A new or loaded game keeps only progress: every record is rebuilt and refilled.
            for (int n = 0; n < 90; ++n) {
                // Records 0..89 are tried, and a null record from GetRecord is skipped.
                if (CRosterRecord* record = roster->GetRecord(n)) record->RecomputeStats(1);
            }
            // Main achievements are tested first; extra ones are tested here only when no main one
            // is pending, and again after the main rewards are granted.
            if (CheckAchievements(0) >= 1) {
                s.sceneTimer = 0;
                squareState = 1000;
            } else if (CheckExtraAchievements(0) >= 1) {
                s.sceneTimer = 0;
                squareState = 1100;
            }
            roster->RefreshPortraits();
        }
        // Once an announcement has started, the rest of state 0 is skipped; state 1000 or 1100
        // starts the music itself at t == 10.
        if (squareState != 0) break;
        if (t == 10) s.PlayBgm(BGM_TOWN);
        // The fade-in ends here: DrawTop's veil of 300 - 15 * t reaches 0 at t = 20.
        if (t == 20) {
            s.sceneTimer = 0;
            squareState = 1;
        }
        break;
    case 1: {
        // cursorFrames drives the highlight's growth and the description's fade in DrawTop, so
        // every move sets it back to 0 to replay them.
        cursorFrames += 1;
        const int last = SquareRowCount(*events) - 1;
        if (s.IsInputPressed(INPUT_UP)) {
            // The cursor wraps: up from row 0 goes to the last row (6 or 7), and down from the
            // last row goes to 0.
            squareCursor = squareCursor <= 0 ? last : squareCursor - 1;
            cursorFrames = 0;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DOWN)) {
            squareCursor = squareCursor >= last ? 0 : squareCursor + 1;
            cursorFrames = 0;
            s.PlaySe(s.seSelect);
        }
        // Decide wins over cancel in the same frame. The destination is the row plus 1, so row 0
        // gives 1.
        if (s.IsInputPressed(INPUT_DECIDE)) {
            s.sceneTimer = 0;
            squareState = 2;
            destination = squareCursor + 1;
            s.PlaySe(s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_BUTTON4)) {
            const bool cancel = s.IsInputPressed(INPUT_CANCEL);
            s.sceneTimer = 0;
            squareState = 2;
            campMenu->origin = CAMP_FROM_TOWN;
            destination = kDestinationCampMenu;
            s.PlaySe(cancel ? s.seCancel : s.seDecide);
        }
        break;
    }
    case 2:
        // By now DrawTop's veil of 15 * t has been fully black since t = 17.
        if (t == 30) {
            s.sceneTimer = 0;
            squareState = 0;
            // At 100, a return finds the highlight already grown (c > 8) and its text opaque (16 *
            // 100 clamps to 255).
            cursorFrames = 100;
            // This restarts the count that DrawTop uses for the location name's fade and slide.
            frameCounter = 0;
            // The town stays in its arrival state, so coming back replays the arrival.
            if (destination == kDestinationCampMenu) s.sceneState = SCENE_CAMP_MENU;
            else EnterPlace();
        }
        break;
    case 1000:
    case 1100: {
        const bool main = squareState == 1000;
        if (t == 10) s.PlayBgm(BGM_TOWN);
        // The achievements are applied at t == 60, the same frame from which DrawAnnouncement
        // flashes the entries marked in newMarks.
        if (t == 60) {
            if (main) CheckAchievements(1);
            else CheckExtraAchievements(1);
        }
        if (t >= 120) {
            s.sceneTimer = 0;
            // A queued reward opens the window (1000 + 1 = 1001); with an empty queue the state
            // goes straight to the fade-out (1000 + 9 = 1009).
            squareState += rewardQueue[0] != 0 ? 1 : 9;
        }
        break;
    }
    case 1001:
    case 1101:
        // Keys are ignored for the window's first 10 frames. +8 moves 1001 to 1009 and 1101 to
        // 1109.
        if (t >= 10 && (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL))) {
            s.sceneTimer = 0;
            squareState += 8;
        }
        break;
    case 1009:
        if (t >= 20) {
            // Reached from both the window and the empty-queue path, after the 20-frame fade-out
            // that DrawAnnouncement runs in phase 9.
            GrantRewards();
            s.sceneTimer = 0;
            // After the main rewards, pending extras get their own announcement; otherwise the
            // list opens directly, without the state 0 fade-in.
            squareState = CheckExtraAchievements(0) >= 1 ? 1100 : 1;
        }
        break;
    case 1109:
        if (t >= 20) {
            GrantRewards();
            s.sceneTimer = 0;
            squareState = 1;
        }
        break;
    default: break;
    }
}

// Draws the layered backdrop, then the rings, ornaments, location name, front-row bar and place
// rows, and finally the top frame. The black veil is drawn for states 0 and 2, and the
// announcement is drawn over everything in states 1000 and above.
void CTown::DrawTop()
{
    CGameSystem& s = *system;
    const int c = cursorFrames;
    const int k = frameCounter;
    const int t = s.sceneTimer;
    const unsigned white = GetColor(255, 255, 255);
    const unsigned black = GetColor(0, 0, 0);

    DrawBox(0, 0, 800, 600, white, 1);
    SetDrawBright(210, 210, 210);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 85);
    s.DrawSprite(0, 0, GlayBack, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 150);
    s.DrawSprite(0, 0, BackGround, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 0, BackGradation, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    s.DrawSprite(0, 0, BackGradation, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    s.DrawSprite(0, 322, BlackStripe, 1, 1);

    const double a = RingAngle();
    // The ring's additive strength falls as playFrame grows; with playFrame at 30 it is 60.
    SetDrawBlendMode(DX_BLENDMODE_ADD, 80 - (2 * s.playFrame) / 3);
    // The two copies turn in opposite directions at different scales.
    s.DrawSpriteRotated(607, 283, 1.32, a, AcsCircleL, 1, 0, 1);
    s.DrawSpriteRotated(607, 283, 2.2, -a, AcsCircleL, 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    SetDrawBright(150, 255, 200);
    s.DrawSprite(0, 0, GradeAccessory, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
    s.DrawSprite(0, 0, GradeAccessory, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);

    s.DrawSprite(382, 63, CirclePanorama[0], 1, 1);
    // The name fades in by 8 per frame of k, reaching full strength at k = 32, while sliding from
    // x = 60 to 0 by k = 30.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(8 * k));
    s.DrawSprite(s.Max(0, 60 - 2 * k), -18, LocationName, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawFrontRowBar(*roster, 150, 255, 200);

    const int rows = SquareRowCount(*events);
    // Unselected rows are 37 px tall and the cursor row is 75 px. Both layouts therefore end at y
    // = 467: 170 + 6 * 37 + 75 and 133 + 7 * 37 + 75.
    int y = rows == 8 ? 133 : 170;
    for (int r = 0; r < rows; ++r) {
        if (r != squareCursor) {
            DrawGraph(0, y, Base_LNS[r], 1);
            y += 37;
            continue;
        }
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
        DrawBox(0, y, 800, y + 74, black, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        DrawGraph(0, y, Base_LNB[r], 1);
        // The edge lines grow 100 px per frame of c and span the full 800 px from c = 8. The top
        // pair grows from the left and the bottom pair from the right.
        const int grow = c > 8 ? 800 : 100 * c;
        DrawLine(0, y, grow, y, black);
        DrawLine(0, y + 1, grow, y + 1, black);
        DrawLine(800, y + 74, 800 - grow, y + 74, black);
        DrawLine(800, y + 73, 800 - grow, y + 73, black);
        // y is advanced before the text is drawn, so the description sits relative to the row's
        // bottom edge.
        y += 75;
        const RowDescription& d = kRowDescriptions[r];
        // The right edge slides from 770 to 800 over 15 frames of c, while the text's alpha of 16
        // * c is full at c = 16.
        const int right = 770 + s.Min(30, 2 * c);
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(16 * c));
        // two is 0 or 1, so the loop draws one or two lines.
        const int two = d.lines[1] != nullptr;
        for (int line = 0; line <= two; ++line) {
            const char* text = d.lines[line];
            const int width = GetDrawFormatStringWidthToHandle(s.font16, "%s", text);
            // Each line is right-aligned by its measured width. A two-line text puts its first
            // line at y - 36 and its second at y - 20; a single line uses y - 20.
            DrawFormatStringToHandle(right - width, y - (two && line == 0 ? 36 : 20), white, s.font16, "%s", text);
        }
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }

    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    if (squareState == 0 || squareState == 2) {
        // In state 0 the veil is fully black until t = 3 and clear at t = 20. In state 2 it
        // darkens by 15 per frame and is full from t = 17.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(squareState == 0 ? 300 - 15 * t : 15 * t));
        DrawBox(0, 0, 800, 600, black, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    if (squareState >= 1000) DrawAnnouncement();
}

// Shows the main grid of 8 × 13 entries from index 0, or the extra grid of 4 × 13 entries from
// index 110. The grid opens over phase 0, a reward window is added in phase 1, and everything
// fades out over 20 frames in phase 9.
void CTown::DrawAnnouncement()
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    const bool extra = squareState >= 1100;
    const int phase = squareState % 100;  // 0 grid, 1 window, 9 fade-out
    const int top = extra ? 184 : 78;
    const int rows = extra ? 4 : 8;
    const unsigned white = GetColor(255, 255, 255);
    const bool opening = phase == 0 && t < 17;

    // In phase 0 the veil drops from 300 (drawn as 255) by 10 per frame to 200 at t = 10. Phase 1
    // holds 200, and phase 9 drops to 0 at t = 20, when UpdateTop grants the rewards.
    int veil = phase == 0 ? (t < 10 ? 300 - 10 * t : 200) : phase == 1 ? 200 : 200 - 10 * t;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(veil));
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    // The plate fades in to 108 by t = 9, then is fully shown from t = 10. In phase 9 it is gone
    // by t = 20.
    int plate = phase == 0 ? (t < 10 ? 12 * t : 255) : phase == 1 ? 255 : 255 - 13 * t;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(plate));
    s.DrawSprite(0, extra ? 154 : 48, Scl_Other[extra ? 8 : 0], 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    // The grid appears only from t = 10 of phase 0.
    if (phase != 0 || t >= 10) {
        const int u = t - 10;
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < 13; ++j) {
                // For example, extra row 1, column 2 is entry 110 + 13 + 2 = 125.
                const int n = (extra ? 110 : 0) + 13 * i + j;
                const int x = 72 + 54 * j;
                const int y = top + 53 * i;
                const int state = roster->words[Word::achievementStates + n];
                // The state is clamped to 0..2 and picks one of the three icons Scl_Other[1..3].
                const int icon = Scl_Other[1 + (state < 0 ? 0 : state > 2 ? 2 : state)];
                const int fade = phase == 9 ? Strength(255 - 13 * t) : 255;
                if (extra) SetDrawBright(255, 160, 255);
                SetDrawBlendMode(DX_BLENDMODE_ALPHA, fade);
                // During the opening (u = 0..6) each icon grows by 0.166 and turns by 0.2 per
                // frame, reaching scale 0.996 and angle 0 at u = 6.
                if (opening) s.DrawSpriteRotated(x, y, u * 0.166, u * 0.2 - 1.2, icon, 1, 0, 1);
                else s.DrawSpriteRotated(x, y, 1.0, 0.0, icon, 1, 0, 1);
                SetDrawBright(255, 255, 255);
                if (roster->words[Word::achievementSeen + n] == 1) {
                    SetDrawBlendMode(DX_BLENDMODE_ALPHA, opening ? Strength(32 * u) : fade);
                    DrawGraph(x + 4, y - 30, Scl_Other[5], 1);
                }
                // The number: faint while hidden, darker once revealed, in colour once earned.
                static constexpr int kFull[3] = {128, 180, 255};
                static constexpr int kRise[3] = {16, 22, 32};
                static constexpr int kFall[3] = {6, 9, 13};
                const int st = state < 0 ? 0 : state > 2 ? 2 : state;
                // The opening rise stops at u = 6 (96, 132 or 192), then jumps to kFull at t = 17.
                // In phase 9, for example, 180 - 9 * 20 reaches 0 at t = 20.
                int alpha = opening ? kRise[st] * u : phase == 9 ? kFull[st] - kFall[st] * t : kFull[st];
                SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(alpha));
                if (st < 2) SetDrawBright(0, 0, 0);
                // Labels count from 1 in each grid: n + 1 gives 1..104 for the main grid and n -
                // 109 gives 1..52 for the extra grid. A hidden entry uses small digits placed 10
                // px further right.
                s.DrawNumber(extra ? n - 109 : n + 1, st == 0 ? x - 20 : x - 30, y, st == 0 ? DIGITS_S : DIGITS_M, 0);
                SetDrawBright(255, 255, 255);
                // The additive strength of 450 - 20 * (t - 60) stays at 255 up to t = 69 and is
                // gone after t = 82. Meanwhile the flash grows from scale 0.8 by 0.024 per frame.
                if (phase == 0 && t >= 60 && newMarks[n] >= 1) {
                    SetDrawBlendMode(DX_BLENDMODE_ADD, Strength(450 - 20 * (t - 60)));
                    s.DrawSpriteRotated(x, y, (t - 60) * 0.024 + 0.8, 0.0, Base_Other0, 1, 0, 1);
                }
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            }
        }
    }

    if (phase == 0) {
        // The white flash is 0 until t = 30 and rises to 232 at t = 59. It drops to 80 at t = 60
        // and fades to 0 by t = 80.
        SetDrawBlendMode(DX_BLENDMODE_ADD, Strength(t < 60 ? 8 * t - 240 : 320 - 4 * t));
        DrawBox(0, 0, 800, 600, white, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
    if (phase != 1) return;

    // The alert box opens over its first five frames, one scale growing by 0.2 per frame until it
    // reaches 1.0 at t = 5.
    s.DrawSpriteScaledRotated(400, 280, 1.0, t < 5 ? 0.2 * t : 1.0, 0.0, s.alert, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(50 * t));
    DrawFormatStringToHandle(128, 244, white, s.font16, "%s",
                             extra ? "プラス実績開放ボーナスにより、以下の報酬を入手しました！"
                                   : "実績開放ボーナスにより、以下の報酬を入手しました！");
    // Empty slots (code 0 or less) are skipped but keep their 21 px place, because the position
    // comes from q.
    for (int q = 0; q < kRewardSlots; ++q) {
        const int code = rewardQueue[q];
        if (code <= 0) continue;
        DrawGraph(420, 340 + 21 * q, s.choiceBarL[0], 1);
        const int y = 342 + 21 * q;
        // Codes from kRewardMoneyBase up are money; the amount shown is the code minus that base.
        if (code >= kRewardMoneyBase) {
            DrawFormatStringToHandle(428, y, white, s.font16, "パーティ所持金額＋%d", code - kRewardMoneyBase);
            continue;
        }
        const char* name = s.items->GetName(code);
        // The label depends on the item code's range: up to 200, 201..500, 501..800, or above 800.
        const char* format = code <= 200   ? "メイン装備：%s"
                             : code <= 500 ? "サブ装備：%s"
                             : code <= 800 ? "素材アイテム：%s"
                                           : "特殊アイテム：%s";
        // An unnamed item prints an empty name.
        DrawFormatStringToHandle(428, y, white, s.font16, format, name != nullptr ? name : "");
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}
