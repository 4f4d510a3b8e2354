// Subclass learning: a character without a subclass learns one the party has unlocked, for a
// token (item 802) or for nothing while item 806 is held; 120..122 go to one holder at a time.
#include <climits>
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "tables/CItemDatabase.h"
#include "tables/CSkillCatalogue.h"
#include "town/CTown.h"
#include "town/TrainingHouse.h"

namespace training {

namespace {

// A subclass offered once the party ever obtained its item; 0 offers it always.
struct SubclassOffer {
    // The subclass code as stored in a record's subclass field and looked up for its label.
    int code;
    int unlockItem;
};

// Order here is the order of the choices screen; the first eight need no item, so at least eight
// choices are offered whenever the array has room for them.
constexpr SubclassOffer kOfferedSubclasses[23] = {
    {100, 0},   {101, 0},   {102, 0},   {103, 0},   {104, 0},   {105, 0},   {106, 0},   {107, 0},
    {108, 855}, {109, 856}, {110, 857}, {111, 858}, {112, 859}, {113, 860}, {114, 917}, {115, 918},
    {116, 919}, {117, 920}, {118, 921}, {119, 922}, {120, 878}, {121, 923}, {122, 924},
};

// Choices fill a column of 16 rows before the next column starts; the 32 slots give two columns.
constexpr int kChoicesPerColumn = 16;
// Frames of the scene timer before either notice accepts a key.
constexpr int kNoticeDelay = 8;

// Codes 120..122 may be held by only one character at a time.
bool IsUnique(int code)
{
    return code >= 120 && code <= 122;
}

// Scans every character record for the code; the learner cannot match, since only characters with
// subclass 0 reach the choices.
bool HeldBySomeone(const CPartyRoster& roster, int code)
{
    for (int c = kFirstCharacter; c <= kLastCharacter; ++c) {
        const CRosterRecord* r = roster.GetRecord(c);
        if (r != nullptr && r->subclass == code) return true;
    }
    return false;
}

// Code under the choice cursor, or 0 when the cursor is outside the filled choices or the 32
// slots; 0 makes Learn do nothing and gives empty description lines.
int ChosenCode(const CTown& town)
{
    const int row = town.TrainingRowCursor;
    return row >= 0 && row <= town.SubclassChoicesLast && row < 32 ? town.SubclassChoices[row] : 0;
}

void UpdateChoices(CTown& town)
{
    CGameSystem& s = *town.system;
    // Frame count for the portrait's slide-in; it stops at INT_MAX.
    if (town.TrainingFlashFrames < INT_MAX) town.TrainingFlashFrames += 1;
    int& row = town.TrainingRowCursor;
    const int last = town.SubclassChoicesLast;
    if (s.IsInputPressed(INPUT_UP)) {
        // Wraps from the first filled choice to the last and back.
        row = row <= 0 ? last : row - 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        row = row >= last ? 0 : row + 1;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_BUTTON4)) {
        SetState(town, TS_SUBCLASS_SKILLS);
        town.SubclassSkillCursor = 0;
        town.BuildSubclassItemList(ChosenCode(town));
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        const int code = ChosenCode(town);
        // The token count is checked first, then the one-holder rule; only when both pass does the
        // yes/no prompt open.
        if (ItemStock::count[kSubclassToken] <= 0) {
            SetState(town, TS_SUBCLASS_NO_TOKEN);
            s.PlaySe(s.seError);
        } else if (IsUnique(code) && HeldBySomeone(*town.roster, code)) {
            SetState(town, TS_SUBCLASS_HELD);
            s.PlaySe(s.seError);
        } else {
            SetState(town, TS_SUBCLASS_CONFIRM);
            // The prompt starts on the second answer, so a quick decide in UpdateConfirm goes back
            // rather than learning.
            s.yesNoCursor = 1;
            s.PlaySe(s.seDecide);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        SetState(town, TS_SUBCLASS_LIST);
        row = 0;
        // Zeroed so the portrait slides in again the next time the choices open.
        town.TrainingFlashFrames = 0;
        s.PlaySe(s.seCancel);
    }
}

void UpdateSkillList(CTown& town)
{
    CGameSystem& s = *town.system;
    int& cursor = town.SubclassSkillCursor;
    const int last = town.SubclassSkillLast;
    // A subclass without listed skills has no row to move between.
    if (s.IsInputPressed(INPUT_UP)) {
        if (last >= 0) {
            cursor = cursor <= 0 ? last : cursor - 1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        if (last >= 0) {
            cursor = cursor >= last ? 0 : cursor + 1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_BUTTON4)) {
        // Every confirming key closes the skill list; nothing is learned from here.
        SetState(town, TS_SUBCLASS_CHOICES);
        cursor = 0;
        s.PlaySe(s.seCancel);
    }
}

void Learn(CTown& town)
{
    // The character and code are read here, while the state is unchanged; the state then returns
    // to the list whether or not anything is learned.
    CRosterRecord* r = town.roster->GetRecord(town.TrainingCharacter);
    const int code = ChosenCode(town);
    SetState(town, TS_SUBCLASS_LIST);
    if (r != nullptr && code != 0) {
        // With kFreeTokenItem in stock no token is taken; otherwise exactly one is.
        if (ItemStock::count[kFreeTokenItem] <= 0) ItemStock::Take(kSubclassToken, 1);
        r->subclass = code;
        // Stats are recomputed at once so the new subclass takes effect in the record.
        r->RecomputeStats(1);
    }
    // The cursor goes back to row 0; the choices are rebuilt when the next character is picked.
    town.TrainingRowCursor = 0;
}

void UpdateConfirm(CTown& town)
{
    CGameSystem& s = *town.system;
    if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        // Left and right toggle between the two answers without a sound.
        s.yesNoCursor = s.yesNoCursor == 0 ? 1 : 0;
    } else if (s.IsInputPressed(INPUT_DECIDE) && s.yesNoCursor == 0) {
        // Only decide on answer 0 learns; decide on answer 1, or cancel, goes back to the choices.
        Learn(town);
    } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
        SetState(town, TS_SUBCLASS_CHOICES);
        s.PlaySe(s.seCancel);
    }
}

void DrawTokenCount(CTown& town, int y)
{
    // Token banner and count in the lower right, drawn on every screen after the character list.
    DrawGraph(556, y, town.Lib_ST[6], 1);
    town.system->DrawNumber(ItemStock::count[kSubclassToken], 740, y + 20, DIGITS_M, 0);
}

// Rows 1..6 of the choices screen; slide is the portrait's frame count (6 and more: in place).
void DrawChoicesBase(CTown& town, const CRosterRecord& r, int slide)
{
    CGameSystem& s = *town.system;
    const CPartyRoster& roster = *town.roster;
    const unsigned int white = GetColor(255, 255, 255);
    DrawListBackdrop(town);
    DrawSideOrnament(town);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(70, 0, town.Lib_ST[12], 1);
    // The second column's backdrop appears only with 17 or more choices, that is, a last index of
    // 16 or above.
    if (town.SubclassChoicesLast >= kChoicesPerColumn) DrawGraph(300, 0, town.Lib_ST[12], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawSlidingPortrait(r.portraitL, slide);

    for (int i = 0; i <= town.SubclassChoicesLast && i < 32; ++i) {
        const bool onCursor = i == town.TrainingRowCursor;
        // Index 17 falls in column 1 at x=94+230=324 and y=128+21=149; the cursor row shifts 16 px
        // further right.
        const int x = 94 + 230 * (i / kChoicesPerColumn) + (onCursor ? 16 : 0);
        const int y = 128 + 21 * (i % kChoicesPerColumn);
        DrawGraph(x, y, s.choiceBarM[2], 1);
        if (onCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
            DrawGraph(x, y, s.choiceBarM[2], 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        DrawFormatStringToHandle(x + 20, y + 2, white, s.font16, "%s", roster.GetLabel(town.SubclassChoices[i]));
    }

    DrawGraph(0, 50, town.Lib_ST[11], 1);
    DrawFormatStringToHandle(70, 56, white, s.font32, "%s", r.fullName);
    DrawFormatStringToHandle(70, 94, white, s.font16, "%s", roster.GetLabel(r.number));

    const int code = ChosenCode(town);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, town.Lib_ST[13], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The name and four description lines of the choice under the cursor fill the bottom panel.
    DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), s.font16, "%s", roster.GetLabel(code));
    for (int line = 0; line < 4; ++line)
        DrawFormatStringToHandle(20, 516 + 17 * line, white, s.font16, "%s", SubclassDescriptionLine(code, line));
}

void DrawSkillList(CTown& town)
{
    CGameSystem& s = *town.system;
    const CSkillCatalogue* catalogue = town.roster->catalogue;
    const unsigned int white = GetColor(255, 255, 255);
    const int code = ChosenCode(town);
    // The skill list darkens the whole screen over the choices drawn beneath it.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawTurnGraph(0, 240, town.Lib_ST[2], 1);
    DrawFormatStringToHandle(32, 248, white, s.font16, "%sの習得可能スキル", town.roster->GetLabel(code));
    DrawGraph(-1, 280, town.Lib_ST[14], 1);
    DrawGraph(108, 290, town.Lib_ST[15], 1);

    // Drawn rows stop at index kSubclassOffers - 1 whatever SubclassSkillLast holds; an empty list
    // (-1) draws none.
    const int last = town.SubclassSkillLast < kSubclassOffers ? town.SubclassSkillLast : kSubclassOffers - 1;
    for (int i = 0; i <= last; ++i) {
        const int id = town.SubclassSkillList[i];
        const int y = 302 + 21 * i;
        DrawGraph(106, y, town.Lib_ST[16], 1);
        if (catalogue != nullptr) DrawFormatStringToHandle(114, y + 2, white, s.font16, "%s", catalogue->GetName(id));
        // Max level and cost come from static catalogue lookups, so they show even when catalogue
        // is null; only the names need it.
        s.DrawNumber(CSkillCatalogue::GetMaxLevel(id), 406, y + 2, DIGITS_S, 0);
        s.DrawNumber(CSkillCatalogue::GetCost(id), 480, y + 2, DIGITS_S, 1);
    }
    const int cursor = town.SubclassSkillCursor;
    if (cursor >= 0 && cursor <= last) {
        const int y = 302 + 21 * cursor;
        // Two nested one-pixel outlines make a two-pixel red frame on the cursor row.
        DrawBox(106, y, 387, y + 21, GetColor(255, 0, 0), 0);
        DrawBox(107, y + 1, 386, y + 20, GetColor(255, 0, 0), 0);
    }

    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, town.Lib_ST[13], 1);
    // The banner is drawn a second time at alpha 80 over its multiplied copy.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 80);
    DrawGraph(0, 492, town.Lib_ST[13], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    if (cursor >= 0 && cursor <= last && catalogue != nullptr) {
        const int id = town.SubclassSkillList[cursor];
        DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), s.font16, "%s", catalogue->GetName(id));
        for (int line = 0; line < 4; ++line)
            DrawFormatStringToHandle(20, 518 + 18 * line, white, s.font16, "%s", catalogue->GetLine(line, id));
    }
    s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, white, s.font16, "%s", "習得したいサブクラスの選択");
}

