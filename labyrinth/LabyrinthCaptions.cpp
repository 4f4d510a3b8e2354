// The floor caption, the arrival title, the corridor's buff list and the message overlays of
// the leaving, going-home and refusal states.
#include <algorithm>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "labyrinth/LabyrinthScreen.h"
#include "party/CPartyRoster.h"
#include "tables/CRosterRecord.h"
#include "battle/CBattleManager.h"

using namespace labscreen;

namespace {

// Captions of floors 1..30, then of the deep floors B1..B11 (floors 50 down to 40). The
// labyrinth's own caption shows floors 1..21 and B1..B4; the wind crossing's shows them all.
constexpr const char* kFloorCaptions[41] = {
    "１Ｆ　苔むす入口",     "２Ｆ　灯火の回廊",     "３Ｆ　古木の間",       "４Ｆ　水底の道",
    "５Ｆ　泡沫の広間",     "６Ｆ　青き深淵",       "７Ｆ　石像の回廊",     "８Ｆ　崩れた祭壇",
    "９Ｆ　風鳴りの谷",     "10Ｆ　影の書庫",       "11Ｆ　月光の庭",       "12Ｆ　鏡の間",
    "13Ｆ　灼熱の坑道",     "14Ｆ　溶岩の河",       "15Ｆ　炎帝の座",       "16Ｆ　凍てつく回廊",
    "17Ｆ　氷柱の森",       "18Ｆ　白銀の墓所",     "19Ｆ　星見の塔",       "20Ｆ　天空の橋",
    "21Ｆ　七星の聖域",     "22Ｆ　雲海の道",       "23Ｆ　嵐の回廊",       "24Ｆ　雷鳴の間",
    "25Ｆ　翠玉の庭",       "26Ｆ　迷いの森",       "27Ｆ　黄昏の街",       "28Ｆ　夜明けの門",
    "29Ｆ　光の階",         "30Ｆ　頂の間",
    "B1Ｆ　深淵の門",       "B2Ｆ　忘却の淵",       "B3Ｆ　虚無の底",       "B4Ｆ　終焉の間",
    "B5Ｆ　沈黙の河",       "B6Ｆ　黒曜の道",       "B7Ｆ　朽ちた王座",     "B8Ｆ　囁きの洞",
    "B9Ｆ　無明の淵",       "B10Ｆ　深層の扉",      "B11Ｆ　奈落の底",
};

// Indexed by buff kind. Each text takes the floors left, then the value. Kind 8 is FloorBuffs[8],
// the encounter cut applied in GrowGaugeForStep.
constexpr const char* kBuffTexts[9] = {
    "%d階層の間 攻撃防御%d％上昇",
    "%d階層の間 魔力精神%d％上昇",
    "%d階層の間 敏捷%d％上昇",
    "%d階層の間 獲得経験値%d％上昇",
    "%d階層の間 獲得金額%d％上昇",
    "%d階層の間 敵ドロップ率%d％上昇",
    "%d階層の間 戦闘終了時にMP%d回復",
    "%d階層の間 戦闘終了時%d％の確率でTP消費ﾅｼ",
    "%d階層の間 ｴﾝｶｳﾝﾄ率上昇値%d％抑制",
};

unsigned int White()
{
    return GetColor(255, 255, 255);
}

// Darkness behind the arrival title: 255 at t 0 and 203 at t 39, then 200 from t 40 through 180.
// It then falls 3 per frame to 23 at t 239, and is 0 from t 240 on.
int Veil(int t)
{
    if (t >= 0 && t < 40) return 255 - t - t / 3;
    if (t >= 40 && t < 180) return 200;
    if (t >= 180 && t < 240) return 740 - 3 * t;
    return 0;
}

// Climbs 4 per frame from 0 at t 40 to 236 at t 99. It holds 255 through t 179, then falls 5 per
// frame from 250 at t 180.
int TitleAlpha(int t)
{
    if (t >= 40 && t < 100) return 4 * t - 160;
    if (t >= 100 && t < 180) return 255;
    if (t >= 180 && t < 240) return 1150 - 5 * t;
    return 0;
}

void Alpha(int n)
{
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, n);
}

void NoBlend()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

// The system's warning plate at (400, 280), squashed to scaleY, plainly and once more added.
void DrawAlert(CLabyrinth& lab, double scaleY, int add)
{
    // The plate is drawn once tinted with the floor's colour, then again additively at strength
    // add, which brightens it.
    CGameSystem& sys = *lab.system;
    SetDrawBright(lab.FloorTint[0], lab.FloorTint[1], lab.FloorTint[2]);
    sys.DrawSpriteScaledRotated(400, 280, 1.0, scaleY, 0.0, sys.alert, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, add);
    sys.DrawSpriteScaledRotated(400, 280, 1.0, scaleY, 0.0, sys.alert, 1);
    NoBlend();
    SetDrawBright(255, 255, 255);
}

void DrawTwoLines(CLabyrinth& lab, int alpha, const char* first, const char* second)
{
    Alpha(alpha);
    DrawFormatStringToHandle(128, 244, White(), lab.system->font16, "%s", first);
    DrawFormatStringToHandle(128, 262, White(), lab.system->font16, "%s", second);
    NoBlend();
}

