// The title's drawing: splash, the turning menu screen with its particles and sliding entries,
// the fades, the slot list with its summary, the load confirmation and the options.
#include <cmath>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/CTitleScene.h"
#include "core/TitleOptions.h"
#include "party/CCampMenu.h"
#include "town/CTown.h"

namespace {

// Angles in radians: kHalfTurn turns a picture upside down and kQuarterTurn stands a slot picture
// on its side; the others turn degrees, tenths and hundredths of a degree into radians.
constexpr double kHalfTurn = 3.1415922;
constexpr double kQuarterTurn = 1.5707961;
constexpr double kDegree = 0.01745329;
constexpr double kTenthDegree = 0.001745329;
constexpr double kHundredthDegree = 0.0001745329;

// The blend mode and the brightness stay set for all later draw calls, so each Blend or Tint is
// undone by NoBlend or NoTint before unrelated drawing.
void Blend(int mode, int strength)
{
    SetDrawBlendMode(mode, strength);
}

void NoBlend()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void Tint(int r, int g, int b)
{
    SetDrawBright(r, g, b);
}

void NoTint()
{
    SetDrawBright(255, 255, 255);
}

// Covers the whole 800 by 600 screen, then restores normal blending.
void FullScreenBox(int mode, int strength, unsigned int colour)
{
    Blend(mode, strength);
    DrawBox(0, 0, 800, 600, colour, 1);
    NoBlend();
}

// Draws a picture centred on (x, y) with transparency on and no mirroring.
void Centred(int x, int y, double scale, double angle, int handle)
{
    DrawRotaGraph(x, y, scale, angle, handle, 1, 0);
}

}  // namespace

void CTitleScene::Draw()
{
    // The splash is drawn alone; every other state draws the menu screen underneath, then its own
    // overlay.
    if (titleState == 0) {
        DrawSplash();
        return;
    }
    DrawMenuScreen();
    switch (titleState) {
    // The black rises by 3 per frame and reaches 255 after 85 frames; UpdateNewGame starts the
    // game at 120.
    case 10: FullScreenBox(DX_BLENDMODE_ALPHA, 3 * system->sceneTimer, GetColor(0, 0, 0)); break;
    case 20: DrawSlotList(); break;
    case 21:
    case 22:
        DrawSlotList();
        DrawConfirm();
        break;
    case 30: DrawOptions(); break;
    // The quit fade rises by 4 per frame until UpdateQuit ends the game at frame 80.
    case 40: FullScreenBox(DX_BLENDMODE_ALPHA, 4 * system->sceneTimer, GetColor(0, 0, 0)); break;
    default: break;
    }
}

void CTitleScene::DrawSplash()
{
    const int t = system->sceneTimer;
    // The splash picture fades in at 6 per frame. From frame 140 white is added at 4 per frame:
    // strength 0 at 140, 160 at 180, when UpdateSplash moves on.
    Blend(DX_BLENDMODE_ALPHA, 6 * t);
    Centred(400, 300, 1.0, 0.0, images[0]);
    NoBlend();
    if (t >= 140) FullScreenBox(DX_BLENDMODE_ADD, 4 * t - 560, GetColor(255, 255, 255));
}