void DrawScreens(CTown& town)
{
    CGameSystem& s = *town.system;
    const CRosterRecord* r = town.roster->GetRecord(town.TrainingCharacter);
    // Without a record, none of these screens is drawn.
    if (r == nullptr) return;
    const char* const promptTitle = "サブクラスを習得させるかどうかの最終確認";
    // Buffer for the confirm line; snprintf cuts longer text at its size.
    char line1[320];
    switch (town.TrainingState) {
    case TS_SUBCLASS_CHOICES:
        // The choices and skills screens pass the running frame count, so the portrait slides in;
        // the prompts pass 6, which holds it in place.
        DrawChoicesBase(town, *r, town.TrainingFlashFrames);
        DrawGraph(0, 394, town.Lib_ST[17], 1);
        DrawTokenCount(town, 420);
        s.DrawSprite(0, 0, town.UpperAccessory, 1, 1);
        DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), s.font16, "%s", "習得したいサブクラスの選択");
        break;
    case TS_SUBCLASS_SKILLS:
        DrawChoicesBase(town, *r, town.TrainingFlashFrames);
        DrawTokenCount(town, 420);
        DrawSkillList(town);
        break;
    case TS_SUBCLASS_NO_TOKEN:
        DrawChoicesBase(town, *r, 6);
        DrawTokenCount(town, 420);
        DrawPrompt(town, promptTitle, "キャラにサブクラスを習得させるには、", "覚醒の石が一つ以上必要です！", false);
        break;
    case TS_SUBCLASS_HELD:
        DrawChoicesBase(town, *r, 6);
        DrawTokenCount(town, 420);
        DrawPrompt(town, promptTitle, "このサブクラスは、同時に一人までしか習得する事ができません！", nullptr, false);
        break;
    case TS_SUBCLASS_CONFIRM:
        DrawChoicesBase(town, *r, 6);
        DrawTokenCount(town, 420);
        // The text names one token also when item 806 makes the learning free.
        snprintf(line1, sizeof line1, "覚醒の石を一つ消費し、%sにサブクラス「%s」を習得させます。", r->shortName,
                 town.roster->GetLabel(ChosenCode(town)));
        DrawPrompt(town, promptTitle, line1, "よろしいですか？", true);
        break;
    default: break;
    }
}

}  // namespace

