// The party house: the formation editor over the recruited list, taking off everybody's
// equipment at once, and the three favourite formations the player can store and call back.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "party/PartyPictures.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"
#include "town/FacilityDrawing.h"

namespace {

using namespace facility;

constexpr double kDegree = 0.01745329;
// The last row, index 4, leaves the house.
constexpr int kMenuRows = 5;
// The number of rows of the recruited list drawn at once, two characters to a row.
constexpr int kListRows = 8;
// UpdateFormationList maps position p to character p + 1 and refuses a down move whose target
// would pass this position.
constexpr int kLastListPosition = 55;  // characters 1..56

// Indexed by PartyHouseCursor. DrawRemovalChoice reuses entry 1 as the heading of its choice.
constexpr const char* kMenuLabels[kMenuRows] = {
    "パーティ変更", "装備品を一括で外す", "スタメン呼び出し", "スタメン登録", "戻る",
};

// The menu shows the hint for the row under the cursor at the top of the screen.
constexpr const char* kMenuHints[kMenuRows] = {
    "パーティメンバーを変更する",
    "全てのキャラの装備品を外す",
    "お気に入りのパーティ構成を呼び出す",
    "現在のパーティをお気に入り登録する",
    "Velmoraに戻る",
};

// Indexed by PartyHouseChoice in state 20. Choice 0 passes scope 0 to RemoveEquipmentInBulk.
constexpr const char* kRemovalLabels[2] = {"全員の全装備を外す", "パーティ外のキャラの装備のみ外す"};

int Toggle(int value)
{
    // Any nonzero value gives 0, so a flip also turns a stray value back into 0.
    return value == 0 ? 1 : 0;
}

}  // namespace

void CTown::LoadPartyHousePictures()
{
    // Nine pictures go into Vil_Other; the drawing code here uses indices 0, 1, 3 and 4..6.
    LoadFacilityPictures(Vil_Other, 9, "Vil_Other");
}

// ---- Logic

void CTown::UpdatePartyHouse()
{
    CGameSystem& s = *system;
    int& state = PartyHouseState;
    // Each state change goes through go, which also zeroes the scene timer the screens animate
    // from and plays the sound.
    const auto go = [&](int next, int sound) {
        state = next;
        s.sceneTimer = 0;
        s.PlaySe(sound);
    };
    switch (state) {
    case 0: FinishFacilityFadeIn(state); break;
    case 1:
        // When the cursor helper returns true, decide and cancel are not read on this frame.
        if (MoveMenuCursor(PartyHouseCursor, kMenuRows - 1)) break;
        if (s.IsInputPressed(INPUT_CANCEL) ||
            (s.IsInputPressed(INPUT_DECIDE) && PartyHouseCursor == kMenuRows - 1)) {
            go(2, s.seCancel);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            PartyHouseChoice = 0;
            if (PartyHouseCursor >= 2) FavouritePopFrames = 0;
            // Rows 0..3 map to states 10, 20, 30 and 40. The pop counter restarts only for the
            // favourite screens, rows 2 and 3.
            go(10 * (PartyHouseCursor + 1), s.seDecide);
        }
        break;
    case 2: FinishFacilityFadeOut(state, PartyHouseCursor); break;
    case 10: UpdateFormationSlots(); break;
    case 11: UpdateFormationList(); break;
    case 20:
        if (s.IsInputPressed(INPUT_UP) || s.IsInputPressed(INPUT_DOWN)) {
            // Up and down both flip between the two removal scopes.
            PartyHouseChoice = Toggle(PartyHouseChoice);
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            // The confirmation opens on 1. Only decide with 0 carries the action out, so decide
            // pressed on the opening choice backs away.
            PartyHouseYesNo = 1;
            go(21, s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            PartyHouseChoice = 0;
            go(1, s.seCancel);
        }
        break;
    case 30:
    case 40:
        // Counts frames for the pop-in of the three favourite icons and keeps counting while the
        // choice moves.
        FavouritePopFrames += 1;
        if (s.IsInputPressed(INPUT_RIGHT)) {
            // The three favourite slots wrap, so right from 2 goes to 0.
            PartyHouseChoice = PartyHouseChoice >= 2 ? 0 : PartyHouseChoice + 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_LEFT)) {
            PartyHouseChoice = PartyHouseChoice <= 0 ? 2 : PartyHouseChoice - 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            // Only a registered favourite can be called; any may be overwritten.
            if (state == 30 && FavouriteRegistered[FavouriteIndex()] == 0) {
                s.PlaySe(s.seError);
            } else {
                PartyHouseYesNo = 1;
                // 30 goes to 31 and 40 goes to 41.
                go(state + 1, s.seDecide);
            }
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            PartyHouseChoice = 0;
            go(1, s.seCancel);
        }
        break;
    case 21:
    case 31:
    case 41:
        if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
            PartyHouseYesNo = Toggle(PartyHouseYesNo);
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE) && PartyHouseYesNo == 0) {
            if (state == 21) RemoveEquipmentInBulk(PartyHouseChoice);
            else if (state == 31) CallFavourite(FavouriteIndex());
            else RegisterFavourite(FavouriteIndex());
            // After its action, the removal returns to the menu, and each favourite confirmation
            // returns to its own chooser.
            go(state == 21 ? 1 : state - 1, s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
            // Decide on 1 backs out the same way as cancel, to 20, 30 or 40.
            go(state - 1, s.seCancel);
        }
        break;
    // An unknown state restarts the house at its arrival.
    default: state = 0; break;
    }
}

