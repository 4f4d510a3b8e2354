// The save house: saving into and loading from the five slots with their summaries shown, and
// the menu that leads to the two exchanges once the story has opened them.
#include <cstdio>

#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "party/CPartyRoster.h"
#include "party/PartyDrawing.h"
#include "town/CTown.h"

namespace {

// One degree in radians.
constexpr double kDegree = 0.01745329;
// Just under pi / 2 radians, used to turn the slot pictures on their side.
constexpr double kQuarterTurn = 1.5707961;
// Slots are numbered 1..5, so SlotUsedFlags and the picture indexes start at 1.
constexpr int kSlots = 5;

// Row ids index kMenuEntries, while SaveMenuCursor counts the visible rows that MenuRows produces.
enum SaveMenuRow : int { ROW_SAVE, ROW_LOAD, ROW_JEWEL, ROW_AWAKENING, ROW_BACK };

struct SaveMenuEntry {
    const char* label;
    const char* help;
};

// By SaveMenuRow.
constexpr SaveMenuEntry kMenuEntries[5] = {
    {"データセーブ", "ゲームデータをセーブする"},
    {"データロード", "ゲームデータをロードする"},
    {"無限の宝石交換", "持っている無限の宝石とレアアイテムを交換する"},
    {"覚醒アイテム交換", "持っている大覚醒の宝石と覚醒アイテムを交換する"},
    {"戻る", "Velmoraに戻る"},
};

// The result of a save that did not go through (a missing or read-only slot folder, a full
// disk): the slot keeps what it had.
constexpr const char* kSaveFailedLines[2] = {"セーブに失敗しました！", "セーブデータの保存先を確認してください。"};

// The rows the menu shows, from row 0; the exchanges appear as the story opens them.
int MenuRows(const CEventManager& events, int (&rows)[5])
{
    // The awakening exchange also needs the jewel exchange open: flag 62 at 2 with flag 67 at any
    // other value gives save, load, jewel and back, a count of 4.
    const bool jewels = events.eventFlags[62] == 2;
    const bool awakening = jewels && events.eventFlags[67] == 2;
    int n = 0;
    rows[n++] = ROW_SAVE;
    rows[n++] = ROW_LOAD;
    if (jewels) rows[n++] = ROW_JEWEL;
    if (awakening) rows[n++] = ROW_AWAKENING;
    rows[n++] = ROW_BACK;
    return n;
}

// Clamps a blend strength into 0..255.
int Strength(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

void Blend(int mode, int strength)
{
    SetDrawBlendMode(mode, Strength(strength));
}

void NoBlend()
{
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

void FullScreenBox(int alpha)
{
    Blend(DX_BLENDMODE_ALPHA, alpha);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    NoBlend();
}

// The guide slides in as a shadow and then as herself.
void DrawGuidePortraitPair(CTown& town)
{
    // The shadow slides to x = 12 and the portrait to x = 0, both arriving at frame 30, while both
    // fade in at 8 per frame, at full strength from frame 32.
    CGameSystem& s = *town.system;
    const int c = town.frameCounter;
    Blend(DX_BLENDMODE_ALPHA, 8 * c);
    SetDrawBright(0, 0, 0);
    DrawGraph(s.Min(12, 3 * c - 78), 6, town.GuidePortrait, 1);
    SetDrawBright(255, 255, 255);
    DrawGraph(s.Min(0, 2 * c - 60), 0, town.GuidePortrait, 1);
    NoBlend();
}

}  // namespace

// ---- Logic

void CTown::UpdateSaveHouse()
{
    // States: 0 fades in, 1 is the menu, 2 fades out and leaves, 10..12 list, confirm and report a
    // save, 20..22 list, confirm and perform a load, and 30..49 go to the exchanges.
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    if (SaveHouseState >= 30 && SaveHouseState <= 49) {
        UpdateExchange();
        return;
    }
    switch (SaveHouseState) {
    case 0:
        if (t == 20) {
            s.sceneTimer = 0;
            SaveHouseState = 1;
        }
        break;
    case 1: {
        int rows[5];
        const int count = MenuRows(*events, rows);
        // The row count can change with the story flags, so a cursor past the current count is
        // reset to row 0.
        if (SaveMenuCursor < 0 || SaveMenuCursor >= count) SaveMenuCursor = 0;
        // The row is read before the cursor moves, so a DECIDE acts on the row drawn this frame.
        const int row = rows[SaveMenuCursor];
        if (s.IsInputPressed(INPUT_UP)) {
            SaveMenuCursor = SaveMenuCursor == 0 ? count - 1 : SaveMenuCursor - 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DOWN)) {
            SaveMenuCursor = SaveMenuCursor == count - 1 ? 0 : SaveMenuCursor + 1;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE) && row == ROW_BACK) {
            SaveHouseState = 2;
            s.sceneTimer = 0;
            s.PlaySe(s.seCancel);
        } else if (s.IsInputPressed(INPUT_DECIDE) && (row == ROW_JEWEL || row == ROW_AWAKENING)) {
            // Each exchange builds its list on entry and starts scrolled to the top with the first
            // row selected.
            SaveHouseState = row == ROW_JEWEL ? 30 : 40;
            s.sceneTimer = 0;
            if (row == ROW_JEWEL) BuildJewelExchangeList();
            else BuildAwakeningExchangeList();
            ExchangeScroll = 0;
            ExchangeRowCursor = 0;
            s.PlaySe(s.seDecide);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            // Save opens the list as state 10 and load as state 20.
            SaveHouseState = row == ROW_SAVE ? 10 : 20;
            s.sceneTimer = 0;
            s.PlaySe(s.seDecide);
            // The slots are surveyed anew on every entry: another run may have saved meanwhile.
            for (int slot = 1; slot <= kSlots; ++slot) SlotUsedFlags[slot] = s.ReadSlotUsedFlag(slot);
            // The list opens on slot 1 with its header read for the summary.
            SaveSlot = 1;
            s.ReadSlotHeader(1);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            SaveHouseState = 2;
            s.sceneTimer = 0;
            s.PlaySe(s.seCancel);
        }
        break;
    }
    case 2:
        if (t == 30) {
            SaveHouseState = 0;
            SaveMenuCursor = 0;
            LeavePlace();
            // Leaving frees GuidePictures 0..14, as the load path also does.
            for (int n = 0; n <= 14; ++n) DeleteGraph(GuidePictures[n], 0);
        }
        break;
    case 10:
    case 20:
        // A slot outside 1..5 is reset to 1 before any input is read.
        if (SaveSlot < 1 || SaveSlot > kSlots) SaveSlot = 1;
        if (s.IsInputPressed(INPUT_RIGHT)) {
            // Slots wrap between 5 and 1, and each move rereads the summary header.
            SaveSlot = SaveSlot == kSlots ? 1 : SaveSlot + 1;
            s.ReadSlotHeader(SaveSlot);
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_LEFT)) {
            SaveSlot = SaveSlot == 1 ? kSlots : SaveSlot - 1;
            s.ReadSlotHeader(SaveSlot);
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            // A never-saved slot is passed over silently in the load list.
            if (SaveHouseState == 20 && SlotUsedFlags[SaveSlot] == 0) break;
            s.sceneTimer = 0;
            // Moves on to the question (11 or 21); the yes/no cursor starts at 1, the No choice.
            SaveHouseState += 1;
            s.yesNoCursor = 1;
            s.PlaySe(s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            s.sceneTimer = 0;
            SaveHouseState = 1;
            s.PlaySe(s.seCancel);
        }
        break;
    case 11:
    case 21:
        if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
            // LEFT and RIGHT both toggle, since there are only two choices.
            s.yesNoCursor = s.yesNoCursor == 0 ? 1 : 0;
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE) && s.yesNoCursor == 0) {
            s.PlaySe(s.seDecide);
            s.sceneTimer = 0;
            // A load only goes on to state 22, which waits before loading.
            if (SaveHouseState == 21) {
                SaveHouseState = 22;
                break;
            }
            // The save writes the slot's header with its files, so a failed save leaves the
            // slot's used flag and summary as they were.
            const int saved = s.SaveGame(SaveSlot) == 1;
            // Only a SaveGame result of 1 counts as saved; any other result sets the failure
            // message.
            SaveFailed = saved ? 0 : 1;
            if (saved) SlotUsedFlags[SaveSlot] = 1;
            // The header is reread so the summary shows the slot after the attempt.
            s.ReadSlotHeader(SaveSlot);
            SaveHouseState = 12;
        } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
            // 100 puts the list's fade-ins at their end, so it does not fade in again.
            s.sceneTimer = 100;
            // Steps back from 11 or 21 to the list of the same kind.
            SaveHouseState -= 1;
            s.PlaySe(s.seCancel);
        }
        break;
    case 12:
        if (s.IsInputPressed(INPUT_DECIDE) || s.IsInputPressed(INPUT_CANCEL)) {
            // Dismissing the result returns to the save list with its fades settled and clears the
            // failure flag.
            s.sceneTimer = 100;
            SaveHouseState = 10;
            SaveFailed = 0;
        }
        break;
    case 22:
        // The black drawn at 5 * t is full by t = 51, so the load starts behind a covered screen.
        if (t < 60) break;
        // A LoadGame result of 0 counts as failure; any other result goes on.
        if (s.LoadGame(SaveSlot) == 0) {
            // A damaged slot leaves the game as it was: say so and stay on the list.
            s.PlaySe(s.seError);
            s.sceneTimer = 100;
            SaveHouseState = 20;
            break;
        }
        // After a load the square cursor is reset and the place is left with the guide pictures
        // freed.
        squareCursor = 0;
        SaveHouseState = 0;
        SaveMenuCursor = 0;
        LeavePlace();
        for (int n = 0; n <= 14; ++n) DeleteGraph(GuidePictures[n], 0);
        break;
    default: SaveHouseState = 0; break;
    }
}

