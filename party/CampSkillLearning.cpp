// Camp sub-screen 6: spending a character's skill points on its skills, one level per
// decide. Refused in the labyrinth.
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

constexpr int kListRows = 18;
// After entry and after each move the member cursor waits until this many frames have passed.
constexpr int kMemberMoveLock = 7;

int AtLeastZero(int v)
{
    return v < 0 ? 0 : v;
}

}  // namespace

// Member choice and row choice move one step per press, using the one-frame press checks, while
// the refusal state waits for sceneTimer to reach 10 before a press is taken.
void CCampMenu::UpdateSkillLearning()
{
    int& t = system->sceneTimer;
    if (learnState == 0) {
        // The counter is set to 4 after a move, so the next move unlocks on the third update (5,
        // 6, 7).
        learnMemberFrames += 1;
        bool unlocked = learnMemberFrames >= kMemberMoveLock;
        const int direction = unlocked ? PressedDirection() : 0;
        if (direction != 0) {
            learnMember = MoveFormationCursor(learnMember, direction);
            learnMemberFrames = 4;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            int c = CharacterInSlot(learnMember);
            if (c == 0) {
                // An empty slot only plays the select sound and stays in member choice.
                PlaySelect();
            } else {
                learnState = 1;
                learnRow = 0;
                learnScroll = 0;
                // Skill count and table are built once here and rebuilt whenever the member
                // changes or a skill is learned; the drawing reads both.
                skillCount = CountSkillSlots(c);
                BuildSkillTable(c);
                PlayDecide();
            }
        } else if (Pressed(INPUT_CANCEL)) {
            // Cancel leaves for the top menu and resets member and row, so the next visit starts
            // at slot 0.
            screen = CAMP_TOP;
            learnState = 0;
            learnMember = 0;
            learnRow = 0;
            PlayCancel();
        }
        return;
    }

    if (learnState == 100) {
        // The refusal stays until sceneTimer is at least 10, so a press still held from opening
        // the screen is not taken.
        if (t >= 10 && (Pressed(INPUT_DECIDE) || Pressed(INPUT_CANCEL))) {
            t = 0;
            learnState = 0;
            screen = CAMP_TOP;
        }
        return;
    }

    if (learnState != 1) return;
    learnFlashFrames += 1;
    learnListFrames += 1;
    // Up from the first visible row scrolls, and from the very top wraps to the last row with the
    // list scrolled to its end: with 25 skills, row 17 and scroll 7 give index 24.
    if (Pressed(INPUT_UP)) {
        if (learnRow >= 1) {
            learnRow -= 1;
        } else if (learnScroll >= 1) {
            learnScroll -= 1;
        } else {
            learnRow = kListRows - 1;
            learnScroll = AtLeastZero(skillCount - kListRows);
        }
        PlaySelect();
    } else if (Pressed(INPUT_DOWN)) {
        // Down moves the cursor within rows 0..16, then scrolls, and wraps to the top once the
        // index reaches the last skill: row 17 and scroll 7 of 25 skills returns to row 0, scroll
        // 0.
        if (learnRow <= kListRows - 2)
            learnRow += 1;
        else if (learnRow + learnScroll >= skillCount - 1) {
            learnRow = 0;
            learnScroll = 0;
        } else {
            learnScroll += 1;
        }
        PlaySelect();
    } else if (Pressed(INPUT_RIGHT) || Pressed(INPUT_LEFT)) {
        // Left adds 11, which steps one slot back modulo kFormationSlots when there are twelve
        // slots.
        int step = Pressed(INPUT_RIGHT) ? 1 : 11;
        // The next member in that direction; the same one when nobody else stands in the formation.
        for (int k = 1; k < kFormationSlots; ++k) {
            int slot = (learnMember + step * k) % kFormationSlots;
            if (CharacterInSlot(slot) != 0) {
                learnMember = slot;
                break;
            }
        }
        int c = CharacterInSlot(learnMember);
        skillCount = CountSkillSlots(c);
        BuildSkillTable(c);
        // A member with fewer skills could leave the scroll past its list; with scroll 7 and a new
        // count of 20, 7 >= 3 so scroll becomes 2.
        if (learnScroll >= skillCount - (kListRows - 1)) learnScroll = AtLeastZero(skillCount - kListRows);
        PlaySelect();
    } else if (Pressed(INPUT_DECIDE)) {
        // BuildSkillTable decides which rows can be learned; only a row in SKILL_LEARNABLE state
        // passes, and any other row, an index outside the table or a missing record plays the
        // error sound.
        int index = learnScroll + learnRow;
        CRosterRecord* record = roster->GetRecord(CharacterInSlot(learnMember));
        if (index < 0 || index >= kCampSkillEntries || record == nullptr ||
            skillTable[index].state != SKILL_LEARNABLE) {
            PlayError();
            return;
        }
        int id = skillTable[index].id;
        // The cost is taken before the level rises, and the first skill slot with that id gets the
        // level.
        record->skillPoints -= CSkillCatalogue::GetCost(id);
        for (SkillSlot& slot : record->skills) {
            if (slot.id == id) {
                slot.level += 1;
                break;
            }
        }
        // The record's stats are recomputed and the table rebuilt, so the row can show its new
        // level and, at the cap, SKILL_AT_MAXIMUM.
        record->RecomputeStats(1);
        BuildSkillTable(CharacterInSlot(learnMember));
        // No sound: the stamp on the row marks the learning.
        learnFlashFrames = 0;
        learnFlashRow = learnRow;
    } else if (Pressed(INPUT_CANCEL)) {
        // Setting the stamp counter to 100 keeps the stamp, drawn only up to frame 49, hidden next
        // time; zeroing learnListFrames replays the portrait's slide-in.
        learnState = 0;
        learnRow = 0;
        learnScroll = 0;
        learnFlashFrames = 100;
        learnFlashRow = 0;
        learnListFrames = 0;
        t = 0;
        PlayCancel();
    }
}