int CTown::FavouriteIndex() const
{
    // Clamps the choice to 0..2 so it can index FavouriteRegistered and FavouriteFormations; any
    // other value reads slot 0.
    return PartyHouseChoice >= 0 && PartyHouseChoice < 3 ? PartyHouseChoice : 0;
}

void CTown::UpdateFormationSlots()
{
    CGameSystem& s = *system;
    int& slot = FormationSlotCursor;
    // Counted every frame. The drawing pops the cursor while this stays below 7.
    SlotPopFrames += 1;
    // Slots run from 0 to 11, four to a row, and row 0 is the front row.
    const int row = slot / 4;
    const int column = slot % 4;
    // moved stays -1 when no direction key is down. Up from row 2 wraps to row 0 (slot 9 goes to
    // 1) and otherwise adds four; left and right wrap within the row (3 goes to 0).
    int moved = -1;
    // The front row is drawn lowest, so up climbs to the reserve rows.
    if (s.IsInputPressed(INPUT_UP)) moved = row == 2 ? slot - 8 : slot + 4;
    else if (s.IsInputPressed(INPUT_DOWN)) moved = row == 0 ? slot + 8 : slot - 4;
    else if (s.IsInputPressed(INPUT_RIGHT)) moved = column == 3 ? slot - 3 : slot + 1;
    else if (s.IsInputPressed(INPUT_LEFT)) moved = column == 0 ? slot + 3 : slot - 1;
    if (moved >= 0) {
        slot = moved;
        // Starting at 4 rather than 0 gives a short pop over frames 4, 5 and 6, with the outer
        // ring at 1.4, 1.1 and 0.8 before it settles at 0.5.
        SlotPopFrames = 4;
        s.PlaySe(s.seSelect);
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        // Decide opens the recruited list; the slot cursor is kept as the slot that
        // UpdateFormationList fills.
        s.sceneTimer = 0;
        PartyHouseState = 11;
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        // A party without anyone in the front row could not fight.
        bool frontRow = false;
        for (int i = 0; i < kFrontRowSlots; ++i) frontRow = frontRow || roster->GetFormation(i) != 0;
        if (!frontRow) {
            s.PlaySe(s.seError);
            return;
        }
        s.sceneTimer = 0;
        PartyHouseState = 1;
        // All cursors reset, so the next visit starts at slot 0 and the top of the list.
        RosterListTopRow = RosterListCursor = FormationSlotCursor = SlotPopFrames = 0;
        s.PlaySe(s.seCancel);
    } else if (s.IsInputPressed(INPUT_BUTTON4)) {
        // Button 4 empties the slot by writing 0 into the roster's formation word. An empty slot
        // makes no sound, and the front row is only checked on leaving.
        int32_t& member = roster->words[Word::PartyFormation + slot];
        if (member != 0) {
            member = 0;
            s.PlaySe(s.seDecide);
        }
    }
}

