// Camp sub-screen 2: choosing a member, an equipment slot and an item from a paged list,
// with a preview of the change on the roster's scratch record.
#include <initializer_list>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CCampMenu.h"
#include "party/CPartyRoster.h"
#include "party/CampShared.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// A flag counts as done only once its value reaches 2; with no event manager every flag counts as
// not done, so EquipLastPage falls back to its smallest limits (1 and 14).
bool FlagDone(const CGameSystem& system, int flag)
{
    return system.events != nullptr && system.events->eventFlags[flag] >= 2;
}

// Each page holds 20 ids in 10 rows of two columns, numbered 1 and 2: page 10, row 3, column 2
// gives 200 + 6 + 2 = 208. Row -1, the take-off bar, yields an id from the row above, so every
// caller tests the row before using the id.
int ItemUnderCursor(int page, int row, int column)
{
    return 20 * page + 2 * row + column;
}

}  // namespace

// Highest page the list cursor may reach. The main list ends at page 1, or at 2 after flag 5000.
// The sub list ends at 14, at 15 after flag 2014, and at 21 after flag 5000, which is checked
// first and so outranks 2014.
int CCampMenu::EquipLastPage() const
{
    if (equipState == EQUIP_LIST_MAIN) return FlagDone(*system, 5000) ? 2 : 1;
    if (FlagDone(*system, 5000)) return 21;
    return FlagDone(*system, 2014) ? 15 : 14;
}

// Runs when a list opens and after every cursor move in it. Copying the member's real record into
// the scratch record each time stops earlier previews from piling up.
void CCampMenu::PreviewEquipment()
{
    int c = CharacterInSlot(equipMember);
    roster->CopyRecord(kScratchRecord, c);
    CRosterRecord& scratch = *roster->GetRecord(kScratchRecord);
    // The slot is cleared before the check, so the take-off bar and items never held preview an
    // empty slot.
    scratch.equipment[equipSlot] = 0;
    // An item held once is previewed even when none is held now.
    int id = ItemUnderCursor(equipPage, equipRow, equipColumn);
    if (equipRow >= 0 && ItemStock::IsObtained(id)) scratch.equipment[equipSlot] = id;
    // Recomputed last, so the comparison panels read stats that already include the previewed
    // change.
    roster->RecomputePreview();
}

// An empty slot, or a member slot with no record, gives the error sound and leaves the list open.
// Otherwise the item goes back to stock, subject to kTakeOffCap, and control returns to slot
// choice.
void CCampMenu::TakeOffEquipment()
{
    CRosterRecord* record = roster->GetRecord(CharacterInSlot(equipMember));
    if (record == nullptr || record->equipment[equipSlot] == 0) {
        PlayError();
        return;
    }
    equipState = EQUIP_CHOOSING_SLOT;
    // The item is given back before the slot is cleared because its id is read from the slot.
    ItemStock::Give(record->equipment[equipSlot], 1, ItemStock::kTakeOffCap);
    record->equipment[equipSlot] = 0;
    record->RecomputeStats(origin == CAMP_FROM_TOWN ? 1 : 0);
    PlayDecide();
}

// Expects the caller to have checked that the item is obtained and has a count above zero;
// UpdateEquipment does this before calling.
void CCampMenu::EquipItem(int itemId)
{
    CRosterRecord* record = roster->GetRecord(CharacterInSlot(equipMember));
    if (record == nullptr) return;
    equipState = EQUIP_CHOOSING_SLOT;
    int old = record->equipment[equipSlot];
    // Zero marks an empty slot, so only an item that was actually worn is returned before the new
    // one is taken from stock.
    if (old != 0) ItemStock::Give(old, 1, ItemStock::kTakeOffCap);
    record->equipment[equipSlot] = itemId;
    ItemStock::Take(itemId, 1);
    // In the labyrinth only HP is refilled; the town refills MP and TP as well.
    record->RecomputeStats(origin == CAMP_FROM_TOWN ? 1 : 0);
    PlayDecide();
}

