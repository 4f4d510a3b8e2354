// The training house: its arrival, menu and leaving, the character list its three services
// share, and the prompt overlay of the reset and the subclass learning.
#include "town/TrainingHouse.h"

#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace training {

namespace {

// Multiplies degrees into radians; kTenthDegree is a tenth of that.
constexpr double kDegree = 0.01745329;
constexpr double kTenthDegree = 0.001745329;

// Index 3 is always the return label; MenuTextIndex maps whichever row is last onto it.
const char* const kMenuLabels[4] = {"キャラのステータスUP", "スキルリセット", "サブクラス習得", "戻る"};
const char* const kMenuHelp[4] = {
    "所持金を使い、キャラのステータスを上昇させる",
    "キャラのスキル習得状況をリセットする",
    "覚醒の石を使い、キャラにサブクラスを習得させる",
    "Velmoraに戻る",
};

unsigned int White()
{
    return GetColor(255, 255, 255);
}

// With the subclass row shown, the return row is 3; without it, the menu has three rows and the
// return row is 2.
int ReturnRow(const CTown& town)
{
    return town.SubclassMenuOpen != 0 ? 3 : 2;
}

// The label and help text of a menu row: the return row is always the last.
int MenuTextIndex(const CTown& town, int row)
{
    // For example, without the subclass row, row 2 shows text 3; with it, row 2 shows the subclass
    // label.
    return row == ReturnRow(town) ? 3 : row;
}

// Handles at most one key per frame, in the order up, down, decide, cancel.
void UpdateMenu(CTown& town)
{
    CGameSystem& s = *town.system;
    int& cursor = town.TrainingMenuCursor;
    const int last = ReturnRow(town);
    if (s.IsInputPressed(INPUT_UP)) {
        cursor = cursor <= 0 ? last : cursor - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        cursor = cursor >= last ? 0 : cursor + 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        if (cursor == last) {
            SetState(town, TS_LEAVING);
            s.PlaySe(s.seCancel);
        } else {
            // Row 0, 1 or 2 opens state 10, 20 or 30: the stat, reset or subclass list.
            SetState(town, TS_STAT_LIST + 10 * cursor);
            s.PlaySe(s.seDecide);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        SetState(town, TS_LEAVING);
        s.PlaySe(s.seCancel);
    }
}

// Serves the arrival, menu and leaving states; only the menu state draws no veil.
void DrawMenu(CTown& town)
{
    CGameSystem& s = *town.system;
    const int k = town.frameCounter;
    const int t = s.sceneTimer;
    town.FacilityBackdrop(0);

    SetDrawBlendMode(DX_BLENDMODE_MULA, 220);
    // The banner behind the menu differs depending on whether the subclass row is shown.
    if (town.SubclassMenuOpen != 0) {
        SetDrawBright(180, 180, 180);
        DrawGraph(0, 65, town.CursorBack, 1);
        SetDrawBright(255, 255, 255);
    } else {
        DrawBox(0, 60, 800, 142, GetColor(150, 0, 175), 1);
    }
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSprite(382, 63, town.CirclePanorama[PLACE_TRAINING_HOUSE], 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 8 * k);
    SetDrawBright(0, 0, 0);
    // The darkened shadow and the portrait slide in together: the shadow stops at x = 42 and the
    // portrait at x = 30, both at k = 30, the same frame the name reaches x = 0.
    DrawGraph(s.Min(42, 3 * k - 48), 6, town.KeeperPortrait, 1);
    SetDrawBright(255, 255, 255);
    DrawGraph(s.Min(30, 2 * k - 30), 0, town.KeeperPortrait, 1);
    s.DrawSprite(s.Max(0, 60 - 2 * k), 0, town.LocationName, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    const int last = ReturnRow(town);
    for (int i = 0; i <= last; ++i) {
        const bool onCursor = i == town.TrainingMenuCursor;
        // The cursor row sticks out 24 px further and is drawn again additively to brighten it.
        const int x = onCursor ? -40 : -64;
        DrawGraph(x, 70 + 22 * i, s.choiceBarL[2], 1);
        if (onCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, 70 + 22 * i, s.choiceBarL[2], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        DrawFormatStringToHandle(x + 120, 72 + 22 * i, White(), s.font16, "%s", kMenuLabels[MenuTextIndex(town, i)]);
    }

    SetDrawBright(150, 0, 150);
    s.DrawSprite(0, 0, town.GradeAccessory, 1, 1);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    DrawFrontRowBar(*town.roster, 150, 0, 150);
    // An out-of-range cursor shows row 0's help.
    const int row = town.TrainingMenuCursor >= 0 && town.TrainingMenuCursor <= last ? town.TrainingMenuCursor : 0;
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", kMenuHelp[MenuTextIndex(town, row)]);

    if (town.TrainingState != TS_MENU) {
        // The arrival veil is clear at t = 20, when UpdateTrainingHouse switches to the menu. The
        // leaving veil darkens by 15 per frame.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, town.TrainingState == TS_ARRIVAL ? 300 - 15 * t : 15 * t);
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }
}

}  // namespace

// Every change of state goes through here, so each state's timing starts from 0.
void SetState(CTown& town, int state)
{
    town.TrainingState = state;
    town.system->sceneTimer = 0;
}

// Each visible row holds two entries, so the cursor (0..13 across kListRows rows) is offset by two
// per scrolled row. For example, cursor 5 with top row 3 is position 11.
int ListPosition(const CTown& town)
{
    return town.TrainingListCursor + 2 * town.TrainingListTopRow;
}

int CharacterAtCursor(const CTown& town)
{
    return GetRecruitedListEntry(*town.roster, ListPosition(town));
}

// Up and down move a whole row, left and right switch column, and decide returns the chosen
// character. A move happens only when the target entry is 0 or more, so a gap can be reached but
// the end of the list cannot.
int RunCharacterList(CTown& town)
{
    CGameSystem& s = *town.system;
    const CPartyRoster& roster = *town.roster;
    int& cursor = town.TrainingListCursor;
    int& top = town.TrainingListTopRow;
    const int p = ListPosition(town);
    // p >= 2 keeps p - 2 from going negative; at cursor 0 or 1 the list scrolls instead.
    if (s.IsInputPressed(INPUT_UP) && p >= 2) {
        if (GetRecruitedListEntry(roster, p - 2) >= 0) {
            if (cursor >= 2) cursor -= 2;
            else top -= 1;
            s.PlaySe(s.seSelect);
        }
        return 0;
    }
    // Positions stop at 99. From cursor 12 or 13, the visible bottom row, the list scrolls
    // instead.
    if (s.IsInputPressed(INPUT_DOWN) && p <= 97) {
        if (GetRecruitedListEntry(roster, p + 2) >= 0) {
            if (cursor <= 11) cursor += 2;
            else top += 1;
            s.PlaySe(s.seSelect);
        }
        return 0;
    }
    // Left and right both switch to the other column of the same row.
    if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        if (cursor % 2 == 0) {
            if (GetRecruitedListEntry(roster, p + 1) >= 0) {
                cursor += 1;
                s.PlaySe(s.seSelect);
            }
        } else if (GetRecruitedListEntry(roster, p - 1) >= 0) {
            cursor -= 1;
            s.PlaySe(s.seSelect);
        }
        return 0;
    }
    // Deciding on a gap or past the list plays the error sound and chooses nothing.
    if (s.IsInputPressed(INPUT_DECIDE)) {
        const int c = GetRecruitedListEntry(roster, p);
        if (c >= 1) return c;
        s.PlaySe(s.seError);
        return 0;
    }
    if (s.IsInputPressed(INPUT_CANCEL)) {
        // The cursor and scroll are reset so the next service opens at the top of its list.
        SetState(town, TS_MENU);
        cursor = 0;
        top = 0;
        s.PlaySe(s.seCancel);
    }
    return 0;
}

void DrawListBackdrop(CTown& town)
{
    CGameSystem& s = *town.system;
    DrawBox(0, 0, 800, 600, White(), 1);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 85);
    s.DrawSprite(0, 0, town.GlayBack, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 150);
    s.DrawSprite(0, 0, town.BackGround, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    s.DrawSprite(0, 0, town.BackGradation, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 120 - s.playFrame);
    s.DrawSpriteRotated(607, 283, 1.8, town.RingAngle(), town.AcsCircleL, 1, 0, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawSideOrnament(CTown& town)
{
    CGameSystem& s = *town.system;
    SetDrawBright(150, 0, 150);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, town.SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
}

// The angle comes from 60 * playTime + playFrame. The large ring turns 0.3° and the small ring
// -0.9° per step of that count.
void DrawCornerRings(CTown& town)
{
    const CGameSystem& s = *town.system;
    const int frames = 60 * s.playTime + s.playFrame;
    SetDrawBlendMode(DX_BLENDMODE_ADD, 250);
    DrawRotaGraph(700, 500, 2.0, frames * kTenthDegree * 3, town.AcsCircleL, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 150);
    DrawRotaGraph(700, 500, 1.0, -frames * kTenthDegree * 9, town.AcsCircleL, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void DrawSlidingPortrait(int handle, int n)
{
    // For example, at n = 0 the portrait is at x = 72 with alpha 0; at n = 5 it is at x = 12 with
    // alpha 200; from n = 6 it is opaque at x = 0.
    if (n < 6) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 40 * n);
        DrawGraph(12 * (6 - n), 0, handle, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    } else {
        DrawGraph(0, 0, handle, 1);
    }
}

// The list is drawn from the top row. The cursor's entry is drawn again additively over its cell:
// columns are 340 px apart and rows 60 px.
void DrawCharacterList(CTown& town, int kind, const char* title)
{
    CGameSystem& s = *town.system;
    CPartyRoster& roster = *town.roster;
    DrawListBackdrop(town);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 150);
    DrawBox(0, 105, 800, 530, GetColor(140, 0, 160), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawSideOrnament(town);
    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);

    DrawRecruitedList(roster, 60, 110, town.TrainingListTopRow, kListRows, 2, kind, DIM_NEVER);
    const int cursor = town.TrainingListCursor;
    SetDrawBlendMode(DX_BLENDMODE_ADD, 150);
    DrawListEntry(roster, 60 + 340 * (cursor % 2), 110 + 60 * (cursor / 2), CharacterAtCursor(town), 2, kind,
                  DIM_NEVER);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    const int p = ListPosition(town);
    // The counter reads position/total; the digit count places the separator and total. For
    // example, position 12 has 2 digits, so the separator goes at x = 78.
    const int d = s.CountDigits(p + 1);
    s.DrawNumber(p + 1, 46, 77, DIGITS_M, 0);
    DrawGraph(46 + 16 * d, 88, s.numberS[11], 1);
    s.DrawNumber(int64_t{roster.words[Word::recruitedListLast]} + 1, 54 + 16 * d, 88, DIGITS_S, 0);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", title);
    // The subclass list also shows how many tokens (item 802) are held.
    if (kind == LIST_SUBCLASS) {
        DrawGraph(556, 524, town.Lib_ST[6], 1);
        s.DrawNumber(ItemStock::count[kSubclassToken], 740, 544, DIGITS_M, 0);
    }
}

void DrawPrompt(CTown& town, const char* title, const char* line1, const char* line2, bool yesNo)
{
    CGameSystem& s = *town.system;
    const int t = s.sceneTimer;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    s.DrawSpriteScaledRotated(400, 280, 1.0, t <= 4 ? 0.2 * t : 1.0, 0.0, s.alert, 1);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 50 * t);
    DrawFormatStringToHandle(128, 244, White(), s.font16, "%s", line1);
    if (line2 != nullptr) DrawFormatStringToHandle(128, 262, White(), s.font16, "%s", line2);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    if (yesNo) {
        const int chosen = s.yesNoCursor;
        const bool popping = t <= 6;
        // While popping (t <= 6) the buttons turn from -42° at t = 0 to -6° at t = 6, then stand
        // upright.
        const double angle = popping ? (6 * t - 42) * kDegree : 0.0;
        const int answers[2] = {s.choiceYes, s.choiceNo};
        for (int answer = 0; answer < 2; ++answer) {
            double scale;
            // The chosen button grows to 0.84 by t = 6 and then shows at 1.0. The other reaches
            // 0.6, then stays at 0.66 and is darkened.
            if (answer == chosen) {
                scale = popping ? 0.14 * t : 1.0;
            } else {
                scale = popping ? 0.1 * t : 0.66;
                SetDrawBright(128, 128, 128);
            }
            s.DrawSpriteScaledRotated(500 + 150 * answer, 350, scale, scale, angle, answers[answer], 1);
            SetDrawBright(255, 255, 255);
        }
        SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
        // The ring on the chosen button turns one degree per step of the play-time count.
        s.DrawSpriteScaledRotated(500 + 150 * chosen, 350, 0.66, 0.66, (60 * s.playTime + s.playFrame) * kDegree,
                                  town.AcsCircleS, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }

    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", title);
}

}  // namespace training

using namespace training;

void CTown::LoadTrainingPictures()
{
    // Lib_ST0 to Lib_ST17 are loaded; DrawCharacterList uses Lib_ST[6] beside the token count.
    for (int n = 0; n < 18; ++n) {
        char path[48];
        snprintf(path, sizeof path, "img1/Town/Lib_ST%d.png", n);
        Lib_ST[n] = LoadGraph(path, 0);
    }
}

// Arrival, menu and leaving are handled here; each service's states go to that service's update.
// An unknown state falls back to the menu.
void CTown::UpdateTrainingHouse()
{
    CGameSystem& s = *system;
    switch (TrainingState) {
    case TS_ARRIVAL:
        // The subclass row is decided once per visit, so a token found while inside shows it
        // only on the next one.
        if (s.sceneTimer == 1) {
            SubclassMenuOpen = ItemStock::obtained[kSubclassToken] != 0 ? 1 : 0;
            // A cursor left on a row that is no longer shown goes back to row 0; for example,
            // cursor 3 with return row 2.
            if (TrainingMenuCursor > ReturnRow(*this)) TrainingMenuCursor = 0;
        }
        if (s.sceneTimer >= 20) SetState(*this, TS_MENU);
        break;
    case TS_MENU: UpdateMenu(*this); break;
    case TS_LEAVING:
        if (s.sceneTimer >= 30) {
            // After the 30-frame fade-out, the house is reset so the next visit starts with its
            // arrival.
            LeavePlace();
            TrainingState = TS_ARRIVAL;
            TrainingMenuCursor = 0;
        }
        break;
    case TS_STAT_LIST:
    case TS_STAT_ROWS: UpdateStatTraining(*this); break;
    case TS_RESET_LIST:
    case TS_RESET_PREVIEW:
    case TS_RESET_CONFIRM:
    case TS_RESET_ITEM_PROMPT: UpdateSkillReset(*this); break;
    case TS_SUBCLASS_LIST:
    case TS_SUBCLASS_CHOICES:
    case TS_SUBCLASS_SKILLS:
    case TS_SUBCLASS_NO_TOKEN:
    case TS_SUBCLASS_CONFIRM:
    case TS_SUBCLASS_HELD: UpdateSubclassLearning(*this); break;
    default: SetState(*this, TS_MENU); break;
    }
}

void CTown::DrawTrainingHouse()
{
    switch (TrainingState) {
    case TS_ARRIVAL:
    case TS_MENU:
    // These three states share one screen; DrawMenu chooses the veil from the state.
    case TS_LEAVING: DrawMenu(*this); break;
    case TS_STAT_LIST:
    case TS_STAT_ROWS: DrawStatTraining(*this); break;
    case TS_RESET_LIST:
    case TS_RESET_PREVIEW:
    case TS_RESET_CONFIRM:
    case TS_RESET_ITEM_PROMPT: DrawSkillReset(*this); break;
    case TS_SUBCLASS_LIST:
    case TS_SUBCLASS_CHOICES:
    case TS_SUBCLASS_SKILLS:
    case TS_SUBCLASS_NO_TOKEN:
    case TS_SUBCLASS_CONFIRM:
    case TS_SUBCLASS_HELD: DrawSubclassLearning(*this); break;
    default: break;
    }
}