void CTown::UpdateFormationList()
{
    CGameSystem& s = *system;
    CPartyRoster& r = *roster;
    int& cursor = RosterListCursor;
    // p is the absolute list position, two to a row, so top row 3 with cursor 5 gives p 11, which
    // is character 12.
    const int p = cursor + 2 * RosterListTopRow;
    if (s.IsInputPressed(INPUT_UP)) {
        // A move goes ahead only when the target position holds an entry, and a negative
        // GetRecruitedListEntry counts as empty. On the top visible row the list scrolls instead
        // of the cursor moving.
        if (p >= 2 && GetRecruitedListEntry(r, p - 2) >= 0) {
            if (cursor / 2 > 0) cursor -= 2;
            else RosterListTopRow -= 1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_DOWN)) {
        // The cursor keeps to the first seven rows while eight are shown.
        if (p <= kLastListPosition - 2 && GetRecruitedListEntry(r, p + 2) >= 0) {
            // Cursor values 0..13 cover the first seven rows. From row 6 (cursor 12 or 13), down
            // scrolls the list by one row instead.
            if (cursor <= 11) cursor += 2;
            else RosterListTopRow += 1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
        // Left and right both jump to the other column of the same row, when that side holds an
        // entry.
        const int beside = cursor % 2 == 0 ? p + 1 : p - 1;
        if (GetRecruitedListEntry(r, beside) >= 0) {
            cursor += cursor % 2 == 0 ? 1 : -1;
            s.PlaySe(s.seSelect);
        }
    } else if (s.IsInputPressed(INPUT_DECIDE)) {
        // The list position maps to the character number one higher.
        const int c = p + 1;
        bool placed = false;
        for (int i = 0; i < kFormationSlots; ++i) placed = placed || r.GetFormation(i) == c;
        // A character already in any slot, even the cursor's own slot, is refused, as is one who
        // is not recruited.
        if (!r.IsRecruited(c) || placed || FormationSlotCursor < 0 || FormationSlotCursor >= kFormationSlots) {
            s.PlaySe(s.seError);
            return;
        }
        // The previous occupant simply leaves the formation.
        r.words[Word::PartyFormation + FormationSlotCursor] = c;
        // Both decide and cancel return to the slot screen with the slot cursor unchanged.
        s.sceneTimer = 0;
        PartyHouseState = 10;
        s.PlaySe(s.seDecide);
    } else if (s.IsInputPressed(INPUT_CANCEL)) {
        s.sceneTimer = 0;
        PartyHouseState = 10;
        s.PlaySe(s.seCancel);
    }
}

void CTown::RemoveEquipmentInBulk(int scope)
{
    CPartyRoster& r = *roster;
    // Scope 0 takes every recruited character; any other scope takes the records whose GetPlace is
    // 0.
    const auto inScope = [&](int c) { return scope == 0 ? r.IsRecruited(c) : r.GetPlace(c) == 0; };
    // The preview record 99 is never touched.
    for (int c = 0; c < kRosterSize - 1; ++c) {
        CRosterRecord* record = r.GetRecord(c);
        if (record == nullptr || !inScope(c)) continue;
        // Each nonzero slot is emptied. An id that fails IsValidId is cleared without going back
        // to the stock.
        for (int32_t& item : record->equipment) {
            if (item == 0) continue;
            // Every removed item comes back, past the shop's cap if need be.
            if (ItemStock::IsValidId(item)) {
                ItemStock::obtained[item] = 1;
                ItemStock::count[item] += 1;
            }
            item = 0;
        }
    }
    // Stats are recomputed in a second pass, once for each record in scope, after all its
    // equipment is gone.
    for (int c = 0; c < kRosterSize - 1; ++c) {
        CRosterRecord* record = r.GetRecord(c);
        if (record != nullptr && inScope(c)) record->RecomputeStats(1);
    }
}

void CTown::CallFavourite(int k)
{
    // Copies the stored slots into the live formation words exactly as they are.
    for (int i = 0; i < kFormationSlots; ++i) roster->words[Word::PartyFormation + i] = FavouriteFormations[k][i];
}

void CTown::RegisterFavourite(int k)
{
    // Reads the formation through GetFormation and marks the slot registered, which state 30
    // requires before it will call the slot.
    for (int i = 0; i < kFormationSlots; ++i) FavouriteFormations[k][i] = roster->GetFormation(i);
    FavouriteRegistered[k] = 1;
}

// ---- Drawing

void CTown::DrawPartyHouse()
{
    // The formation states and the favourite states get their own screens; the menu and the
    // removal states share the menu screen underneath.
    switch (PartyHouseState) {
    case 10:
    case 11: DrawFormationEditor(); break;
    case 30:
    case 31:
    case 40:
    case 41: DrawFavouriteScreen(); break;
    default:
        DrawPartyHouseMenu();
        if (PartyHouseState == 20 || PartyHouseState == 21) DrawRemovalChoice();
        if (PartyHouseState == 21) {
            static constexpr const char* kLines[2] = {
                "全キャラクターの全ての装備品を外します。",
                "パーティに加入していないキャラクターの全装備を外します。",
            };
            // Choice 1 picks the second line; any other value shows the first.
            DrawTownPrompt(150, kLines[PartyHouseChoice == 1 ? 1 : 0], PartyHouseYesNo, true);
            DrawPartyHouseHint("装備全解除の最終確認");
        }
        break;
    }
}

void CTown::DrawPartyHouseHint(const char* hint)
{
    system->DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, White(), system->font16, "%s", hint);
}