void CCampMenu::DrawSkillLearning()
{
    unsigned int white = GetColor(255, 255, 255);
    // Member choice draws only the formation bar and its cursor, with learnMemberFrames passed on
    // to animate the cursor.
    if (learnState == 0) {
        DrawBackdrop();
        system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
        DrawHeader(1);
        DrawFormatStringToHandle(12, 12, white, system->font16, "スキル習得を行うキャラの選択");
        DrawFormationBar(*roster, 150, 255, 200);
        DrawMemberCursor(learnMember, learnMemberFrames);
        return;
    }
    if (learnState == 100) {
        // The refusal is drawn over the top menu, showing the help line of top entry 5.
        DrawTopMenuBehind(CampTopHelp(5));
        DrawRefusal("ダンジョン内では キャラのスキル習得を行う事は出来ません！");
        return;
    }
    if (learnState != 1) return;

    int c = CharacterInSlot(learnMember);
    const CRosterRecord* record = roster->GetRecord(c);
    // An empty slot falls back to record 0, so the drawing below always has a record to read.
    if (record == nullptr) record = roster->GetRecord(0);
    const CSkillCatalogue& catalogue = *roster->catalogue;

    DrawBackdrop();
    system->DrawSpriteScaledRotated(226, 300, 1.0, 6.4, 1.5707961, PartyPicture(*roster, PIC_EQUIP_BASE), 0);
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, white, system->font16, "どのスキルを習得するかの選択");

    // The portrait slides in over five frames: on frame n it is drawn at alpha 40n and x 72 - 12n,
    // so frame 5 is alpha 200 at x 12, and from frame 6 it sits opaque at x 0.
    if (learnListFrames <= 5) {
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, ClampBlend(40 * learnListFrames));
        DrawGraph(72 - 12 * learnListFrames, 0, record->portraitL, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    } else {
        DrawGraph(0, 0, record->portraitL, 1);
    }

    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawRotaGraph(160, 64, 1.0, 0.0, pictures.rowBar, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawFormatStringToHandle(8, 56, GetColor(150, 255, 255), system->font16, "%s", roster->GetLabel(c));

    DrawRightPanel(learnMember);

    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(300, 420, pictures.nBase1, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // Measured with the default font at the size of the name's font, then back to its usual size.
    SetFontSize(32);
    int nameWidth = GetDrawFormatStringWidth("%s", record->fullName);
    SetFontSize(16);
    // Right-aligned so the name ends at x 780 whatever its width.
    DrawFormatStringToHandle(780 - nameWidth, 428, white, system->font32, "%s", record->fullName);

    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(300, 464, pictures.rowBar, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawFormatStringToHandle(554, 468, white, system->font16, "所持スキルポイント　%d", record->skillPoints);

    // u is the track height per skill in hundredths of a pixel over the 373-pixel track; with 40
    // skills u is 932, the thumb is 167 pixels high for the 18 visible rows and moves 9.32 pixels
    // per scrolled row. A zero count divides by 1.
    int u = 37300 / (skillCount > 0 ? skillCount : 1);
    int thumbTop = 102 + u * learnScroll / 100;
    DrawBox(8, 100, 16, 477, white, 1);
    DrawBox(9, 101, 15, 476, GetColor(0, 0, 0), 1);
    DrawBox(10, thumbTop, 14, thumbTop + u * 18 / 100, white, 1);

    DrawGraph(18, 86, skillPictures.miniExp, 1);
    for (int r = 0; r < kListRows; ++r) {
        int y = 100 + 21 * r;
        int index = learnScroll + r;
        // Rows past the table draw an all-zero entry instead of reading outside skillTable.
        CampSkillEntry e = (index >= 0 && index < kCampSkillEntries) ? skillTable[index] : CampSkillEntry{0, 0, 0};
        DrawGraph(18, y, skillPictures.expBase, 1);
        if (r == learnRow) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 128);
            DrawGraph(18, y, skillPictures.expBase, 1);
            SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        }
        // Grey by default, white when learnable, green at maximum; the same tint colours the
        // number sprites below.
        int rgb[3] = {128, 128, 128};
        if (e.state == SKILL_LEARNABLE) rgb[0] = rgb[1] = rgb[2] = 255;
        if (e.state == SKILL_AT_MAXIMUM) {
            rgb[0] = 0;
            rgb[1] = 255;
            rgb[2] = 175;
        }
        DrawFormatStringToHandle(26, y + 2, GetColor(rgb[0], rgb[1], rgb[2]), system->font16, "%s Lv%d",
                                 catalogue.GetName(e.id), e.level);
        SetDrawBright(rgb[0], rgb[1], rgb[2]);
        // Maximum level, then cost, each drawn in the row's tint.
        system->DrawNumber(CSkillCatalogue::GetMaxLevel(e.id), 403, y + 2, DIGITS_S, 0);
        system->DrawNumber(CSkillCatalogue::GetCost(e.id), 480, y + 2, DIGITS_S, 1);
        SetDrawBright(255, 255, 255);
        if (e.state == SKILL_AT_MAXIMUM) DrawGraph(18, y, skillPictures.master, 1);
        if (e.state == SKILL_LOCKED) DrawGraph(18, y, skillPictures.notAvailable, 1);
        if (r == learnRow) {
            unsigned int red = GetColor(255, 0, 0);
            // Two nested one-pixel outlines make a two-pixel red frame round the cursor row.
            DrawBox(18, y, 385, y + 21, red, 0);
            DrawBox(19, y + 1, 384, y + 20, red, 0);
        }
    }

    // The stamp squeezes into place over 8 frames and fades out by frame 50.
    int n = learnFlashFrames;
    if (n <= 49) {
        // cy is the row's centre, 11 below its top. The squeeze falls from 13 on frame 0 to 2.5 on
        // frame 7, then stays at 1; alpha 300 - 6n is clamped to 255 until frame 8 and reaches 6
        // on frame 49.
        int cy = 111 + 21 * learnFlashRow;
        double squeeze = n <= 7 ? 1 + 1.5 * (8 - n) : 1.0;
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, ClampBlend(300 - 6 * n));
        system->DrawSpriteScaledRotated(168, cy, squeeze, 1.0, 0.0, skillPictures.levelUp, 0);
        SetDrawBlendMode(DX_BLENDMODE_ADD, ClampBlend(200 - 4 * n));
        system->DrawSpriteScaledRotated(168, cy, squeeze, 1.0, 0.0, skillPictures.levelUp, 0);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    }

    // The bottom panel is drawn blended, then multiplied, under the description of the skill at
    // the cursor.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(0, 492, pictures.nBase0, 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, pictures.nBase0, 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    int cursorIndex = learnScroll + learnRow;
    // An index outside the table shows id 0 instead of reading outside skillTable.
    int id = (cursorIndex >= 0 && cursorIndex < kCampSkillEntries) ? skillTable[cursorIndex].id : 0;
    DrawFormatStringToHandle(10, 498, GetColor(0, 255, 175), system->font16, "%s", catalogue.GetName(id));
    for (int line = 0; line < 4; ++line)
        DrawFormatStringToHandle(20, 521 + 17 * line, white, system->font16, "%s", catalogue.GetLine(line, id));
}