// Handles one input per frame through member choice, slot choice and then a list: the main list
// for slot 0, the sub list for slots 1–3. Equipping or taking off returns to slot choice.
void CCampMenu::UpdateEquipment()
{
    // A reference, so every assignment below resets the shared scene timer that the draw code
    // reads.
    int& t = system->sceneTimer;
    switch (equipState) {
    case EQUIP_CHOOSING_MEMBER: {
        equipCursorFrames += 1;
        const int direction = PressedDirection();
        if (direction != 0) {
            equipMember = MoveFormationCursor(equipMember, direction);
            equipCursorFrames = 4;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            // Character 0 marks an empty formation slot, which cannot be chosen.
            if (CharacterInSlot(equipMember) == 0) {
                PlayError();
            } else {
                t = 0;
                equipState = EQUIP_CHOOSING_SLOT;
                PlayDecide();
            }
        } else if (Pressed(INPUT_CANCEL)) {
            // Cancel resets member, slot state and frame count, so the next visit starts on
            // formation slot 0.
            t = 0;
            screen = CAMP_TOP;
            equipState = EQUIP_CHOOSING_MEMBER;
            equipMember = 0;
            equipCursorFrames = 0;
            PlayCancel();
        }
        break;
    }
    case EQUIP_CHOOSING_SLOT:
        equipSlotFrames += 1;
        if (Pressed(INPUT_UP)) {
            equipSlot = equipSlot == 0 ? 3 : equipSlot - 1;
            PlaySelect();
        } else if (Pressed(INPUT_DOWN)) {
            equipSlot = equipSlot == 3 ? 0 : equipSlot + 1;
            PlaySelect();
        } else if (Pressed(INPUT_RIGHT)) {
            // Steps through member slots 0–11 with wrap-around and does not check occupancy; an
            // empty slot is refused only on decide. Resetting the frame count restarts the
            // portrait drawn from it.
            equipMember = equipMember == 11 ? 0 : equipMember + 1;
            equipSlotFrames = 0;
            PlaySelect();
        } else if (Pressed(INPUT_LEFT)) {
            equipMember = equipMember == 0 ? 11 : equipMember - 1;
            equipSlotFrames = 0;
            PlaySelect();
        } else if (Pressed(INPUT_DECIDE)) {
            if (CharacterInSlot(equipMember) == 0) {
                PlayError();
                break;
            }
            t = 0;
            equipListFrames = 0;
            // Slot 0 pages from 0 up to EquipLastPage; slots 1–3 share the sub list, which starts
            // at page 10.
            if (equipSlot == 0) {
                // The main list always opens on its take-off bar; the others where they were left.
                equipColumn = 1;
                equipRow = -1;
                equipPage = 0;
                equipState = EQUIP_LIST_MAIN;
            } else {
                equipState = EQUIP_LIST_SUB;
                // A page left in the main list's range is raised to 10. Because opening the main
                // list sets the page to 0, the sub list opened after it starts at page 10.
                if (equipPage < 10) equipPage = 10;
            }
            // Previewed at once, so the comparison panels are already correct on the list's first
            // frame.
            PreviewEquipment();
            PlayDecide();
        } else if (Pressed(INPUT_CANCEL)) {
            t = 0;
            equipState = EQUIP_CHOOSING_MEMBER;
            equipSlot = 0;
            equipSlotFrames = 0;
            PlayCancel();
        }
        break;
    case EQUIP_LIST_MAIN:
    case EQUIP_LIST_SUB: {
        equipListFrames += 1;
        // The page that wrapping returns to, and wraps from, in the current list.
        int firstPage = equipState == EQUIP_LIST_MAIN ? 0 : 10;
        bool moved = true;
        if (Pressed(INPUT_UP)) {
            // Rows cycle through -1 (the take-off bar) and 0–9: up from -1 goes to 9, and down
            // from 9 goes back to -1.
            equipRow = equipRow == -1 ? 9 : equipRow - 1;
        } else if (Pressed(INPUT_DOWN)) {
            equipRow = equipRow == 9 ? -1 : equipRow + 1;
        } else if (Pressed(INPUT_RIGHT)) {
            // Right moves from column 1 to column 2 on the same page, and from column 2 to column
            // 1 of the next page. In the sub list before any flag, page 14 column 2 goes to page
            // 10 column 1.
            if (equipColumn == 1) {
                equipColumn = 2;
            } else {
                equipColumn = 1;
                equipPage = equipPage >= EquipLastPage() ? firstPage : equipPage + 1;
            }
        } else if (Pressed(INPUT_LEFT)) {
            if (equipColumn == 2) {
                equipColumn = 1;
            } else {
                equipColumn = 2;
                // Left mirrors right. From page 10 column 1 of the sub list it goes to column 2 of
                // EquipLastPage.
                equipPage = equipPage <= firstPage ? EquipLastPage() : equipPage - 1;
            }
        } else {
            moved = false;
        }
        // A move previews the new item and ends the frame, so a decide or cancel press in the same
        // frame is not read.
        if (moved) {
            PreviewEquipment();
            PlaySelect();
            break;
        }
        int id = ItemUnderCursor(equipPage, equipRow, equipColumn);
        if (Pressed(INPUT_DECIDE)) {
            // An item that was held once is previewed but cannot be equipped while its count is
            // zero; it gives the error sound instead.
            if (equipRow == -1)
                TakeOffEquipment();
            else if (!ItemStock::IsObtained(id) || ItemStock::GetCount(id) <= 0)
                PlayError();
            else
                EquipItem(id);
        } else if (Pressed(INPUT_CANCEL)) {
            // Page, row and column are kept, so the sub list reopens where it was left; the main
            // list resets them when it reopens. Leaving the sub list plays the select sound rather
            // than the cancel sound.
            t = 0;
            bool mainList = equipState == EQUIP_LIST_MAIN;
            equipState = EQUIP_CHOOSING_SLOT;
            if (mainList)
                PlayCancel();
            else
                PlaySelect();
        }
        break;
    }
    default: break;
    }
}