void CTown::DrawPartyHouseMenu()
{
    CGameSystem& s = *system;
    const int n = frameCounter;
    FacilityBackdrop(0, 1);
    SetDrawBright(180, 180, 180);
    Blend(DX_BLENDMODE_MULA, 220);
    s.DrawSpriteScaledRotated(400, 124, 1.0, 1.21, 0.0, CursorBack, 1);
    NoBlend();
    SetDrawBright(255, 255, 255);
    s.DrawSprite(382, 63, CirclePanorama[3], 1, 1);
    DrawFacilityKeeper(KeeperPortrait);
    Blend(DX_BLENDMODE_ALPHA, 8 * n);
    // The name fades in at 8 alpha a frame and slides left from x 60, reaching x 0 at frame 30;
    // Max holds it at 0 after that.
    s.DrawSprite(s.Max(0, 60 - 2 * n), 0, LocationName, 1, 1);
    NoBlend();

    for (int i = 0; i < kMenuRows; ++i) {
        // The cursor row sits 24 pixels further right and is drawn a second time with an additive
        // blend to brighten it.
        const int x = i == PartyHouseCursor ? -40 : -64;
        DrawGraph(x, 70 + 22 * i, s.choiceBarL[3], 1);
        if (i == PartyHouseCursor) {
            Blend(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, 70 + 22 * i, s.choiceBarL[3], 1);
            NoBlend();
        }
        DrawFormatStringToHandle(x + 120, 72 + 22 * i, White(), s.font16, "%s", kMenuLabels[i]);
    }
    DrawFacilitySide(true, 255, 225, 0);
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFrontRowBar(*roster, 255, 225, 0);
    // The hint index is clamped, so a stray cursor shows the first hint.
    const int row = PartyHouseCursor >= 0 && PartyHouseCursor < kMenuRows ? PartyHouseCursor : 0;
    DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", kMenuHints[row]);
    // The curtain is drawn last, over every other layer.
    DrawFacilityCurtain(PartyHouseState);
}

void CTown::DrawRemovalChoice()
{
    CGameSystem& s = *system;
    // A dark veil covers the menu, then the removal entry is redrawn lit as the heading of the
    // choice.
    Blend(DX_BLENDMODE_ALPHA, 150);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    s.DrawSpriteScaledRotated(316, 101, 0.5, 0.2, 0.0, s.triangle, 0);
    NoBlend();
    DrawGraph(-40, 92, s.choiceBarL[3], 1);
    Blend(DX_BLENDMODE_ADD, 255);
    DrawGraph(-40, 92, s.choiceBarL[3], 1);
    NoBlend();
    DrawFormatStringToHandle(80, 94, White(), s.font16, "%s", kMenuLabels[1]);
    for (int j = 0; j < 2; ++j) {
        DrawGraph(328, 92 + 22 * j, s.choiceBarL[3], 1);
        DrawFormatStringToHandle(336, 94 + 22 * j, White(), s.font16, "%s", kRemovalLabels[j]);
        // The chosen scope gets a two-pixel red outline made of two nested boxes.
        if (j == PartyHouseChoice) {
            DrawBox(328, 92 + 22 * j, 672, 113 + 22 * j, GetColor(255, 0, 0), 0);
            DrawBox(329, 93 + 22 * j, 671, 112 + 22 * j, GetColor(255, 0, 0), 0);
        }
    }
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    // In state 21, DrawPartyHouse draws the hint instead, after the prompt.
    if (PartyHouseState == 20) DrawFormatStringToHandle(12, 12, White(), s.font16, "%s", kMenuHints[1]);
}

