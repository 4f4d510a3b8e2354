// The rest floor's exchange counter: a list of 24 offers bought with remnants, one unit per Yes.
// The counter stays on its cell and serves again on the next visit.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/EventTexts.h"
#include "events/system/SystemEvents.h"
#include "labyrinth/CLabyrinth.h"
#include "tables/CItemDatabase.h"
#include "town/CTown.h"

namespace {

// Each entry pairs an image id with a file; the ids are the Picture values below, which index
// Images.
constexpr EventPicture kPictures[] = {
    {1, "img3/Event/EventGraph17.png"}, {2, "img3/Event/EventGraph18.png"}, {3, "img3/Event/EventGraph19.png"},
    {4, "img1/Town/AcsCircleS.png"},    {5, "img3/Event/EventGraph20.png"}, {6, "img3/Event/EventGraph21.png"},
    {7, "img3/Event/EventGraph22.png"}};
// The labyrinth view stays visible under the greeting: no dim of its own.
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 7, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

enum Picture : int { kEmblem = 1, kRow = 2, kPanel = 3, kRing = 4, kStrip = 5, kFrame = 6, kTokenPanel = 7 };

// Each offer is an item id and its price in remnants (CorridorTokens); this order is the order of
// the list on screen.
constexpr ExchangeOffer kOffers[] = {
    {862, 200},   {597, 320},   {598, 800},   {599, 2000},  {600, 4000},  {581, 2400},
    {582, 2400},  {869, 720},   {870, 720},   {871, 720},   {872, 720},   {873, 720},
    {874, 720},   {386, 880},   {392, 960},   {399, 1440},  {400, 1600},  {314, 5600},
    {319, 14400}, {320, 6000},  {425, 12800}, {427, 12800}, {426, 32000}, {58, 32000},
};
// 24 offers, so the last index OpenList stores is 23.
constexpr int kOfferCount = sizeof kOffers / sizeof kOffers[0];

// Height of the scrolling window: the cursor runs 0 to 11 and the scroll moves the window over the
// list.
constexpr int kVisibleRows = 12;
// A Yes is refused once the party already holds this many of the item.
constexpr int kHeldCap = 200;
// Degrees to radians; every angle below is written in degrees and multiplied by this.
constexpr double kDegree = 0.01745329;

unsigned White()
{
    return GetColor(255, 255, 255);
}

const char* OrEmpty(const char* text)
{
    return text != nullptr ? text : "";
}

}  // namespace

CEvent27::CEvent27(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 1, 65);
}

// The list index is scroll plus cursor; an index outside ExchangeList falls back to row 0 rather
// than reading past it.
const ExchangeOffer& CEvent27::Current() const
{
    int index = Work[kScroll] + Work[kCursor];
    if (index < 0 || index >= kExchangeOffers) index = 0;
    return Labyrinth->ExchangeList[index];
}

// Clears the whole ExchangeList before copying, so rows past the 24 offers read as item 0, price
// 0, and the cursor starts on the first row.
void CEvent27::OpenList()
{
    CLabyrinth& lab = *Labyrinth;
    for (ExchangeOffer& row : lab.ExchangeList) row = ExchangeOffer{0, 0};
    for (int i = 0; i < kOfferCount; ++i) lab.ExchangeList[i] = kOffers[i];
    Work[kLast] = kOfferCount - 1;
    Work[kScroll] = 0;
    Work[kCursor] = 0;
}