// ---- Drawing

void CTown::DrawSaveHouseScreen(int withFirstPortrait)
{
    // The menu screen: backdrop, panorama, the guide pair beneath the menu when the flag is set,
    // the visible rows, the orange accessories, the guide pair again on top, and the front row
    // bar.
    CGameSystem& s = *system;
    const int c = frameCounter;
    const unsigned white = GetColor(255, 255, 255);

    FacilityBackdrop();
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 65, CursorBack, 1);
    NoBlend();
    s.DrawSprite(382, 63, CirclePanorama[7], 1, 1);
    if (withFirstPortrait) DrawGuidePortraitPair(*this);
    Blend(DX_BLENDMODE_ALPHA, 8 * c);
    s.DrawSprite(s.Max(0, 60 - 2 * c), 0, LocationName, 1, 1);
    NoBlend();

    int rows[5];
    const int count = MenuRows(*events, rows);
    for (int i = 0; i < count; ++i) {
        // The selected row is shifted and brightened as in the other facility menus, rows 22
        // pixels apart.
        const int x = i == SaveMenuCursor ? -40 : -64;
        const int y = 70 + 22 * i;
        DrawGraph(x, y, s.choiceBarL[7], 1);
        if (i == SaveMenuCursor) {
            SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
            DrawGraph(x, y, s.choiceBarL[7], 1);
            NoBlend();
        }
        // Labels are looked up by row id, not by the visible position.
        DrawFormatStringToHandle(x + 120, y + 2, white, s.font16, "%s", kMenuEntries[rows[i]].label);
    }

    // Orange tint for the accessories, reset before the portraits.
    SetDrawBright(255, 125, 0);
    s.DrawSprite(0, 0, GradeAccessory, 1, 1);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    s.DrawSprite(0, 0, SideAccessory00, 1, 1);
    NoBlend();
    SetDrawBright(255, 255, 255);
    DrawGuidePortraitPair(*this);
    DrawFrontRowBar(*roster, 255, 125, 0);
}