// Follows the steps of UpdateMembersLeave. Step 0 darkens 6 per frame to 120 at its 20-frame end,
// step 1 holds 128, step 2 shows the leaving member, and step 3 lifts the dimming over 20 frames
// down to 8.
void DrawMembersLeave(CLabyrinth& lab, int t)
{
    switch (lab.LeaveStep) {
    case 0: Dim(6 * t); return;
    case 1: Dim(128); return;
    case 3: Dim(128 - 6 * t); return;
    default: break;
    }
    if (lab.LeaveStep != 2) return;
    Dim(128);
    // GetFormation gives a character number, and 0 stands for an empty slot.
    const int c = lab.roster != nullptr ? lab.roster->GetFormation(lab.LeavingSlot) : 0;
    const CRosterRecord* record = lab.roster != nullptr ? lab.roster->GetRecord(c) : nullptr;
    if (record != nullptr) {
        // The portrait fades in 25 per frame. Its dark copy reaches x 12 and the portrait itself
        // reaches x 0 at t 10, the frame UpdateMembersLeave starts taking input.
        Alpha(25 * t);
        SetDrawBright(0, 0, 0);
        DrawGraph(std::min(12, 3 * t - 18), 6, record->portraitL, 1);
        SetDrawBright(255, 255, 255);
        DrawGraph(std::min(0, 3 * t - 30), 0, record->portraitL, 1);
        NoBlend();
    }
    Alpha(30 * t);
    if (lab.battle != nullptr) {
        DrawGraph(0, 410, lab.battle->otherImages[1], 1);
        DrawGraph(0, 440, lab.battle->otherImages[2], 1);
    }
    const char* name = record != nullptr ? record->shortName : "";
    // The text slides left 4 px per frame from x 56 and rests at x 24 from t 8.
    const int x = std::max(24, 56 - 4 * t);
    DrawFormatStringToHandle(x, 398, White(), lab.system->font16, "%sのTPが０になりました！", name);
    DrawFormatStringToHandle(x, 428, White(), lab.system->font16, "%sがパーティから離脱します！", name);
    NoBlend();
}

// Step 0 darkens 5 per frame to 150 by t 30. The plate then opens over five frames and the text
// fades in 50 per frame. State 7 explains that the front row is gone; any other state gives the
// second message.
void DrawReturnToTown(CLabyrinth& lab, int t)
{
    if (lab.TownReturnStep == 0) {
        Dim(std::min(150, 5 * t));
        if (t >= 30) DrawAlert(lab, t < 35 ? (t - 30) * 0.2 : 1.0, 255);
        if (t < 30) return;
        if (lab.LabyrinthState == 7) {
            DrawTwoLines(lab, 50 * (t - 30), "前衛キャラがいなくなりました！", "Velmoraに帰還します！");
        } else {
            DrawTwoLines(lab, 50 * (t - 30), "七星の護りが消滅し、辺りの怨霊に包まれ始めた……。",
                         "Velmoraに帰還した方が良さそうだ。");
        }
    } else if (lab.TownReturnStep == 1) {
        Dim(150);
        // In step 1 the plate closes over five frames while the darkness grows 2.5 per frame,
        // until UpdateReturnToTown leaves at t 120.
        if (t < 5) DrawAlert(lab, 1 - 0.2 * t, 255);
        Dim(2 * t + t / 2);
    }
}

}  // namespace

// Floors 1..30 map directly. Floors 40..50 run backwards, so floor 50 gives index 30 (B1) and
// floor 40 gives index 40 (B11). Other floors return null.
const char* labscreen::CrossingCaption(int floor)
{
    if (floor >= 1 && floor <= 30) return kFloorCaptions[floor - 1];
    if (floor >= 40 && floor <= 50) return kFloorCaptions[30 + (50 - floor)];
    return nullptr;
}

const char* labscreen::FloorCaption(int floor)
{
    // A null caption makes DrawFloorName draw nothing.
    return (floor >= 1 && floor <= 21) || (floor >= 47 && floor <= 50) ? CrossingCaption(floor) : nullptr;
}

void CLabyrinth::DrawFloorName(int, int)
{
    const int font = system->font16;
    if (EndlessMode == 0) {
        const char* caption = FloorCaption(Floor);
        if (caption != nullptr) DrawFormatStringToHandle(8, 14, White(), font, "%s", caption);
    } else if (EndlessMode == 1) {
        DrawFormatStringToHandle(8, 14, White(), font, "rudod　第%d階層", Floor);
    } else if (EndlessMode == 2) {
        // EndlessMode 2 names the floor being prepared, one above Floor.
        DrawFormatStringToHandle(8, 14, White(), font, "rudod　第%d階準備構造", Floor + 1);
    }
}