int CEvent27::Update()
{
    BeginFrame(kLayout);
    CGameSystem& sys = *System;
    CLabyrinth& lab = *Labyrinth;
    // Drawing comes before input, so the list stays visible under the purchase prompt in phase
    // 110.
    if (Phase == 100 || Phase == 110) DrawList();
    if (Phase == 110) DrawPurchasePrompt();

    int& cursor = Work[kCursor];
    int& scroll = Work[kScroll];
    const int last = Work[kLast];
    switch (Phase) {
    case 0: WaitFrames(20); return 0;
    case 10:
        if (Frame == 1) SetLine(GetEventText(TEXT_COUNTER_GREETING), -1);
        // The list is filled on the frame the greeting is confirmed, before phase 100 first draws
        // it.
        if (AdvanceOnConfirm(8, 100)) OpenList();
        return 0;
    case 100:
        if (sys.IsInputPressed(INPUT_UP)) {
            // Up on the first row wraps to the last: with last 23 the cursor goes to row 11 and
            // the scroll to 12, and 12 + 11 = 23; a list of 12 or fewer rows keeps the scroll at
            // 0.
            if (cursor + scroll == 0) {
                cursor = last <= kVisibleRows - 1 ? last : kVisibleRows - 1;
                scroll = last <= kVisibleRows - 1 ? 0 : last - (kVisibleRows - 1);
            } else if (cursor == 0) {
                scroll -= 1;
            } else {
                cursor -= 1;
            }
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsInputPressed(INPUT_DOWN)) {
            // Down on the last offer wraps to the first.
            if (cursor + scroll >= last) {
                cursor = 0;
                scroll = 0;
            } else if (cursor == kVisibleRows - 1) {
                scroll += 1;
            } else {
                cursor += 1;
            }
            sys.PlaySe(sys.seSelect);
        } else if (sys.IsInputPressed(INPUT_DECIDE)) {
            const ExchangeOffer& offer = Current();
            // An item at the cap, or an offer that costs more than the remnants held, gives the
            // error sound and keeps the list open.
            if (ItemStock::GetCount(offer.item) >= kHeldCap || lab.CorridorTokens < offer.price) {
                sys.PlaySe(sys.seError);
                return 0;
            }
            // The prompt opens with No chosen; resetting sceneTimer restarts the prompt's pop-in
            // animation.
            sys.yesNoCursor = 1;
            sys.sceneTimer = 0;
            Phase = 110;
            sys.PlaySe(sys.seDecide);
        } else if (sys.IsInputPressed(INPUT_CANCEL)) {
            // Cancel ends the event; nothing removes the counter, so it is there on the next
            // visit.
            Frame = 0;
            sys.sceneTimer = 0;
            sys.PlaySe(sys.seCancel);
            return 1;
        }
        return 0;
    case 110:
        if (sys.IsInputPressed(INPUT_LEFT) || sys.IsInputPressed(INPUT_RIGHT)) {
            // Left or right toggles between 0 (Yes) and 1 (No).
            sys.yesNoCursor = 1 - sys.yesNoCursor;
        } else if (sys.IsInputPressed(INPUT_DECIDE) && sys.yesNoCursor == 0) {
            const ExchangeOffer& offer = Current();
            // One unit per Yes: the item is marked obtained, its count rises by one and the price
            // is paid; an invalid id charges nothing but still returns to the list.
            if (ItemStock::IsValidId(offer.item)) {
                ItemStock::obtained[offer.item] = 1;
                ItemStock::count[offer.item] += 1;
                lab.CorridorTokens -= offer.price;
            }
            Phase = 100;
            sys.PlaySe(sys.seDecide);
        } else if (sys.IsInputPressed(INPUT_DECIDE) || sys.IsInputPressed(INPUT_CANCEL)) {
            Phase = 100;
            sys.PlaySe(sys.seCancel);
        }
        return 0;
    default: return 0;
    }
}

