// The save house's two trading counters: rare items for the jewels of item 862, and a recruited
// character's awakening item for one jewel of item 806.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "core/Saturate.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Degrees-to-radians factor (about pi / 180) for the rotating circle.
constexpr double kDegree = 0.01745329;
constexpr int kVisibleRows = 12;

// What sets the two counters apart; the rest of their screens and logic is one.
struct ExchangeCounter {
    int listState;      // the prompt is the next state
    int payItem;        // the item paid with
    int cap;            // a row's item held this many times is refused
    int pricedByRow;    // 1: the row's price is needed and paid; 0: needs two, pays one
    const char* countLabel;
    const char* help;
    int extraPicture;   // guide picture drawn over the list, 0 for none
};

// SaveHouseState 30 and 31 belong to the first counter and 40 and 41 to the second. CounterOf
// picks the counter by that range.
constexpr ExchangeCounter kCounters[2] = {
    {30, 862, 200, 1, "無限の宝石 所持数", "持っている無限の宝石とレアアイテムを交換する", 20},
    {40, 806, 50, 0, "大覚醒の宝石 所持数", "持っている大覚醒の宝石と覚醒アイテムを交換する", 0},
};

const ExchangeCounter& CounterOf(int state)
{
    // Any state from 40 up maps to the second counter. Example: 31, the first counter's prompt,
    // gives index 0, and 41 gives index 1.
    return kCounters[state >= 40 ? 1 : 0];
}

int Held(int item)
{
    // An invalid item id reads as zero held, so a bad row neither indexes out of the stock table
    // nor counts as owned.
    return ItemStock::IsValidId(item) ? ItemStock::count[item] : 0;
}

// What a row costs, and what must be held to buy it.
int PriceOf(const ExchangeCounter& k, const ExchangeEntry& row)
{
    // The second counter charges one jewel. Because NeededFor asks for two, a party holding 1 is
    // refused, while one holding 2 buys and keeps 1.
    return k.pricedByRow ? row.price : 1;
}

int NeededFor(const ExchangeCounter& k, const ExchangeEntry& row)
{
    return k.pricedByRow ? row.price : 2;
}

bool TooPoorFor(const ExchangeCounter& k, const ExchangeEntry& row)
{
    return Held(k.payItem) < NeededFor(k, row);
}

int Strength(int value)
{
    // Clamps an alpha to 0..255. At the prompt, 50 * t gives 250 at t = 5 and is capped from t = 6
    // on.
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

// The current row, or nullptr when the list holds none (nobody recruited, no goods yet).
const ExchangeEntry* CurrentRow(const CTown& town)
{
    // The list position is the scroll offset plus the cursor row. An empty list (ExchangeLast < 0)
    // or a position past the last entry or past the array gives nullptr.
    const int index = town.ExchangeScroll + town.ExchangeRowCursor;
    if (town.ExchangeLast < 0 || index < 0 || index > town.ExchangeLast || index >= kExchangeListSize) return nullptr;
    return &town.ExchangeList[index];
}

}  // namespace

