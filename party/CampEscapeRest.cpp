// Camp sub-screens 4 and 7: leaving the labyrinth for the town, and turning TP into MP.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "labyrinth/CLabyrinth.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "town/CTown.h"

namespace {

// Alpha rises 40 per frame, from 0 at frame 0 to 160 at frame 4, and stays at 200 from frame 5 on.
int QuestionBoxAlpha(int t)
{
    return t <= 4 ? 40 * t : 200;
}

// Every 2 MP missing costs 1 TP, the last odd point too; a member short of TP keeps what it
// reached.
void RestMember(CRosterRecord& record)
{
    int64_t maxMp = record.stats[StatMaxMp];
    if (record.mp >= maxMp || record.tp < 1) return;
    // Rounds the missing MP up to whole TP. With max 50 and MP 37, 13 is missing and 7 TP is
    // needed. Holding 4 TP gives 45 MP and 0 TP; holding 10 TP pays 7 and 51 is clamped to 50.
    int64_t needed = (maxMp - record.mp + 1) / 2;
    int64_t paid = needed < record.tp ? needed : record.tp;
    record.tp -= paid;
    record.mp += 2 * paid;
    if (record.mp > maxMp) record.mp = maxMp;
}

}  // namespace

// The yes/no question of both screens; returns 1 on the frame "yes" is chosen.
static int AnswerQuestion(CCampMenu& menu, CGameSystem& system)
{
    // Either direction flips the cursor between yes (0) and no (1). Returning at once means a
    // decide press in the same frame is ignored.
    if (system.IsInputPressed(INPUT_RIGHT) || system.IsInputPressed(INPUT_LEFT)) {
        system.yesNoCursor = system.yesNoCursor == 0 ? 1 : 0;
        system.PlaySe(system.seSelect);
        return 0;
    }
    bool decide = system.IsInputPressed(INPUT_DECIDE) != 0;
    // Both cancel and decide on "no" return to the camp top with the cancel sound.
    if (system.IsInputPressed(INPUT_CANCEL) || (decide && system.yesNoCursor == 1)) {
        menu.screen = CAMP_TOP;
        system.sceneTimer = 0;
        system.PlaySe(system.seCancel);
        return 0;
    }
    if (decide) {
        // "No" is highlighted again for the next question of the game.
        system.sceneTimer = 0;
        system.yesNoCursor = 1;
        return 1;
    }
    return 0;
}

// A refusal waits 10 frames before a decide or cancel takes the player back.
static bool LeaveRefusal(CGameSystem& system)
{
    if (system.sceneTimer < 10) return false;
    if (!system.IsInputPressed(INPUT_DECIDE) && !system.IsInputPressed(INPUT_CANCEL)) return false;
    system.sceneTimer = 0;
    return true;
}

// State 0 asks the question, state 1 fades out and returns to town, and states 100 and 101 only
// show a refusal until LeaveRefusal lets the player go.
void CCampMenu::UpdateEscape()
{
    int& t = system->sceneTimer;
    switch (escapeState) {
    case 0:
        if (AnswerQuestion(*this, *system) != 0) escapeState = 1;
        break;
    case 1: {
        // Waits 60 frames while DrawEscape covers the screen with black, raising the alpha by 5
        // per frame.
        if (t < 60) break;
        // Expedition records are kept and the entry formation restored before the scene switches
        // to town.
        roster->KeepBestExpeditionRecords(*labyrinth);
        roster->RestoreEntryFormation();
        system->sceneState = SCENE_TOWN;
        // The automap of the current floor is written only outside endless mode.
        if (labyrinth->EndlessMode == 0) labyrinth->WriteAutomap(labyrinth->Floor);
        t = 0;
        screen = CAMP_TOP;
        topState = TOP_FADING_IN;
        topCursor = 0;
        escapeState = 0;
        labyrinth->TallyBattlesWon = 0;
        labyrinth->TallyEscapes = 0;
        town->squareCursor = 0;
        break;
    }
    case 100:
    case 101:
        if (LeaveRefusal(*system)) {
            escapeState = 0;
            screen = CAMP_TOP;
        }
        break;
    default: break;
    }
}

// State 1 lasts 60 frames. MP is restored once, at frame 30, the frame where the white flash in
// DrawRest switches from rising to falling.
void CCampMenu::UpdateRest()
{
    int& t = system->sceneTimer;
    switch (restState) {
    case 0:
        if (AnswerQuestion(*this, *system) != 0) restState = 1;
        break;
    case 1:
        if (t == 30) {
            for (int slot = 0; slot < kFormationSlots; ++slot) {
                int c = CharacterInSlot(slot);
                // Empty slots (character 0) and slots without a record are skipped.
                CRosterRecord* record = c != 0 ? roster->GetRecord(c) : nullptr;
                if (record != nullptr) RestMember(*record);
            }
        }
        if (t >= 60) {
            screen = CAMP_TOP;
            restState = 0;
            t = 0;
        }
        break;
    case 100:
        if (LeaveRefusal(*system)) {
            restState = 0;
            screen = CAMP_TOP;
        }
        break;
    default: break;
    }
}

void CCampMenu::DrawEscape()
{
    int t = system->sceneTimer;
    DrawTopMenuBehind(CampTopHelp(topCursor));
    switch (escapeState) {
    case 0:
        DrawQuestion("ダンジョン探索を中止し、Velmoraに帰還します。", "よろしいですか？", QuestionBoxAlpha(t));
        break;
    case 1:
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, ClampBlend(5 * t));
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        break;
    case 100: DrawRefusal("Velmoraでダンジョン脱出を行うことは出来ません！"); break;
    case 101: DrawRefusal("準備構造でダンジョン脱出を行うことは出来ません！"); break;
    default: break;
    }
}

void CCampMenu::DrawRest()
{
    int t = system->sceneTimer;
    DrawTopMenuBehind(CampTopHelp(topCursor));
    switch (restState) {
    case 0:
        DrawQuestion("ＭＰが減っているキャラのＴＰを消費し、ＭＰ回復を行います。", "よろしいですか？",
                     QuestionBoxAlpha(t));
        break;
    case 1:
        // The white flash rises by 9 per frame to 261 at frame 29. At frame 30 it drops to 120,
        // then falls by 4 per frame to 0 at frame 60.
        SetDrawBlendMode(DX_BLENDMODE_ADD, ClampBlend(t <= 29 ? 9 * t : 240 - 4 * t));
        DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        break;
    case 100: DrawRefusal("Velmoraで休憩を行う事は出来ません！"); break;
    default: break;
    }
}
