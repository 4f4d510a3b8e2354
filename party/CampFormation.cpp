// Camp sub-screen 5: exchanging the contents of two formation slots.
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "town/CTown.h"

namespace {

// The panel's row height without the lift of the reserve rows.
int UnliftedPanelY(int slot)
{
    // Slots 0–3 sit at y 494, slots 4–7 at 384 and slots 8–11 at 274.
    return 494 - 110 * (slot / 4);
}

}  // namespace

// State 0 picks the first slot and state 1 picks the second. State 2 runs a 20-frame swap
// animation; the formation words are exchanged at frame 10.
void CCampMenu::UpdateFormation()
{
    int& t = system->sceneTimer;
    switch (formationState) {
    case 0: {
        formationFrames += 1;
        int direction = PressedDirection();
        if (direction != 0) {
            formationFirst = MoveFormationCursor(formationFirst, direction);
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            // Only the first pick must hold a character; the second may be empty, so a character
            // can be moved into a free slot.
            if (CharacterInSlot(formationFirst) == 0) {
                PlayError();
            } else {
                t = 0;
                formationState = 1;
                formationFrames = 0;
                // The second cursor starts on the first pick, and deciding without moving gives
                // the error sound.
                formationSecond = formationFirst;
                PlayDecide();
            }
        } else if (Pressed(INPUT_CANCEL)) {
            // Swaps may empty the front row, but the screen is not left until someone stands there.
            bool frontRowHeld = false;
            // Any character in the front row slots is enough to leave.
            for (int slot = 0; slot < kFrontRowSlots; ++slot)
                if (CharacterInSlot(slot) != 0) frontRowHeld = true;
            if (frontRowHeld) {
                t = 0;
                screen = CAMP_TOP;
                formationFirst = 0;
                formationFrames = 0;
                PlayCancel();
            } else {
                PlayError();
            }
        }
        break;
    }
    case 1: {
        formationFrames += 1;
        int direction = PressedDirection();
        if (direction != 0) {
            formationSecond = MoveFormationCursor(formationSecond, direction);
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            if (formationSecond == formationFirst) {
                PlayError();
            } else {
                t = 0;
                formationState = 2;
                PlayDecide();
            }
        } else if (Pressed(INPUT_CANCEL)) {
            t = 0;
            formationState = 0;
            PlayCancel();
        }
        break;
    }
    case 2:
        if (t == 10) {
            // The formation is a run of int32 words indexed by slot. They are swapped at frame 10,
            // when DrawFormation has both panels furthest out.
            int32_t* formation = &roster->words[Word::PartyFormation];
            int32_t first = formation[formationFirst];
            formation[formationFirst] = formation[formationSecond];
            formation[formationSecond] = first;
        }
        if (t == 20) {
            // The first cursor follows the first-picked character to its new slot.
            t = 0;
            formationState = 0;
            formationFirst = formationSecond;
        }
        break;
    default: break;
    }
}

// State 0 shows the bar with the first cursor. State 1 adds a highlight on the second slot and the
// two cursor circles. State 2 redraws every panel except the two being swapped, slides those two,
// and keeps the circles.
void CCampMenu::DrawFormation()
{
    int t = system->sceneTimer;
    DrawBackdrop();
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    DrawHeader(1);
    DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), system->font16, "%s",
                             formationState == 0 ? "隊列変更を行う一人目のキャラを選択"
                                                 : "隊列変更を行う二人目のキャラを選択");
    if (formationState == 0) {
        DrawFormationBar(*roster, 150, 255, 200);
        DrawMemberCursor(formationFirst, formationFrames);
        return;
    }
    if (formationState == 1) {
        DrawFormationBar(*roster, 150, 255, 200);
        DrawMemberHighlight(formationSecond);
    } else {
        DrawPartyBarBackground(*roster);
        for (int i = 0; i < kFormationSlots; ++i) {
            // The two swapping panels are skipped here and drawn below at their shifted positions.
            if (i == formationFirst || i == formationSecond) continue;
            DrawMemberPanel(*roster, FormationPanelX(i), FormationPanelY(i), CharacterInSlot(i), 150, 255, 200);
        }
        // Out by 900 pixels to both sides, exchanged at frame 10, back in by frame 20.
        int shift = t <= 10 ? 90 * t : 1800 - 90 * t;
        // At frame 5 the shift is 450, at 10 it is 900, at 15 it is back to 450 and at 20 it is 0.
        DrawMemberPanel(*roster, FormationPanelX(formationFirst) + shift, FormationPanelY(formationFirst),
                        CharacterInSlot(formationFirst), 150, 255, 200);
        DrawMemberPanel(*roster, FormationPanelX(formationSecond) - shift, FormationPanelY(formationSecond),
                        CharacterInSlot(formationSecond), 150, 255, 200);
    }

    // A running frame count used as degrees: the first circle turns one degree per frame, and the
    // second pair turns two degrees per frame.
    int a = 60 * system->playTime + system->playFrame;
    int f = formationFrames;
    SetDrawBright(0, 255, 255);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    // The cyan circle marks the first pick at its unlifted row height.
    DrawRotaGraph(FormationPanelX(formationFirst) + 94, UnliftedPanelY(formationFirst) + 52, 0.5, -kDegree * a,
                  town->AcsCircleS, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    int cx = FormationPanelX(formationSecond) + 94;
    int cy = UnliftedPanelY(formationSecond) + 52;
    SetDrawBright(255, 50, 50);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    // formationFrames restarts at 0 when the second pick begins, so the red circles shrink from
    // 3.9 and 2.6 down to 0.75 and 0.5 at frame 7.
    DrawRotaGraph(cx, cy, f < 7 ? 0.75 + 0.45 * (7 - f) : 0.75, -2 * kDegree * a, town->AcsCircleS, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawRotaGraph(cx, cy, f < 7 ? 0.5 + 0.3 * (7 - f) : 0.5, 2 * kDegree * a, town->AcsCircleS, 1, 0);
    // Restores full brightness so later draws are not tinted red.
    SetDrawBright(255, 255, 255);
}