void CTitleScene::DrawMenuScreen()
{
    CGameSystem& s = *system;
    const int P = s.playTime;
    const int f = s.playFrame;

    // The background is drawn, an upside-down copy over it, then that copy again multiplied to
    // darken it.
    DrawGraph(0, 0, images[3], 1);
    Centred(400, 300, 1.0, kHalfTurn, images[3]);
    Blend(DX_BLENDMODE_MUL, 128);
    Centred(400, 300, 1.0, kHalfTurn, images[3]);

    // The two layers turn twelve degrees a second, against each other.
    const double anticlockwise = (100 - 120 * (P % 1000) - 2 * f) * kTenthDegree;
    // The angles are in tenths of a degree: 120 per playTime step plus 2 per playFrame, and 60
    // frames of 2 make the 120 of one step. Image 4 turns backwards from a 10-degree offset, image
    // 2 forwards.
    Blend(DX_BLENDMODE_ALPHA, 50);
    Centred(400, 240, 1.0, anticlockwise, images[4]);
    Blend(DX_BLENDMODE_ADD, 128);
    Centred(400, 240, 1.0, anticlockwise, images[4]);
    NoBlend();
    Centred(400, 240, 1.0, (120 * (P % 1000) + 2 * f) * kTenthDegree, images[2]);

    // The logo's shadow is the logo tinted black, 5 percent larger and 12 px lower at alpha 100;
    // the logo itself goes on top.
    Blend(DX_BLENDMODE_ALPHA, 100);
    Tint(0, 0, 0);
    Centred(400, 232, 1.05, 0.0, images[1]);
    NoTint();
    NoBlend();
    Centred(400, 220, 1.0, 0.0, images[1]);

    DrawParticles();

    // A dark band under the entries: images[10] stretched ten times wide and 0.82 high,
    // multiplied.
    Blend(DX_BLENDMODE_MUL, 128);
    s.DrawSpriteScaledRotated(400, 495, 10.0, 0.82, 0.0, images[10], 0);
    NoBlend();

    DrawMenuEntries();

    // The white flash starts at 255 and loses 4 per frame for the first 60 frames of the menu.
    if (menuTimer < 60) FullScreenBox(DX_BLENDMODE_ADD, 255 - 4 * menuTimer, GetColor(255, 255, 255));
}

void CTitleScene::DrawParticles()
{
    // At most one spark is born per frame, only when GetRand(2) is nonzero, in the first inactive
    // slot; with all 100 active, none is born.
    if (GetRand(2) != 0) {
        for (TitleParticle& p : particles) {
            if (p.active != 0) continue;
            // Drawn in this order from the generator.
            p.x = (GetRand(1000) - 200) * 100;
            p.y = (700 - GetRand(300)) * 100;
            // Angles 290 to 320 degrees have a positive cosine and a negative sine, so every spark
            // sets off rightwards and up the screen from a start at x -200..800 px and y 400..700
            // px.
            p.angle = (GetRand(30) + 290) * 100;
            p.spin = GetRand(60) - 30;
            p.brightness = 2550 - GetRand(1280);
            p.speed = GetRand(200) + 200;
            p.scale = GetRand(75) + 25;
            // Brighter sparks start faster and smaller.
            p.speed += (p.brightness - 1280) / 5;
            // Example: brightness 2550 adds 254 to speed and 0 to scale; brightness 1270 takes 2
            // from speed and adds 128 to scale.
            p.scale += (2550 - p.brightness) / 10;
            p.active = 1;
            break;
        }
    }

    for (TitleParticle& p : particles) {
        if (p.active != 1) continue;
        Blend(DX_BLENDMODE_ADD, p.brightness);
        // Position is in hundredths of a pixel and scale in percent, so both are divided by 100
        // for drawing.
        Centred(p.x / 100, p.y / 100, p.scale / 100.0, 0.0, images[11]);
        // The spark moves after it is drawn, so a new spark shows first at its start point.
        p.x += static_cast<int>(cos(p.angle * kHundredthDegree) * p.speed);
        p.y += static_cast<int>(sin(p.angle * kHundredthDegree) * p.speed);
        p.angle += p.spin;
        // Brightness loses about 3 percent and one more each frame: 2550 becomes 2474. Below 5 the
        // slot is free for a new spark.
        p.brightness = p.brightness * 100 / 103 - 1;
        // Integer division: above 200 the speed loses about 0.5 percent a frame; from 200 down it
        // drops by one each frame.
        p.speed = p.speed * 200 / 201;
        if (p.brightness < 5) p.active = 0;
    }
    NoBlend();
}