void CTown::DrawFormationEditor()
{
    CGameSystem& s = *system;
    // choosing marks the list step. It decides which half is dimmed: the grid while choosing from
    // the list, the list while picking a slot.
    const bool choosing = PartyHouseState == 11;
    const int degrees = 60 * s.playTime + s.playFrame;
    FacilityBackdrop(0, 0);
    DrawFacilitySide(false, 255, 225, 0);

    Blend(DX_BLENDMODE_MULA, choosing ? 100 : 255);
    DrawBox(0, 60, 800, 242, GetColor(150, 120, 0), 1);
    NoBlend();
    if (choosing) Blend(DX_BLENDMODE_ALPHA, 100);
    DrawFormationGrid(*roster, 20, 180);
    NoBlend();

    // The slot cursor pops after each move, then settles.
    const int c = FormationSlotCursor;
    // Each row sits 56 pixels higher and 12 pixels further right, with row 0 lowest, so slot 5
    // (column 1, row 1) centres at 288, 150.
    const int cx = 94 + 182 * (c % 4) + 12 * (c / 4);
    const int cy = 206 - 56 * (c / 4);
    const bool popping = !choosing && SlotPopFrames < 7;
    // While popping, both rings shrink toward 0.5 and 0.33. During the list step the slot marker
    // stays at its resting size.
    const double outer = popping ? 0.5 + 0.3 * (7 - SlotPopFrames) : 0.5;
    const double inner = popping ? 0.33 + 0.2 * (7 - SlotPopFrames) : 0.33;
    SetDrawBright(255, 200, 0);
    Blend(DX_BLENDMODE_ADD, 100);
    // The two rings spin in opposite directions at twice the degree count.
    s.DrawSpriteScaledRotated(cx, cy, outer, outer, -2 * degrees * kDegree, AcsCircleS, 1);
    NoBlend();
    s.DrawSpriteScaledRotated(cx, cy, inner, inner, 2 * degrees * kDegree, AcsCircleS, 1);
    SetDrawBright(255, 255, 255);

    Blend(DX_BLENDMODE_MULA, choosing ? 255 : 100);
    DrawBox(0, 290, 800, 570, GetColor(150, 150, 0), 1);
    Blend(DX_BLENDMODE_ALPHA, choosing ? 255 : 100);
    DrawRecruitedHalfList(*roster, 20, 300, RosterListTopRow, kListRows, 1);
    NoBlend();

    // While a slot is being picked, Vil_Other 0 and 1 are laid over the list area, first
    // multiplied, then drawn plain.
    if (!choosing) {
        Blend(DX_BLENDMODE_MULA, 255);
        s.DrawSprite(0, 244, Vil_Other[0], 1, 1);
        NoBlend();
        s.DrawSprite(0, 244, Vil_Other[1], 1, 1);
    } else {
        const int k = RosterListCursor;
        const int f = s.playFrame;
        const int highlight = PartyPicture(*roster, PIC_HALF_BASE_SELECTED);
        // The highlight sits over cursor k, at column k % 2 and row k / 2, with rows 33 pixels
        // apart.
        const int x = 210 + 384 * (k % 2);
        const int y = 316 + 33 * (k / 2);
        Blend(DX_BLENDMODE_ADD, 255);
        s.DrawSpriteScaledRotated(x, y, 1.0, 1.0, 0.0, highlight, 1);
        // A second copy grows and fades as playFrame rises, which makes the highlight pulse.
        Blend(DX_BLENDMODE_ADD, 240 - 4 * f);
        s.DrawSpriteScaledRotated(x, y, 1 + 0.0014 * f, 1 + 0.01 * f, 0.0, highlight, 1);
        NoBlend();
        const int p = RosterListCursor + 2 * RosterListTopRow;
        // The position counter shows p + 1, a separator sprite placed after its digits, then the
        // recruited list's last index plus one.
        const int d = s.CountDigits(p + 1);
        s.DrawNumber(p + 1, 18, 261, DIGITS_M, 0);
        s.DrawSprite(18 + 16 * d, 272, s.numberS[11], 1, 1);
        s.DrawNumber(static_cast<int64_t>(roster->words[Word::recruitedListLast]) + 1, 26 + 16 * d, 272, DIGITS_S, 0);
    }
    DrawPartyHouseHint(choosing ? "新しくパーティに入れたいキャラを選択する" : "メンバーを変更したい隊列場所を選択する");
}