namespace {

// The slot columns and the summary of the highlighted slot; t drives the fade-ins, and a t of
// 100 or more draws them at their end strengths.
void DrawSlotScreen(CTown& town, int t)
{
    CGameSystem& s = *town.system;
    const int* pictures = town.GuidePictures;
    const double a = town.RingAngle();

    // The dimming and the rings rise at 20 per frame up to 200, reached at t = 10.
    FullScreenBox(s.Min(20 * t, 200));
    SetDrawBright(255, 128, 0);
    Blend(DX_BLENDMODE_ADD, s.Min(20 * t, 200));
    // Two rings turn in opposite directions by the same RingAngle.
    s.DrawSpriteRotated(600, 400, 1.8, -a, town.AcsCircleL, 1, 0, 1);
    s.DrawSpriteRotated(680, 460, 1.2, a, town.AcsCircleL, 1, 0, 1);
    NoBlend();
    SetDrawBright(255, 255, 255);

    for (int i = 1; i <= kSlots; ++i) {
        // Columns are 64 pixels apart and 58 wide: slot 1 at x = 44 and slot 5 at x = 300.
        const int x = 64 * i - 20;
        const bool used = town.SlotUsedFlags[i] != 0;
        Blend(DX_BLENDMODE_ALPHA, 25 * t);
        if (!used) SetDrawBright(128, 128, 128);
        DrawGraph(x, 0, pictures[0], 1);
        SetDrawBright(255, 255, 255);
        // An empty slot's picture fades only up to 64, against 255 for a used one.
        Blend(DX_BLENDMODE_ALPHA, used ? s.Min(25 * t, 255) : s.Min(6 * t, 64));
        DrawRotaGraph(x + 29, 200, 0.5, kQuarterTurn, pictures[i], 1, 0);
        // The highlighted slot gets an additive orange column up to strength 160.
        if (i == town.SaveSlot) {
            Blend(DX_BLENDMODE_ADD, s.Min(20 * t, 160));
            DrawBox(x, 0, x + 58, 600, GetColor(255, 128, 0), 1);
        }
        NoBlend();
    }

    DrawGuidePortraitPair(town);

    Blend(DX_BLENDMODE_ALPHA, s.Min(15 * t, 150));
    DrawGraph(0, 240, pictures[6], 1);
    NoBlend();

    // The summary of the highlighted slot; grey when that slot holds no game.
    Blend(DX_BLENDMODE_ALPHA, 25 * t);
    // The summary greys out when the read header says the slot holds no game.
    if (town.SlotHeaderView.used == 0) SetDrawBright(128, 128, 128);
    if (town.SaveSlot >= 1 && town.SaveSlot <= kSlots) DrawGraph(470, 252, pictures[town.SaveSlot], 1);
    DrawSlotSummary(s, town.SlotHeaderView, pictures);
    SetDrawBright(255, 255, 255);
    // Picture 13 is drawn while saving (states below 20) and picture 14 while loading.
    DrawGraph(0, 0, pictures[town.SaveHouseState < 20 ? 13 : 14], 1);
    NoBlend();
}

// The question over the settled slot screen, and the save's result line.
void DrawSlotPrompt(CTown& town, int t)
{
    CGameSystem& s = *town.system;
    const int state = town.SaveHouseState;
    const unsigned white = GetColor(255, 255, 255);

    FullScreenBox(150);
    DrawGraph(0, 234, s.alert, 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    DrawGraph(0, 234, s.alert, 1);
    NoBlend();

    if (state == 11) {
        DrawFormatStringToHandle(128, 264, white, s.font16, "%d番にセーブを行います。", town.SaveSlot);
        DrawFormatStringToHandle(128, 282, white, s.font16, "%s", "よろしいですか？");
    } else if (state == 12 && town.SaveFailed) {
        DrawFormatStringToHandle(128, 264, white, s.font16, "%s", kSaveFailedLines[0]);
        DrawFormatStringToHandle(128, 282, white, s.font16, "%s", kSaveFailedLines[1]);
    } else if (state == 12) {
        DrawFormatStringToHandle(128, 264, white, s.font16, "%s", "セーブが完了しました！");
    } else {
        DrawFormatStringToHandle(128, 264, white, s.font16, "%d番のデータをロードします。", town.SaveSlot);
        DrawFormatStringToHandle(128, 282, white, s.font16, "%s", "よろしいですか？");
    }

    // The yes/no pair appears only on the two question states.
    if (state == 11 || state == 21) town.DrawYesNoChoice(1);
    // While loading, black fades over the prompt at 5 per frame.
    if (state == 22) FullScreenBox(5 * t);
}

}  // namespace

// Yes sits at x = 500 and No at x = 650, with cursor 0 on Yes; a ring spins around the chosen one
// by one degree per play frame.
void CTown::DrawYesNoChoice(int tintChosen)
{
    CGameSystem& s = *system;
    const int t = s.sceneTimer;
    const int choices[2] = {s.choiceYes, s.choiceNo};
    for (int k = 0; k < 2; ++k) {
        const bool chosen = s.yesNoCursor == k;
        double scale = chosen ? 1.0 : 0.66;
        double angle = 0.0;
        // Both pop in over the first frames.
        if (t < 7) {
            // Popping in, the chosen choice grows at 0.14 per frame and the other at 0.1, from a
            // turn of -42 degrees at t = 0; at t = 7 they jump to 1.0 and 0.66.
            scale = chosen ? 0.14 * t : 0.1 * t;
            angle = (t - 7) * 6 * kDegree;
        }
        // The choice not taken is greyed; the chosen one turns orange only when tintChosen is set.
        if (!chosen) SetDrawBright(128, 128, 128);
        else if (tintChosen) SetDrawBright(255, 128, 0);
        s.DrawSpriteScaledRotated(500 + 150 * k, 350, scale, scale, angle, choices[k], 0);
        SetDrawBright(255, 255, 255);
    }
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    s.DrawSpriteScaledRotated(500 + 150 * s.yesNoCursor, 350, 0.66, 0.66, (s.playTime * 60 + s.playFrame) * kDegree,
                              AcsCircleS, 0);
    NoBlend();
}

void CTown::DrawSaveHouse()
{
    // The exchanges draw their own screens; any state outside 0..2, 10..12 and 20..22 draws
    // nothing.
    CGameSystem& s = *system;
    const int state = SaveHouseState;
    const int t = s.sceneTimer;
    if (state >= 30 && state <= 49) {
        DrawExchange();
        return;
    }
    const bool known = (state >= 0 && state <= 2) || (state >= 10 && state <= 12) || (state >= 20 && state <= 22);
    if (!known) return;

    DrawSaveHouseScreen(state <= 2);
    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    // The help line follows the save or load row; in the menu states it follows the visible row
    // under a guarded cursor.
    const char* help = state >= 20 ? kMenuEntries[ROW_LOAD].help : kMenuEntries[ROW_SAVE].help;
    if (state <= 2) {
        int rows[5];
        const int count = MenuRows(*events, rows);
        help = kMenuEntries[rows[SaveMenuCursor >= 0 && SaveMenuCursor < count ? SaveMenuCursor : 0]].help;
    }
    DrawFormatStringToHandle(12, 12, GetColor(255, 255, 255), s.font16, "%s", help);

    // The same fades as the records house: clear at t = 20 on the way in, fully black at t = 17 on
    // the way out.
    if (state == 0) FullScreenBox(300 - 15 * t);
    if (state == 2) FullScreenBox(15 * t);
    if (state == 10 || state == 20) DrawSlotScreen(*this, t);
    // The question, result and loading states draw the slot screen settled at 100, with the prompt
    // on top.
    if (state == 11 || state == 12 || state == 21 || state == 22) {
        DrawSlotScreen(*this, 100);
        DrawSlotPrompt(*this, t);
    }
}