void CTitleScene::DrawMenuEntries()
{
    CGameSystem& s = *system;
    for (int i = 0; i < 4; ++i) {
        // c counts frames since entry i began, at menuTimer 12 + 6i: x slides from 396 to 420 over
        // 24 frames while alpha is 10 per frame. Entry 3 begins at 30 and stops at 54; before its
        // start c is negative.
        const int c = menuTimer - 6 * i - 12;
        const int x = c >= 24 ? 420 : 396 + c;
        const int y = 428 + 48 * i;
        const bool chosen = i == menuCursor;
        if (chosen) {
            // The highlight grows to full height in ten frames after each move.
            const double height = s.Min(20, 2 * highlightTimer) / 100.0;
            Blend(DX_BLENDMODE_ALPHA, 200);
            s.DrawSpriteScaledRotated(x, y - 1, 10.0, height, 0.0, images[10], 0);
            Blend(DX_BLENDMODE_MUL, 100);
            s.DrawSpriteScaledRotated(x, y - 1, 10.0, height, 0.0, images[10], 0);
        }
        Blend(DX_BLENDMODE_ALPHA, 10 * c);
        if (!chosen) Tint(80, 80, 80);
        // The chosen entry is drawn 20 px further right; the others are dimmed to 80.
        s.DrawSpriteScaledRotated(chosen ? x + 20 : x, y, 1.0, 0.75, 0.0, images[6 + i], 1);
        NoTint();
        NoBlend();
    }
}

void CTitleScene::DrawSlotList()
{
    CGameSystem& s = *system;
    CTown& tw = *town;
    const int t = s.sceneTimer;
    const bool fadingIn = titleState == 20;
    const int* pictures = tw.GuidePictures;

    // The rings tick once a second with a small lead and overshoot around the tick.
    double A = 120 * kTenthDegree * s.playTime;
    // The offsets in radians are 1 and 4 degrees at frames 58 and 59, before the step, and 1.2 and
    // 0.6 degrees at frames 0 and 1, after it.
    switch (s.playFrame) {
    case 58: A += 0.01745329; break;
    case 59: A += 0.06981316; break;
    case 0: A += 0.020943948; break;
    case 1: A += 0.010471974; break;
    default: break;
    }

    // fadingIn holds only in state 20; under the confirmation (21 and 22) the list is drawn at
    // full strength. The dimming reaches its 200 at frame 10.
    FullScreenBox(DX_BLENDMODE_ALPHA, fadingIn ? s.Min(20 * t, 200) : 200, GetColor(0, 0, 0));
    Tint(0, 200, 200);
    Blend(DX_BLENDMODE_ADD, s.Min(20 * t, 200));
    // The two rings turn opposite ways by the same angle A.
    s.DrawSpriteRotated(600, 400, 1.8, -A, tw.AcsCircleL, 1, 0, 1);
    s.DrawSpriteRotated(680, 460, 1.2, A, tw.AcsCircleL, 1, 0, 1);
    NoTint();
    NoBlend();

    for (int i = 1; i <= 5; ++i) {
        // Columns lie 64 px apart: slot 1 at x 44, slot 5 at 300, each 58 px wide for the cursor
        // box.
        const int c = 64 * i - 20;
        const bool used = tw.SlotUsedFlags[i] >= 1;
        if (fadingIn) {
            Blend(DX_BLENDMODE_ALPHA, 25 * t);
        } else {
            NoBlend();
        }
        if (tw.SlotUsedFlags[i] == 0) Tint(128, 128, 128);
        DrawGraph(c, 0, pictures[0], 1);
        NoTint();

        int strength = used ? 255 : 64;
        // An unused slot's picture stays faint at 64. During the fade-in a used one reaches 255 at
        // frame 11 (25 × 11 = 275, capped), an unused one reaches 64 at frame 11 (6 × 11 = 66,
        // capped).
        if (fadingIn) strength = used ? s.Min(25 * t, 255) : s.Min(6 * t, 64);
        Blend(DX_BLENDMODE_ALPHA, strength);
        Centred(c + 29, 200, 0.5, kQuarterTurn, pictures[i]);

        if (i == listCursor) {
            Blend(DX_BLENDMODE_ADD, fadingIn ? s.Min(20 * t, 160) : 160);
            DrawBox(c, 0, c + 58, 600, GetColor(0, 200, 200), 1);
        }
        NoBlend();
    }

    Blend(DX_BLENDMODE_ALPHA, fadingIn ? s.Min(15 * t, 150) : 150);
    DrawGraph(0, 240, pictures[6], 1);

    // The summary of the highlighted slot; grey when that slot holds no game.
    const int shown = fadingIn ? 25 * t : 255;
    Blend(DX_BLENDMODE_ALPHA, shown);
    if (tw.SlotHeaderView.used == 0) Tint(128, 128, 128);
    // The picture of the highlighted slot is drawn only for an index inside the 15 pictures.
    if (listCursor >= 0 && listCursor < 15) DrawGraph(470, 252, pictures[listCursor], 1);
    DrawSlotSummary(s, tw.SlotHeaderView, pictures);
    NoTint();
    DrawGraph(0, 0, pictures[14], 1);
    NoBlend();
}