void CTown::DrawFavouriteScreen()
{
    CGameSystem& s = *system;
    // calling covers states 30 and 31; states 40 and 41 register.
    const bool calling = PartyHouseState == 30 || PartyHouseState == 31;
    const int k = FavouriteIndex();
    const int f = s.playFrame;
    const double ringAngle = (60 * s.playTime + f) * kDegree;
    FacilityBackdrop(0, 0);
    s.DrawSprite(382, 63, CirclePanorama[3], 1, 1);
    DrawFacilitySide(false, 255, 225, 0);

    Blend(DX_BLENDMODE_MULA, 255);
    DrawBox(0, 40, 800, 222, GetColor(150, 120, 0), 1);
    NoBlend();
    DrawFormationGrid(*roster, 20, 160);
    Blend(DX_BLENDMODE_MULA, 255);
    DrawBox(0, 234, 800, 250, GetColor(100, 80, 0), 1);
    NoBlend();
    s.DrawSprite(0, 224, Vil_Other[3], 1, 1);
    DrawFormatStringToHandle(640, 234, White(), s.font16, "%s", "現在のパーティ構成");

    Blend(DX_BLENDMODE_MULA, 255);
    DrawBox(0, 410, 800, 592, GetColor(150, 120, 0), 1);
    NoBlend();
    // The lower half shows the formation stored in favourite slot k.
    DrawFormationSlots(20, 530, k, FavouriteRegistered[k]);
    Blend(DX_BLENDMODE_MULA, 255);
    DrawBox(0, 381, 800, 397, GetColor(100, 80, 0), 1);
    NoBlend();
    s.DrawSprite(0, 398, Vil_Other[3], 1, 1);
    DrawFormatStringToHandle(560, 381, White(), s.font16, "%d番に登録されたパーティ構成", k + 1);

    // The arrows point from the stored formation to the current one when calling, and back.
    for (int i = 0; i < 3; ++i) {
        if (calling) s.DrawSpriteRotated(600, 290 + 30 * i - f / 6, 1.5, 4.7123883, s.triangle, 1, 0, 1);
        else s.DrawSpriteRotated(600, 280 + 30 * i + f / 6, 1.5, 1.5707961, s.triangle, 1, 0, 1);
    }
    // The icons pop in over frames 0..6 after entry. The chosen icon grows 0.167 a frame to about
    // 1.0, the others grow 0.1 a frame and then rest at 0.66, and all of them turn from -84
    // degrees toward 0.
    const int pop = FavouritePopFrames;
    const bool popping = pop <= 6;
    const double angle = popping ? (12 * pop - 84) * kDegree : 0.0;
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == k;
        const double scale = chosen ? (popping ? 0.167 * pop : 1.0) : (popping ? 0.1 * pop : 0.66);
        // Unchosen icons are drawn dimmed, and the brightness is restored before the next draw.
        if (!chosen) SetDrawBright(128, 128, 128);
        s.DrawSpriteScaledRotated(80 + 116 * i, 348, scale, scale, angle, Vil_Other[4 + i], 1);
        SetDrawBright(255, 255, 255);
        if (chosen) {
            Blend(DX_BLENDMODE_ADD, 255);
            s.DrawSpriteScaledRotated(80 + 116 * i, 348, 0.66, 0.66, ringAngle, AcsCircleS, 1);
            NoBlend();
        }
    }

    // The prompt text is formatted here; snprintf cuts it to fit the 160-byte buffer.
    char line[160];
    switch (PartyHouseState) {
    case 30: DrawPartyHouseHint("呼び出すパーティ構成を選択する"); break;
    case 40: DrawPartyHouseHint("現在のパーティ構成を何番に登録するか選択する"); break;
    case 31:
        snprintf(line, sizeof line, "現在のパーティを解散し、%d番に登録されているパーティを呼び出します。", k + 1);
        DrawTownPrompt(200, line, PartyHouseYesNo, false);
        DrawPartyHouseHint("パーティ呼び出しの確認");
        break;
    // The default case is state 41, and its text depends on whether slot k already holds a
    // formation.
    default:
        if (FavouriteRegistered[k] != 0)
            snprintf(line, sizeof line, "%d番に登録してあるパーティ構成を、現在のパーティ構成で上書きします。", k + 1);
        else snprintf(line, sizeof line, "現在のパーティ構成を%d番に登録します。", k + 1);
        DrawTownPrompt(200, line, PartyHouseYesNo, false);
        DrawPartyHouseHint("パーティ登録の確認");
        break;
    }
}