void CTown::UpdateExchange()
{
    CGameSystem& s = *system;
    const ExchangeCounter& k = CounterOf(SaveHouseState);
    const ExchangeEntry* row = CurrentRow(*this);
    // The last usable index is held inside the array, so navigation never moves past
    // kExchangeListSize - 1.
    const int last = ExchangeLast < kExchangeListSize ? ExchangeLast : kExchangeListSize - 1;

    if (SaveHouseState == k.listState) {
        if (s.IsInputPressed(INPUT_UP)) {
            // With an empty list the arrows do nothing and play no sound.
            if (last < 0) return;
            // Up from the first entry wraps to the last one. With last = 20 this sets cursor 11
            // and scroll 9 (9 + 11 = 20); with last = 5 the scroll stays put and the cursor goes
            // to row 5.
            if (ExchangeScroll + ExchangeRowCursor == 0) {
                if (last <= kVisibleRows - 1) {
                    ExchangeRowCursor = last;
                } else {
                    ExchangeRowCursor = kVisibleRows - 1;
                    ExchangeScroll = last - (kVisibleRows - 1);
                }
            } else if (ExchangeRowCursor == 0) {
                ExchangeScroll -= 1;
            } else {
                ExchangeRowCursor -= 1;
            }
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DOWN)) {
            if (last < 0) return;
            // Down from the last entry wraps back to the top. From the bottom visible row it
            // scrolls instead of moving the cursor.
            if (ExchangeScroll + ExchangeRowCursor >= last) {
                ExchangeScroll = 0;
                ExchangeRowCursor = 0;
            } else if (ExchangeRowCursor == kVisibleRows - 1) {
                ExchangeScroll += 1;
            } else {
                ExchangeRowCursor += 1;
            }
            s.PlaySe(s.seSelect);
        } else if (s.IsInputPressed(INPUT_DECIDE)) {
            // A purchase is refused when there is no row, when the row's item is already held cap
            // times (200 or 50), or when too few jewels are held. In each case the state stays on
            // the list.
            if (row == nullptr || Held(row->item) >= k.cap || TooPoorFor(k, *row)) {
                s.PlaySe(s.seError);
                return;
            }
            // The prompt opens with the cursor on the non-buying choice; only cursor 0 buys.
            s.yesNoCursor = 1;
            // The restarted timer drives the prompt's grow-in and text fade in DrawExchange.
            s.sceneTimer = 0;
            SaveHouseState = k.listState + 1;
            s.PlaySe(s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL)) {
            // Back to the menu, whose cursor still stands on this counter's row.
            s.sceneTimer = 0;
            SaveHouseState = 1;
            s.PlaySe(s.seCancel);
        }
        return;
    }

    if (SaveHouseState == k.listState + 1) {
        // Toggling the choice plays no sound.
        if (s.IsInputPressed(INPUT_RIGHT) || s.IsInputPressed(INPUT_LEFT)) {
            s.yesNoCursor = s.yesNoCursor == 0 ? 1 : 0;
        } else if (s.IsInputPressed(INPUT_DECIDE) && s.yesNoCursor == 0) {
            // The row is looked up again each frame, so it is checked once more before the stock
            // is changed.
            if (row != nullptr && ItemStock::IsValidId(row->item)) {
                const int price = PriceOf(k, *row);
                ItemStock::count[row->item] += 1;
                ItemStock::obtained[row->item] = 1;
                ItemStock::count[k.payItem] -= price;
                // Only the first counter adds its price to the jewelsExchanged word.
                if (k.pricedByRow) AddSaturating(roster->words[Word::jewelsExchanged], price);
            }
            // The list returns with the cursor where it was, so the same row can be bought again
            // at once.
            SaveHouseState = k.listState;
            s.PlaySe(s.seDecide);
        } else if (s.IsInputPressed(INPUT_CANCEL) || s.IsInputPressed(INPUT_DECIDE)) {
            SaveHouseState = k.listState;
            s.PlaySe(s.seCancel);
        }
        return;
    }
    // 32..39 and 42..49 are drawn but lead nowhere: back to the menu.
    SaveHouseState = 1;
}