// Writes the codes offered now into choices, in table order and stopping at size, and returns how
// many were written; an offer counts once its item was ever obtained, whether or not it is still
// held.
int FillSubclassChoices(int* choices, int size)
{
    int n = 0;
    for (const SubclassOffer& offer : kOfferedSubclasses) {
        if (n >= size) break;
        if (offer.unlockItem == 0 || ItemStock::obtained[offer.unlockItem] >= 1) choices[n++] = offer.code;
    }
    return n;
}

void UpdateSubclassLearning(CTown& town)
{
    CGameSystem& s = *town.system;
    switch (town.TrainingState) {
    case TS_SUBCLASS_LIST: {
        const int c = RunCharacterList(town);
        if (c < 1) break;
        const CRosterRecord* r = town.roster->GetRecord(c);
        // Only a character without a subclass can learn one; any other gets the error sound and
        // stays on the list.
        if (r == nullptr || r->subclass != 0) {
            // A subclass comes off only by a skill reset.
            s.PlaySe(s.seError);
            break;
        }
        town.TrainingCharacter = c;
        // All slots are cleared first so those past the filled ones hold 0.
        for (int& code : town.SubclassChoices) code = 0;
        // The last index is one below the count.
        town.SubclassChoicesLast = FillSubclassChoices(town.SubclassChoices, 32) - 1;
        town.TrainingRowCursor = 0;
        SetState(town, TS_SUBCLASS_CHOICES);
        s.PlaySe(s.seDecide);
        break;
    }
    case TS_SUBCLASS_CHOICES: UpdateChoices(town); break;
    case TS_SUBCLASS_SKILLS: UpdateSkillList(town); break;
    case TS_SUBCLASS_NO_TOKEN:
    case TS_SUBCLASS_HELD:
        // Either notice ignores keys until the scene timer reaches kNoticeDelay; after that,
        // decide or cancel returns to the choices.
        if (s.sceneTimer >= kNoticeDelay && (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL)))
            SetState(town, TS_SUBCLASS_CHOICES);
        break;
    case TS_SUBCLASS_CONFIRM: UpdateConfirm(town); break;
    default: break;
    }
}

void DrawSubclassLearning(CTown& town)
{
    // The list state draws the characters; every other state draws over the choices screen.
    if (town.TrainingState == TS_SUBCLASS_LIST)
        DrawCharacterList(town, LIST_SUBCLASS, "サブクラスを習得させたいキャラの選択");
    else
        DrawScreens(town);
}

}  // namespace training
