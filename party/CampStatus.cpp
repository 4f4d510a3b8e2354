// Camp sub-screen 1: a formation member's status on three pages, with the scrollable
// explanation picture over the main page. Nothing here changes the game state.
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CSkillCatalogue.h"

namespace {

// Plain white for the text and default tints on these pages.
unsigned int White()
{
    return GetColor(255, 255, 255);
}

// The three page strips below the name plate: a multiplied band with its label picture.
void DrawStrip(CGameSystem& system, int band, int label, int y)
{
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    system.DrawSprite(0, y, band, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    system.DrawSprite(0, y, label, 1, 1);
}

// Order of the six growth bars on the other page, top to bottom.
constexpr int kGrowthStats[6] = {StatMaxHp, StatAttack, StatDefence, StatMagic, StatMind, StatAgility};

// Help line of each page, main, skills and other, in the order of their states.
constexpr const char* kStatusHelp[3] = {
    "キャラクターのメインステータス情報",
    "キャラクターの所持スキル情報",
    "キャラクターのその他情報",
};

}  // namespace

void CCampMenu::UpdateStatus()
{
    // Counts every frame in every state; it is passed to DrawCharacterPortrait, and zeroing it
    // restarts the portrait's animation.
    statusPageFrames += 1;
    int& t = system->sceneTimer;
    switch (statusState) {
    case STATUS_CHOOSING: {
        statusCursorFrames += 1;
        // Unlike skill learning, the cursor here has no move lock; setting the counter to 4 after
        // a move only feeds DrawMemberCursor.
        const int direction = PressedDirection();
        if (direction != 0) {
            statusSlot = MoveFormationCursor(statusSlot, direction);
            statusCursorFrames = 4;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            int c = CharacterInSlot(statusSlot);
            // An empty slot cannot be opened and plays the error sound.
            if (c == 0) {
                PlayError();
            } else {
                statusState = STATUS_MAIN;
                statusPageFrames = 0;
                skillCount = CountSkillSlots(c);
                BuildSkillTable(c);
                PlayDecide();
            }
        } else if (Pressed(INPUT_CANCEL)) {
            t = 0;
            screen = CAMP_TOP;
            statusSlot = 0;
            statusPageFrames = 0;
            statusCursorFrames = 0;
            PlayCancel();
        }
        break;
    }
    case STATUS_MAIN:
    case STATUS_SKILLS:
    case STATUS_OTHER:
        if (Pressed(INPUT_RIGHT) || Pressed(INPUT_LEFT)) {
            // Browsing with left and right does not skip empty slots.
            if (Pressed(INPUT_RIGHT))
                statusSlot = statusSlot == 11 ? 0 : statusSlot + 1;
            else
                statusSlot = statusSlot == 0 ? 11 : statusSlot - 1;
            // Paging may land on an empty slot, so the skill table is rebuilt for character 0 then
            // and the pages draw their blank forms.
            statusPageFrames = 0;
            int c = CharacterInSlot(statusSlot);
            skillCount = CountSkillSlots(c);
            BuildSkillTable(c);
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            t = 0;
            // Decide cycles main, skills, other and back to main, using statusState + 1, so the
            // three page states must be consecutive in that order.
            statusState = statusState == STATUS_OTHER ? STATUS_MAIN : statusState + 1;
            PlaySelect();
        } else if (Pressed(INPUT_CANCEL)) {
            t = 0;
            // Cancel returns to member choice but keeps statusSlot, so the cursor stays on the
            // member just viewed.
            statusState = STATUS_CHOOSING;
            statusPageFrames = 0;
            PlaySelect();
        } else if (Pressed(INPUT_BUTTON4) && statusState == STATUS_MAIN) {
            t = 0;
            statusState = STATUS_EXPLANATION;
            int w = 0;
            int h = 0;
            GetGraphSize(pictures.leftExplain, &w, &h);
            explainScrollMax = h - 600 > 0 ? h - 600 : 0;
            explainScroll = 0;
            PlaySelect();
        }
        break;
    case STATUS_EXPLANATION: {
        // Held directions, not presses: the picture scrolls on every frame a direction is held.
        int held = GetJoypadInputState(DX_INPUT_KEY_PAD1);
        if (held & PAD_INPUT_UP) {
            // Six pixels per frame, clamped to 0..explainScrollMax.
            explainScroll = explainScroll - 6 < 0 ? 0 : explainScroll - 6;
        } else if (held & PAD_INPUT_DOWN) {
            explainScroll = explainScroll + 6 > explainScrollMax ? explainScrollMax : explainScroll + 6;
        } else if (Pressed(INPUT_DECIDE) || Pressed(INPUT_CANCEL) || Pressed(INPUT_BUTTON4)) {
            statusState = STATUS_MAIN;
            explainScroll = 0;
            explainScrollMax = 0;
            PlayCancel();
        }
        break;
    }
    default: break;
    }
}

void CCampMenu::DrawStatus()
{
    DrawBackdrop();
    int c = CharacterInSlot(statusSlot);
    // Member choice keeps this default help line; each page replaces it.
    const char* help = "ステータスを閲覧したいキャラの選択";

    switch (statusState) {
    case STATUS_CHOOSING:
        DrawHeader(1);
        DrawFormationBar(*roster, 150, 255, 200);
        DrawMemberCursor(statusSlot, statusCursorFrames);
        break;
    case STATUS_MAIN:
    // The explanation state draws the main page unchanged; its picture goes on top at the very
    // end.
    case STATUS_EXPLANATION: {
        system->DrawSprite(0, 241, PartyPicture(*roster, PIC_EQUIP_BASE), 1, 1);
        system->DrawSprite(0, 348, PartyPicture(*roster, PIC_STATUS_BASE), 1, 1);
        system->DrawSprite(0, 455, PartyPicture(*roster, PIC_RESIST_BASE), 1, 1);
        system->DrawSprite(0, 560, pictures.statusOther1, 1, 1);
        DrawCharacterPortrait(c, statusPageFrames);
        DrawEquipmentSlots(*roster, c, 58, 245);
        DrawStatBlock(*roster, c, 58, 352, 0);
        DrawResistances(*roster, c, 58, 459, 0);
        // An empty slot has no record, so the regeneration picture is dimmed and its numbers
        // skipped.
        const CRosterRecord* record = c == 0 ? nullptr : roster->GetRecord(c);
        if (record != nullptr) {
            system->DrawSprite(60, 564, pictures.statusOther0, 1, 1);
            system->DrawNumber(record->hpRegenRate, 210, 566, DIGITS_S, 1);
            system->DrawNumber(record->mpRegenRate, 382, 566, DIGITS_S, 1);
        } else {
            SetDrawBright(128, 128, 128);
            system->DrawSprite(60, 564, pictures.statusOther0, 1, 1);
            SetDrawBright(255, 255, 255);
        }
        DrawCharacterNamePlate(c);
        DrawRightPanel(statusSlot);
        DrawStrip(*system, pictures.rightBottom, pictures.rbExplain1, 80);
        DrawStrip(*system, pictures.rightBottom, pictures.rbExplain2, 122);
        // The level picture is dimmed too, and the training raises are drawn only for a real
        // record, 21 pixels apart.
        if (record == nullptr) SetDrawBright(128, 128, 128);
        system->DrawSprite(537, 265, PartyPicture(*roster, PIC_STATUS_LV), 1, 1);
        SetDrawBright(255, 255, 255);
        if (record != nullptr)
            for (int k = 0; k < kTrainingKinds; ++k)
                system->DrawNumber(record->trainingRaises[k], 780, 290 + 21 * k, DIGITS_S, 1);
        help = kStatusHelp[0];
        break;
    }
    case STATUS_SKILLS: {
        system->DrawSpriteScaledRotated(412, 300, 1.0, 7.5, 1.5707961, PartyPicture(*roster, PIC_EQUIP_BASE), 0);
        DrawCharacterPortrait(c, statusPageFrames);
        if (c != 0) {
            // Limited by both the count and the table size; 20 rows per column with columns 344
            // pixels apart, so skill 25 sits in column 1, row 5.
            for (int n = 0; n < skillCount && n < kCampSkillEntries; ++n) {
                const CampSkillEntry& e = skillTable[n];
                int column = n / 20;
                int row = n % 20;
                int bar = system->choiceBarL[4];
                // The bar colour picks out ids below 50 and ids 120 and 121, with ids of 1000 and
                // over in their own colour.
                if (e.id < 50 || e.id == 120 || e.id == 121) bar = system->choiceBarL[0];
                if (e.id >= 1000) bar = system->choiceBarL[6];
                SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
                system->DrawSprite(70 + 344 * column, 164 + 21 * row, bar, 1, 1);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
                // Unlearned skills are grey; at-maximum green and locked dark grey override that.
                unsigned int colour = e.level > 0 ? White() : GetColor(140, 140, 140);
                if (e.state == SKILL_AT_MAXIMUM) colour = GetColor(0, 255, 175);
                if (e.state == SKILL_LOCKED) colour = GetColor(80, 80, 80);
                DrawFormatStringToHandle(80 + 344 * column, 166 + 21 * row, colour, system->font16, "%s Lv%d",
                                         system->catalogue->GetName(e.id), e.level);
            }
        }
        DrawCharacterNamePlate(c);
        DrawRightPanel(statusSlot);
        DrawStrip(*system, pictures.rightBottom, pictures.rbExplain7, 80);
        help = kStatusHelp[1];
        break;
    }
    case STATUS_OTHER: {
        DrawCharacterPortrait(c, statusPageFrames);
        DrawCharacterNamePlate(c);
        DrawRightPanel(statusSlot);
        DrawStrip(*system, pictures.rightBottom, pictures.rbExplain3, 80);
        system->DrawSprite(0, 0, pictures.statusOther4, 1, 1);
        // An empty slot shows the blank record's values.
        const CRosterRecord* record = roster->GetRecord(c);
        if (record == nullptr) record = roster->GetRecord(0);
        for (int j = 0; j < 6; ++j) {
            int y = 170 + 15 * j;
            // Growth is read as a signed 32-bit value and widened, so doubling cannot overflow;
            // each point is 2 pixels, so growth 150 ends the bar at x 446.
            int64_t growth = static_cast<int32_t>(record->growth[kGrowthStats[j]]);
            int64_t length = 2 * growth;
            if (length <= 600) {
                int right = static_cast<int>(146 + length);
                DrawExtendGraph(146, y, right, y + 12, pictures.statusOther2, 1);
                SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
                DrawExtendGraph(146, y, right, y + 12, pictures.statusOther2, 1);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
                system->DrawNumber(growth, right - 2, y - 4, DIGITS_S, 0);
            } else {
                // Past the panel's width the bar stops at its edge and glows.
                SetDrawBright(0, 100, 255);
                DrawExtendGraph(146, y, 746, y + 12, pictures.statusOther2, 1);
                SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
                DrawExtendGraph(146, y, 746, y + 12, pictures.statusOther2, 1);
                DrawExtendGraph(146, y, 746, y + 12, pictures.statusOther2, 1);
                SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
                SetDrawBright(255, 255, 255);
                // Over 300 the bar fills 146..746 and the number is pinned near its right end.
                system->DrawNumber(growth, 744, y - 4, DIGITS_S, 0);
            }
        }
        for (int j = 0; j < kExtraRaiseKinds; ++j)
            system->DrawNumber(record->extraRaises[j], 282, 279 + 21 * j, DIGITS_S, 1);
        for (int j = 0; j < kBonusPointKinds; ++j) {
            int points = record->bonusPoints[j];
            // Yellow from 20 points, cyan from 10, white below.
            if (points >= 20)
                SetDrawBright(255, 255, 100);
            else if (points >= 10)
                SetDrawBright(100, 255, 255);
            system->DrawNumber(points, 282, 421 + 21 * j, DIGITS_S, 1);
            SetDrawBright(255, 255, 255);
        }
        struct Row {
            int y0;
            const char* label;
            int32_t value;
        };
        const Row rows[4] = {
            {270, "戦闘ポイント", record->battleCount},
            {295, "LvUPボーナスストック", record->raisePoints},
            {320, "スキルポイントストック", record->skillPoints},
            {345, "修練の書使用回数", record->skillPointItems},
        };
        for (const Row& row : rows) {
            SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
            system->DrawSprite(0, row.y0, pictures.statusOther5, 1, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
            DrawFormatStringToHandle(500, row.y0 + 2, White(), system->font16, "%s", row.label);
            // Negative values are drawn as their magnitude in pink, taken through 64 bits so
            // INT32_MIN still fits, with a white minus 8 pixels per digit left of x 770: -123 puts
            // the minus at 746.
            if (row.value >= 0) {
                system->DrawNumber(row.value, 770, row.y0 + 2, DIGITS_S, 1);
                continue;
            }
            int64_t magnitude = -static_cast<int64_t>(row.value);
            SetDrawBright(255, 128, 128);
            system->DrawNumber(magnitude, 770, row.y0 + 2, DIGITS_S, 1);
            SetDrawBright(255, 255, 255);
            int d = system->CountDigits(magnitude);
            DrawFormatStringToHandle(770 - 8 * d, row.y0 + 2, White(), system->font16, "-");
        }
        help = kStatusHelp[2];
        break;
    }
    default: break;
    }

    // Every state draws a help line, including member choice with its default.
    DrawHelpLine(help);
    // Drawn last and shifted up by the scroll, so the explanation picture covers everything, the
    // help line included.
    if (statusState == STATUS_EXPLANATION) system->DrawSprite(0, -explainScroll, pictures.leftExplain, 1, 1);
}