void DrawSlotSummary(CGameSystem& s, const SlotHeader& h, const int* pictures)
{
    // Play time is split into hours, minutes and seconds: 3725 gives 1, 2 and 5. A minute or
    // second below 10 gets a 0 drawn 24 px to its left.
    const int T = h.playTime;
    DrawGraph(370, 353, pictures[7], 1);
    const int minutes = T % 3600 / 60;
    const int seconds = T % 60;
    s.DrawNumber(T / 3600, 630, 360, DIGITS_L, 1);
    s.DrawNumber(minutes, 695, 360, DIGITS_L, 1);
    if (minutes < 10) s.DrawNumber(0, 671, 360, DIGITS_L, 1);
    s.DrawNumber(seconds, 760, 360, DIGITS_L, 1);
    if (seconds < 10) s.DrawNumber(0, 736, 360, DIGITS_L, 1);
    // numberL[10] is drawn twice at each of the two separator positions, 12 px apart vertically.
    const int separatorX[2] = {658, 724};
    for (int x : separatorX) {
        DrawGraph(x, 340, s.numberL[10], 1);
        DrawGraph(x, 352, s.numberL[10], 1);
    }

    DrawGraph(400, 404, pictures[8], 1);
    s.DrawNumber(h.deepestFloor, 732, 409, DIGITS_L, 1);

    // The four figures pair in order with the label pictures 9..12.
    const int64_t figures[4] = {h.money, h.battlesWon, h.recruitedCount, h.achievementsEarned};
    const int labelY[4] = {479, 505, 532, 559};
    const int numberY[4] = {474, 501, 528, 555};
    for (int k = 0; k < 4; ++k) {
        DrawGraph(530, labelY[k], pictures[9 + k], 1);
        s.DrawNumber(figures[k], 770, numberY[k], DIGITS_M, 1);
    }
}

void CTitleScene::DrawConfirm()
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    const unsigned int white = GetColor(255, 255, 255);

    // The list is dimmed at alpha 150 under the alert bar, which is drawn opaque and then added
    // again to brighten it.
    FullScreenBox(DX_BLENDMODE_ALPHA, 150, GetColor(0, 0, 0));
    Tint(0, 200, 200);
    Blend(DX_BLENDMODE_ALPHA, 255);
    DrawGraph(0, 234, s.alert, 1);
    Blend(DX_BLENDMODE_ADD, 150);
    DrawGraph(0, 234, s.alert, 1);
    NoBlend();
    NoTint();

    // The first line shows the number of the slot to be loaded, the second asks whether that is
    // all right.
    DrawFormatStringToHandle(128, 264, white, s.font16, "%d番のデータをロードします。", listCursor);
    DrawFormatStringToHandle(128, 282, white, s.font16, "%s", "よろしいですか？");

    // The answers are drawn only while the question waits; in state 22 only the fade is added.
    if (titleState == 21) {
        const int choices[2] = {s.choiceYes, s.choiceNo};
        for (int k = 0; k < 2; ++k) {
            const bool chosen = s.yesNoCursor == k;
            double scale = chosen ? 1.0 : 0.66;
            double angle = 0.0;
            // Both pop in over the first frames.
            if (t < 7) {
                // At frame 6 the chosen answer has scale 0.84 and the other 0.6, both at -6
                // degrees; from frame 7 they jump to 1.0 and 0.66, upright.
                scale = chosen ? t * 0.14 : t * 0.1;
                angle = (6 * t - 42) * kDegree;
            }
            if (chosen) {
                Tint(0, 200, 200);
            } else {
                Tint(128, 128, 128);
            }
            s.DrawSpriteScaledRotated(500 + 150 * k, 350, scale, scale, angle, choices[k], 0);
        }
        NoTint();
        Blend(DX_BLENDMODE_ADD, 255);
        // The ring on the chosen answer turns a degree per playFrame plus 60 per playTime step.
        s.DrawSpriteScaledRotated(500 + 150 * s.yesNoCursor, 350, 0.66, 0.66,
                                  (60 * s.playTime + s.playFrame) * kDegree, town->AcsCircleS, 0);
        NoBlend();
    }
    // The load fade rises by 4 per frame; UpdateLoadFade loads at frame 60.
    if (titleState == 22) FullScreenBox(DX_BLENDMODE_ALPHA, 4 * t, GetColor(0, 0, 0));
}