// The panel of the current item is drawn three times with alpha, additive and multiply blends,
// then its name and four description lines.
void CEvent27::DrawList()
{
    CGameSystem& sys = *System;
    const CLabyrinth& lab = *Labyrinth;
    const CItemDatabase& items = *sys.items;
    const int t = Frame;

    DimScreen(210);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(0, 492, Images[kStrip], 1);
    SetDrawBlendMode(DX_BLENDMODE_ADD, 100);
    DrawGraph(0, 492, Images[kStrip], 1);
    SetDrawBlendMode(DX_BLENDMODE_MULA, 255);
    DrawGraph(0, 492, Images[kStrip], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    const ExchangeOffer& current = Current();
    DrawFormatStringToHandle(10, 496, GetColor(255, 200, 200), sys.font16, "%s", OrEmpty(items.GetName(current.item)));
    for (int line = 0; line < 4; ++line) {
        DrawFormatStringToHandle(20, 516 + 17 * line, White(), sys.font16, "%s",
                                 OrEmpty(items.GetLine(line, current.item)));
    }

    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
    DrawGraph(0, 130, Images[kPanel], 1);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawGraph(0, 440, Images[kTokenPanel], 1);
    DrawFormatStringToHandle(380, 441, White(), sys.font32, "%s", "七星の残滓 所持数");
    sys.DrawNumber(lab.CorridorTokens, 734, 429, DIGITS_L, 1);

    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    // The ring's angle in degrees is playTime × 60 + playFrame, so it turns one degree for each
    // step of playFrame.
    DrawRotaGraph(160, 88, 1.0, (sys.playTime * 60 + sys.playFrame) * kDegree, Images[kRing], 1, 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    // The emblem pops in over frames 0 to 6: at t = 3 the scale is 0.82 and the angle −36°,
    // reaching 1.0 and 0° at t = 6.
    if (t <= 6)
        DrawRotaGraph(160, 88, 0.64 + 0.06 * t, (12 * t - 72) * kDegree, Images[kEmblem], 1, 0);
    else
        DrawRotaGraph(160, 88, 1.0, 0.0, Images[kEmblem], 1, 0);

    for (int i = 0; i < kVisibleRows; ++i) {
        const int index = Work[kScroll] + i;
        // Stops after the last offer, so a short list leaves the lower rows empty.
        if (index < 0 || index > Work[kLast] || index >= kExchangeOffers) break;
        const ExchangeOffer& row = lab.ExchangeList[index];
        const int y = 150 + 21 * i;
        DrawGraph(144, y, Images[kRow], 1);
        // The two boxes, one pixel apart, make a two-pixel frame around the cursor row.
        if (i == Work[kCursor]) {
            DrawBox(144, y, 426, y + 21, GetColor(0, 255, 128), 0);
            DrawBox(145, y + 1, 425, y + 20, GetColor(0, 255, 128), 0);
        }
        // A row the party cannot pay for is greyed.
        if (lab.CorridorTokens < row.price) SetDrawBright(128, 128, 128);
        DrawFormatStringToHandle(152, y + 2, White(), sys.font16, "%s", OrEmpty(items.GetName(row.item)));
        DrawFormatStringToHandle(428, y + 2, White(), sys.font16, "%s", "×");
        sys.DrawNumber(ItemStock::GetCount(row.item), 440, y + 2, DIGITS_S, 0);
        sys.DrawNumber(row.price, 494, y + 2, DIGITS_S, 0);
        SetDrawBright(255, 255, 255);
    }
    DrawGraph(146, 139, Images[kFrame], 1);

    // Without a town the sprite is drawn with 0.
    const int top = sys.town != nullptr ? sys.town->UpperAccessory : 0;
    sys.DrawSprite(0, 0, top, 1, 1);
    DrawFormatStringToHandle(12, 12, White(), sys.font16, "%s", "持っている七星の残滓とレアアイテムを交換する");
}

void CEvent27::DrawPurchasePrompt()
{
    CGameSystem& sys = *System;
    const CItemDatabase& items = *sys.items;
    const int s = sys.sceneTimer;
    const ExchangeOffer& offer = Current();

    DimScreen(200);
    // The alert opens vertically at 0.2 per frame: 0.8 at s = 4, then full height from s = 5.
    sys.DrawSpriteScaledRotated(400, 280, 1.0, s <= 4 ? 0.2 * s : 1.0, 0.0, sys.alert, 0);
    const int a = 50 * s;
    // Text alpha is 50 × s, clamped to 255, so it is fully opaque from s = 6 (300).
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, a < 0 ? 0 : a > 255 ? 255 : a);
    DrawFormatStringToHandle(128, 244, White(), sys.font16, "七星の残滓%dを捧げ、%sを入手します。", offer.price,
                             OrEmpty(items.GetName(offer.item)));
    DrawFormatStringToHandle(128, 262, White(), sys.font16, "%s", "本当によろしいですか？");
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);

    const bool popping = s <= 6;
    // While popping, the buttons turn from −42° at s = 0 to −6° at s = 6, then sit at 0°.
    const double angle = popping ? (6 * s - 42) * kDegree : 0.0;
    for (int answer = 0; answer < 2; ++answer) {
        const bool chosen = answer == sys.yesNoCursor;
        // The chosen button grows by 0.14 per frame (0.84 at s = 6) and then shows at 1.0; the
        // other grows by 0.1 per frame and rests at 0.66, greyed.
        const double scale = chosen ? (popping ? 0.14 * s : 1.0) : (popping ? 0.1 * s : 0.66);
        if (!chosen) SetDrawBright(128, 128, 128);
        sys.DrawSpriteScaledRotated(answer == 0 ? 500 : 650, 350, scale, scale, angle,
                                    answer == 0 ? sys.choiceYes : sys.choiceNo, 0);
        SetDrawBright(255, 255, 255);
    }
    SetDrawBlendMode(DX_BLENDMODE_ADD, 255);
    // The ring marks the chosen answer: x is 500 for Yes and 650 for No, the same spots as the
    // buttons.
    sys.DrawSpriteScaledRotated(500 + 150 * sys.yesNoCursor, 350, 0.66, 0.66,
                                (sys.playTime * 60 + sys.playFrame) * kDegree, Images[kRing], 0);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}