void CCampMenu::DrawEquipment()
{
    DrawBackdrop();
    system->DrawSprite(0, 0, town->SideAccessory00, 1, 1);
    system->DrawSprite(0, 0, pictures.upperAccessory, 1, 1);
    int c = CharacterInSlot(equipMember);
    int s = equipSlot;
    unsigned int white = GetColor(255, 255, 255);
    unsigned int red = GetColor(255, 0, 0);
    int equipBase = PartyPicture(*roster, PIC_EQUIP_BASE);
    int statusBase = PartyPicture(*roster, PIC_STATUS_BASE);

    // Two nested one-pixel outlines. Each slot sits 22 pixels lower and 8 further right: slot 2
    // spans 74,89 to 418,110.
    auto drawSlotCursor = [&]() {
        DrawBox(58 + 8 * s, 45 + 22 * s, 402 + 8 * s, 66 + 22 * s, red, 0);
        DrawBox(59 + 8 * s, 46 + 22 * s, 401 + 8 * s, 65 + 22 * s, red, 0);
    };
    auto drawStatusBase = [&]() {
        system->DrawSpriteScaledRotated(400, 437, 1.4, 1.0, 0.0, statusBase, 0);
        system->DrawSpriteScaledRotated(400, 437, 1.4, 1.0, 0.0, statusBase, 0);
    };

    switch (equipState) {
    case EQUIP_CHOOSING_MEMBER:
        DrawHeader(1);
        DrawFormatStringToHandle(12, 12, white, system->font16, "装備変更を行うキャラの選択");
        DrawFormationBar(*roster, 150, 255, 200);
        DrawMemberCursor(equipMember, equipCursorFrames);
        break;
    case EQUIP_CHOOSING_SLOT: {
        DrawFormatStringToHandle(12, 12, white, system->font16, "装備を変更したいスロットの選択");
        system->DrawSprite(0, 40, equipBase, 1, 1);
        drawStatusBase();
        DrawCharacterPortrait(c, equipSlotFrames);
        DrawEquipmentSlots(*roster, c, 58, 45);
        DrawStatBlock(*roster, c, 30, 394, 0);
        DrawResistances(*roster, c, 408, 394, 0);
        drawSlotCursor();
        SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
        system->DrawSprite(0, 492, pictures.nBase0, 1, 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        // Character 0 has no record, so no detail text is drawn for an empty slot.
        const CRosterRecord* record = c == 0 ? nullptr : roster->GetRecord(c);
        if (record != nullptr) DrawDetailTexts(record->equipment[s]);
        DrawRightPanel(equipMember);
        break;
    }
    case EQUIP_LIST_MAIN:
    case EQUIP_LIST_SUB: {
        DrawFormatStringToHandle(12, 12, white, system->font16, "装備を変更したいスロットの選択");
        system->DrawSprite(0, 40, equipBase, 1, 1);
        const CRosterRecord* record = c == 0 ? nullptr : roster->GetRecord(c);
        if (record != nullptr) system->DrawSprite(0, 0, record->portraitL, 1, 1);
        DrawEquipmentSlots(*roster, c, 58, 45);
        drawSlotCursor();
        DrawRightPanel(equipMember);

        // Darkens everything drawn so far; the status panels, the icon and the list drawn after it
        // stay bright.
        SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
        DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

        drawStatusBase();
        // Sets the scratch record, which holds the previewed equipment, against the member's real
        // record.
        DrawStatComparison(*roster, kScratchRecord, c, 30, 394, 0);
        DrawResistComparison(*roster, kScratchRecord, c, 408, 394, 0);

        // The category icon spins and grows into place as the list opens.
        int f = equipListFrames;
        int icon = skillPictures.categoryIcons[equipState == EQUIP_LIST_MAIN ? 0 : 1];
        // From frame 0 to frame 6 the scale rises from 0.76 to 1.0 and the angle from -72 to 0
        // times kDegree, so frame 7 continues smoothly into the still icon.
        if (f <= 6)
            DrawRotaGraph(540, 78, 0.76 + 0.04 * f, (12 * f - 72) * kDegree, icon, 1, 0);
        else
            DrawRotaGraph(540, 78, 1.0, 0.0, icon, 1, 0);

        int id = ItemUnderCursor(equipPage, equipRow, equipColumn);
        // The details follow IsObtained, not the count, so items held once still show their texts.
        bool showTexts = equipRow != -1 && ItemStock::IsObtained(id);
        DrawDetailBox(showTexts ? id : -1);
        DrawItemPage(*roster, equipPage, 56, 164);

        system->DrawSprite(56, 143, PartyPicture(*roster, PIC_REMOVE_EQUIP_BAR), 1, 1);
        DrawFormatStringToHandle(326, 145, GetColor(255, 100, 100), system->font16, "- 装 備 を 外 す -");

        // Column 1 spans x 56 to 400 and column 2 spans 400 to 744. Rows start at y 164 and are 21
        // pixels tall, so row 9 starts at 353; the take-off bar sits at 143.
        int left = 344 * equipColumn - 288;
        int right = 344 * equipColumn + 56;
        int top = equipRow == -1 ? 143 : 164 + 21 * equipRow;
        DrawBox(left, top, right, top + 21, red, 0);
        DrawBox(left + 1, top + 1, right - 1, top + 20, red, 0);
        break;
    }
    default: break;
    }
}