void CTown::DrawExchange()
{
    CGameSystem& s = *system;
    const ExchangeCounter& k = CounterOf(SaveHouseState);
    const ExchangeEntry* current = CurrentRow(*this);
    const int t = s.sceneTimer;
    const unsigned white = GetColor(255, 255, 255);
    const CItemDatabase& items = *roster->items;

    // The save house is drawn first and then darkened with a black box at alpha 210.
    DrawSaveHouseScreen(0);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 210);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);

    // The description of the current row.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    // The same panel is drawn three times, alpha, additive and multiply, to build its look.
    DrawGraph(0, 492, GuidePictures[19], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    DrawGraph(0, 492, GuidePictures[19], 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, GuidePictures[19], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // With no current row, the description panel stays empty.
    if (current != nullptr) {
        DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), s.font16, "%s", OrEmpty(items.GetName(current->item)));
        for (int line = 0; line < 4; ++line) {
            DrawFormatStringToHandle(20, 516 + 17 * line, white, s.font16, "%s", OrEmpty(items.GetLine(line, current->item)));
        }
    }

    // What the party holds to pay with.
    DrawGraph(0, 440, GuidePictures[18], 1);
    DrawFormatStringToHandle(380, 441, white, s.font32, "%s", k.countLabel);
    s.DrawNumber(Held(k.payItem), 724, 429, DIGITS_L, 1);

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(0, 130, GuidePictures[15], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    // The angle in degrees is playTime * 60 + playFrame, turned into radians by kDegree.
    DrawRotaGraph(160, 88, 1.0, (s.playTime * 60 + s.playFrame) * kDegree, AcsCircleS, 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // During the first 6 frames the picture grows and turns into place. At t = 0 it is at scale
    // 0.64 and -72 degrees, and at t = 6 it reaches 1.0 and 0 degrees, matching the still draw
    // that follows.
    if (t <= 6) DrawRotaGraph(160, 88, 0.64 + 0.06 * t, (12 * t - 72) * kDegree, GuidePictures[16], 1, 0);
    else DrawRotaGraph(160, 88, 1.0, 0.0, GuidePictures[16], 1, 0);

    for (int i = 0; i < kVisibleRows; ++i) {
        const int index = ExchangeScroll + i;
        // Drawing stops at the first index past the list, so a short list leaves the lower rows
        // blank.
        if (index < 0 || index > ExchangeLast || index >= kExchangeListSize) break;
        const ExchangeEntry& row = ExchangeList[index];
        const int y = 150 + 21 * i;
        DrawGraph(144, y, GuidePictures[17], 1);
        if (i == ExchangeRowCursor) {
            // Two nested boxes give the selected row a 2 px outline.
            DrawBox(144, y, 426, y + 21, GetColor(0, 255, 128), 0);
            DrawBox(145, y + 1, 425, y + 20, GetColor(0, 255, 128), 0);
        }
        // Rows the party cannot afford are dimmed; the brightness is reset after the row is drawn.
        if (TooPoorFor(k, row)) SetDrawBright(128, 128, 128);
        DrawFormatStringToHandle(152, y + 2, white, s.font16, "%s", OrEmpty(items.GetName(row.item)));
        DrawFormatStringToHandle(428, y + 2, white, s.font16, "%s", "×");
        s.DrawNumber(Held(row.item), 440, y + 2, DIGITS_S, 0);
        // The price column shows what is paid, so the second counter's rows read 1 even though 2
        // must be held.
        s.DrawNumber(PriceOf(k, row), 494, y + 2, DIGITS_S, 0);
        SetDrawBright(255, 255, 255);
    }
    if (k.extraPicture != 0) DrawGraph(146, 139, GuidePictures[k.extraPicture], 1);

    s.DrawSprite(0, 0, UpperAccessory, 1, 1);
    DrawFormatStringToHandle(12, 12, white, s.font16, "%s", k.help);

    // The confirmation overlay is drawn only in the prompt state.
    if (SaveHouseState != k.listState + 1) return;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The alert grows vertically by 0.2 per frame and reaches full height at t = 5.
    s.DrawSpriteScaledRotated(400, 280, 1.0, t < 5 ? 0.2 * t : 1.0, 0.0, s.alert, 0);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, Strength(50 * t));
    if (current != nullptr && k.pricedByRow) {
        DrawFormatStringToHandle(128, 244, white, s.font16, "無限の宝石%d個と引き換えに、%sを入手します。", current->price,
                                 OrEmpty(items.GetName(current->item)));
    } else if (current != nullptr) {
        DrawFormatStringToHandle(128, 244, white, s.font16, "大覚醒の宝石と引き換えに、%sを入手します。",
                                 OrEmpty(items.GetName(current->item)));
    }
    DrawFormatStringToHandle(128, 262, white, s.font16, "%s", "本当によろしいですか？");
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawYesNoChoice(0);
}