// Uses a sceneTimer timeline: fade and slide in over t 40..99, hold over t 100..179, slide out
// over t 180..239. EndlessMode 1 keeps Title up after t 180 and runs its own sequence from t 240.
void CLabyrinth::DrawArrivalTitle()
{
    CGameSystem& sys = *system;
    const LabyrinthPictures& p = pictures;
    const int t = sys.sceneTimer;
    if (EndlessMode == 2) {
        // Mode 2 only lifts a black screen, 6 per frame, over its first 40 frames.
        if (t < 40) Dim(255 - 6 * t);
        return;
    }
    const int a = TitleAlpha(t);
    Dim(Veil(t));
    Alpha(a);
    SetDrawBright(FloorTint[0], FloorTint[1], FloorTint[2]);
    DrawGraph(0, 0, p.Titles[0], 1);
    SetDrawBright(255, 255, 255);
    NoBlend();
    Alpha(a);
    DrawGraph(0, 264, p.Titles[1], 1);
    NoBlend();

    Alpha(a);
    if (t >= 40 && t < 100) {
        // The circle turns half a degree per frame (0.008726645 rad). It moves from x 140 to 199,
        // rests at 200, then moves from 200 to 259.
        DrawRotaGraph(t + 100, 224, 1.0, (t - 100) * 0.008726645, p.BGCircle, 1);
    } else if (t >= 100 && t < 180) {
        DrawRotaGraph(200, 224, 1.0, 0.0, p.BGCircle, 1);
    } else if (t >= 180 && t < 240) {
        DrawRotaGraph(t + 20, 224, 1.0, (t - 180) * 0.008726645, p.BGCircle, 1);
    }
    NoBlend();

    Alpha(a);
    const bool corridor = EndlessMode == 1;
    if (t >= 40 && t < 100) {
        // Title slides from x 60 to x 1, then on leaving from 0 to -59.
        DrawGraph(100 - t, 0, p.Title, 1);
    } else if (t >= 100 && (t < 180 || corridor)) {
        DrawGraph(0, 0, p.Title, 1);
    } else if (t >= 180 && t < 240) {
        DrawGraph(180 - t, 0, p.Title, 1);
    }
    NoBlend();

    Alpha(a);
    const bool deep = !corridor && Floor > 39;
    // Deep floors count down, so floor 50 shows 1 and floor 40 shows 11, matching the B numbers of
    // the captions.
    const int n = deep ? 51 - Floor : Floor;
    const int d = sys.CountDigits(n);
    const int px = corridor ? 514 : 324;
    const int py = corridor ? 416 : 366;
    if (deep) SetDrawBright(255, 100, 100);
    DrawGraph(px, py, p.Titles[2], 1);
    sys.DrawNumber(n, px + 40, py, DIGITS_L, 0);
    // The suffix follows the digits at 28 px each. For n 11 it sits at px + 96.
    DrawGraph(px + 40 + 28 * d, py, p.Titles[3], 1);
    SetDrawBright(255, 255, 255);
    NoBlend();

    if (!corridor) return;
    // From here on only the corridor draws. Darkness is 200 from t 300 to 389, then falls 6 per
    // frame and reaches 0 near t 422.
    Dim(t < 300 ? 0 : t < 390 ? 200 : 2530 - 6 * t);
    // A white flash climbs 20 per frame to 180 at t 299. From 128 at t 300 it falls 3 per frame.
    Whiten(t < 290 ? 0 : t < 300 ? 20 * t - 5800 : 1028 - 3 * t);
    Alpha(t >= 240 && t < 300 ? 6 * t - 1440 : 0);
    DrawGraph(0, 0, p.F_[0], 1);
    NoBlend();
    // The thousands of FState choose F_[1..3]; any other value draws none.
    const int level = FState / 1000;
    if (level >= 1 && level <= 3) {
        Alpha(t < 300 ? 0 : t < 390 ? 255 : 3370 - 8 * t);
        DrawGraph(0, 0, p.F_[level], 1);
        NoBlend();
    }
}

// Only buffs with at least one floor left take a row, so the rows stay packed. A kind from 9 on
// has no text but still takes a row.
void CLabyrinth::DrawEndlessBuffs()
{
    int row = 0;
    for (int k = 0; k < kFloorBuffKinds; ++k) {
        if (FloorBuffs[k].floorsLeft < 1) continue;
        if (k < 9) {
            DrawFormatStringToHandle(8, 40 + 18 * row, White(), system->font16, kBuffTexts[k], FloorBuffs[k].floorsLeft,
                                     FloorBuffs[k].value);
        }
        row += 1;
    }
}

void DrawStateMessage(CLabyrinth& lab)
{
    const int t = lab.system->sceneTimer;
    switch (lab.LabyrinthState) {
    case 6: DrawMembersLeave(lab, t); break;
    case 7:
    case 8: DrawReturnToTown(lab, t); break;
    // The refusal plate opens over five frames and is brightened additively at 128.
    case 20:
        DrawAlert(lab, t < 5 ? 0.2 * t : 1.0, 128);
        DrawTwoLines(lab, 50 * t, "ハードモードでは、設定されたチャレンジレベルよりLvの高い仲間がいる場合",
                     "ボスイベントを開始する事が出来ません！");
        break;
    default: break;
    }
}