void CTitleScene::DrawOptions()
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    // The row bar picture is taken from the camp menu's pictures.
    const int rowBar = s.campMenu->pictures.rowBar;
    const unsigned int white = GetColor(255, 255, 255);
    const unsigned int valueColour = GetColor(100, 255, 255);

    FullScreenBox(DX_BLENDMODE_ALPHA, s.Min(15 * t, 150), GetColor(0, 0, 0));
    Blend(DX_BLENDMODE_ALPHA, 200);
    s.DrawSpriteRotated(300, 360, 1.0, 0.0, rowBar, 1, 1, 0);
    NoBlend();
    const bool onRow = listCursor >= 0 && listCursor < kOptionRows;
    // The help line is drawn only while the cursor is on a row.
    if (onRow) DrawFormatStringToHandle(16, 353, white, s.font16, "%s", kOptionRowTable[listCursor].help);

    // The arrows move out by 0, 1 and 2 px over a 30-frame cycle, 10 frames at each.
    const int shift = s.playFrame % 30 / 10;
    for (int k = 0; k < kOptionRows; ++k) {
        const OptionRow& row = kOptionRowTable[k];
        const int y = 400 + 30 * k;
        const bool current = k == listCursor;
        Blend(DX_BLENDMODE_ALPHA, 200);
        Centred(500, y, 1.0, 0.0, rowBar);
        if (current) {
            Blend(DX_BLENDMODE_ADD, 160);
            Centred(500, y, 1.0, 0.0, rowBar);
        }
        NoBlend();

        DrawFormatStringToHandle(520, y - 8, white, s.font16, "%s", row.label);
        const int value = s.*row.setting;
        if (row.shown == SHOWN_NUMBER) {
            DrawFormatStringToHandle(740, y - 8, valueColour, s.font16, "%d", value);
        } else {
            // With SHOWN_ON_AT_ONE, 1 reads ON and 0 OFF; otherwise 0 reads ON and 1 OFF. Any
            // other value shows neither word.
            const int on = row.shown == SHOWN_ON_AT_ONE ? 1 : 0;
            if (value == on) DrawFormatStringToHandle(740, y - 8, valueColour, s.font16, "%s", "ON");
            if (value == 1 - on) DrawFormatStringToHandle(740, y - 8, valueColour, s.font16, "%s", "OFF");
        }

        if (current) {
            // The arrow at a limit is hidden only for rows with arrowsFollowLimits, the same
            // limits UpdateOptions will not step past.
            const bool left = !row.arrowsFollowLimits || value > row.low;
            const bool right = !row.arrowsFollowLimits || value < row.high;
            if (left) Centred(734 - shift, y + 1, 0.12, kHalfTurn, s.triangle);
            if (right) Centred(782 + shift, y + 1, 0.12, 0.0, s.triangle);
        }
    }
}
