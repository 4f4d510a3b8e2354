// The notices of the boss rushes, which neither step of the notice panel covers: the prize
// comes in behind the flash and never fades out, and the results show two rows at once.
#include <cstring>

#include "core/CGameSystem.h"
#include "events/script/ScriptTexts.h"
#include "events/story/2000/Story2000.h"
#include "tables/CItemDatabase.h"

namespace rush {

namespace {

// Both rushes announce their prize with the first rush's text.
constexpr int kPrizeTexts = 2020;
constexpr int kPrizeItem = 316;

void MoveOnDecide(CEvent& event, const ScriptRow& row)
{
    event.AdvanceOnConfirm(row.bound + 1);
}

void DrawPrize(CEvent& event, int alpha)
{
    const CItemDatabase* items = event.System != nullptr ? event.System->items : nullptr;
    const char* name = items != nullptr ? items->GetName(kPrizeItem) : nullptr;
    const char* format = GetScriptItemNotice(kPrizeTexts, 150);
    char text[1000];
    FillItemName(text, sizeof text, format != nullptr ? format : "", name != nullptr ? name : "");
    event.DrawNoticePanel(0, alpha, text);
}

}  // namespace

int PrizeNotice(CEvent& event, const ScriptRow& row)
{
    DrawPrize(event, 50 * event.Frame);
    MoveOnDecide(event, row);
    return 0;
}

int PrizeBehindFlash(CEvent& event, const ScriptRow& row)
{
    DrawPrize(event, 50 * event.Frame - 6000);
    MoveOnDecide(event, row);
    return 0;
}

int ResultsNotice(CEvent& event, const ScriptRow& row)
{
    if (event.Frame >= 60) {
        char rows[3][1000];
        SplitPromptRows(GetScriptPage(event.Number, event.Phase), rows);
        event.DrawNoticePanel(0, 50 * event.Frame - 3000, rows[0], rows[1]);
    }
    MoveOnDecide(event, row);
    return 0;
}

}  // namespace rush
