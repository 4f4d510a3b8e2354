// Sealed boulder: its carved line names what opens it; confirm tests the party against it.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/EventTexts.h"
#include "events/system/Seals.h"
#include "events/system/SystemEvents.h"
#include "party/CPartyRoster.h"
#include "tables/CItemDatabase.h"

namespace {

enum SealTest : int {
    kBattlesWon,      // battles won >= threshold
    kMoney,           // money (64 bits) >= threshold
    kRecruited,       // every character from..to recruited
    kObtainedKinds,   // at least threshold of the item ids from..to obtained
    kEarned,          // at least threshold achievements earned
    kFlagDone,        // flag `from` is 2
    kFlagArmed,       // flag `from` is 1 or more
    kObtained,        // item `from` obtained
    kEachHeld,        // every item from..to held at least once
    kCrafted,         // crafting counter >= threshold
    kCompanions,      // at least threshold of the recruited marks of characters from..to
    kShadows,         // shadow count >= threshold
    kSwitch,          // flag `from` is 2; the switch line shows only then
    kHeldCount,       // count of item `from` >= threshold
};

struct SealRow {
    int param;
    int text;
    SealTest test;
    int64_t threshold;
    int from;
    int to;
};

// The companion seals 2004 and 5000 count every record 0..99, the scratch record 99 among them:
// the scene loop marks it on every frame, so one companion fewer than the rock names opens them.
constexpr SealRow kSeals[] = {
    {400, TEXT_SEAL_400, kBattlesWon, 300, 0, 0},
    {500, TEXT_SEAL_500, kMoney, 10000, 0, 0},
    {501, TEXT_SEAL_501, kRecruited, 0, 10, 10},
    {600, TEXT_SEAL_600, kObtainedKinds, 36, 500, 599},
    {700, TEXT_SEAL_700, kEarned, 24, 0, 0},
    {701, TEXT_SEAL_701, kRecruited, 0, 25, 25},
    {1000, TEXT_SEAL_1000, kRecruited, 0, 34, 34},
    {1200, TEXT_SEAL_1200, kFlagDone, 0, 1216, 0},
    {1201, TEXT_SEAL_1201, kFlagDone, 0, 1217, 0},
    {1202, TEXT_SEAL_1202, kEarned, 60, 0, 0},
    {1204, TEXT_SEAL_1204, kRecruited, 0, 38, 39},
    {1300, TEXT_SEAL_1300, kObtained, 0, 850, 0},
    {1301, TEXT_SEAL_1301, kEachHeld, 0, 846, 849},
    {1302, TEXT_SEAL_1302, kObtained, 0, 851, 0},
    {1303, TEXT_SEAL_1303, kEarned, 72, 0, 0},
    {1500, TEXT_SEAL_1500, kCrafted, 88, 0, 0},
    {1501, TEXT_SEAL_1302, kObtained, 0, 851, 0},
    {1502, TEXT_SEAL_1502, kRecruited, 0, 42, 42},
    {1701, TEXT_SEAL_1701, kObtained, 0, 852, 0},
    {1801, TEXT_SEAL_1801, kObtained, 0, 854, 0},
    {1901, TEXT_SEAL_1901, kObtained, 0, 853, 0},
    {2001, TEXT_SEAL_2001, kMoney, 240000, 0, 0},
    {2002, TEXT_SEAL_2002, kEarned, 88, 0, 0},
    {2003, TEXT_SEAL_2003, kFlagArmed, 0, 2014, 0},
    {2004, TEXT_SEAL_2004, kCompanions, 46, 0, 99},
    {2005, TEXT_SEAL_2005, kShadows, 12, 0, 0},
    {2007, TEXT_SEAL_2007, kShadows, 2, 0, 0},
    {2008, TEXT_SEAL_2008, kShadows, 4, 0, 0},
    {2009, TEXT_SEAL_2009, kShadows, 6, 0, 0},
    {2010, TEXT_SEAL_2010, kCompanions, 48, 0, 63},
    {2011, TEXT_SEAL_SWITCH_FLOOR11, kSwitch, 0, 1140, 0},
    {2012, TEXT_SEAL_SWITCH_FLOOR11, kSwitch, 0, 1142, 0},
    {2013, TEXT_SEAL_SWITCH_FLOOR11, kSwitch, 0, 1144, 0},
    {2015, TEXT_SEAL_SWITCH_FLOOR14, kSwitch, 0, 1416, 0},
    {2016, TEXT_SEAL_SWITCH_FLOOR14_INNER, kSwitch, 0, 1417, 0},
    {2017, TEXT_SEAL_2017, kObtainedKinds, 116, 200, 399},
    {2019, TEXT_SEAL_SWITCH_FLOOR11, kSwitch, 0, 1130, 0},
    {2020, TEXT_SEAL_2020, kFlagDone, 0, 933, 0},
    {2021, TEXT_SEAL_2021, kFlagDone, 0, 1127, 0},
    {2022, TEXT_SEAL_2022, kFlagDone, 0, 1415, 0},
    {2023, TEXT_SEAL_2023, kFlagDone, 0, 1615, 0},
    {2100, TEXT_SEAL_SWITCH_LOWER, kSwitch, 0, 825, 0},
    {2101, TEXT_SEAL_2101, kHeldCount, 16, 861, 0},
    {2103, TEXT_SEAL_2103, kObtained, 0, 806, 0},
    {2601, TEXT_SEAL_2601, kFlagDone, 0, 2620, 0},
    {4701, TEXT_SEAL_4701, kRecruited, 0, 49, 49},
    {4702, TEXT_SEAL_4702, kHeldCount, 40, 861, 0},
    {4703, TEXT_SEAL_4703, kHeldCount, 46, 861, 0},
    {4801, TEXT_SEAL_4801, kHeldCount, 24, 861, 0},
    {4802, TEXT_SEAL_4802, kHeldCount, 7, 861, 0},
    {4900, TEXT_SEAL_4900, kHeldCount, 4, 861, 0},
    {4901, TEXT_SEAL_4901, kHeldCount, 12, 861, 0},
    {5000, TEXT_SEAL_2010, kCompanions, 48, 0, 99},
};

// The rematch battles; the shadow count is how many of them are won.
constexpr int kShadowFlags[] = {134, 327, 428, 521, 620, 730, 1420, 1512, 1614, 1812, 2022, 2023};

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

const SealRow* FindSeal(int param)
{
    for (const SealRow& row : kSeals) {
        if (row.param == param) return &row;
    }
    return nullptr;
}

int Flag(const CEventManager& manager, int flag)
{
    return flag >= 0 && flag < kEventFlags ? manager.eventFlags[flag] : 0;
}

int CountAchievements(const CPartyRoster& roster)
{
    int earned = 0;
    for (int i = 0; i < kAchievements; ++i) earned += roster.words[Word::achievementStates + i] == 2 ? 1 : 0;
    return earned;
}

int CountCompanions(const CPartyRoster& roster, int from, int to)
{
    int recruited = 0;
    for (int c = from; c <= to; ++c) recruited += roster.IsRecruited(c) ? 1 : 0;
    return recruited;
}

}  // namespace

int CountShadowsBeaten(const CEventManager& manager)
{
    int beaten = 0;
    for (int flag : kShadowFlags) beaten += Flag(manager, flag) == 2 ? 1 : 0;
    return beaten;
}

bool SealHolds(const CEventManager& manager, const CPartyRoster& roster, int param)
{
    const SealRow* row = FindSeal(param);
    if (row == nullptr) return false;
    int count = 0;
    switch (row->test) {
    case kBattlesWon:
        return roster.words[Word::battlesWon] >= row->threshold;
    case kMoney:
        return roster.Get64(Word::money) >= row->threshold;
    case kRecruited:
        return CountCompanions(roster, row->from, row->to) == row->to - row->from + 1;
    case kObtainedKinds:
        for (int item = row->from; item <= row->to; ++item) count += ItemStock::IsObtained(item) ? 1 : 0;
        return count >= row->threshold;
    case kEarned:
        return CountAchievements(roster) >= row->threshold;
    case kFlagDone:
    case kSwitch:
        return Flag(manager, row->from) == 2;
    case kFlagArmed:
        return Flag(manager, row->from) >= 1;
    case kObtained:
        return ItemStock::IsObtained(row->from);
    case kEachHeld:
        for (int item = row->from; item <= row->to; ++item) {
            if (ItemStock::GetCount(item) < 1) return false;
        }
        return true;
    case kCrafted:
        return roster.words[Word::itemsCrafted] >= row->threshold;
    case kCompanions:
        return CountCompanions(roster, row->from, row->to) >= row->threshold;
    case kShadows:
        return CountShadowsBeaten(manager) >= row->threshold;
    case kHeldCount:
        return ItemStock::GetCount(row->from) >= row->threshold;
    }
    return false;
}

CEvent13::CEvent13(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 3, 14);
}

int CEvent13::SealLine() const
{
    const SealRow* row = FindSeal(Param);
    if (row == nullptr) return TEXT_SEAL_FALLBACK;
    // A switch boulder only speaks of its switch once the switch has been worked.
    if (row->test == kSwitch && Flag(*Manager, row->from) != 2) return TEXT_SEAL_FALLBACK;
    return row->text;
}

int CEvent13::Update()
{
    BeginFrame(kLayout);
    switch (Phase) {
    case 0:
        WaitFrames(20, 10);
        return 0;
    case 10:
        if (Frame == 1) SetLine(GetEventText(SealLine()), 0);
        if (Frame >= 8 && System->IsInputPressed(INPUT_DECIDE)) {
            Phase = SealHolds(*Manager, *Manager->roster, Param) ? 100 : 20;
            Frame = 0;
        }
        return 0;
    case 20:
        return Frame >= 10 ? 1 : 0;
    case 100:
        SetDrawBlendMode(DX_BLENDMODE_ADD, System->Min(255, 5 * Frame));
        DrawBox(0, 0, 800, 600, GetColor(255, 255, 255), 1);
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        return Frame >= 50 ? 2 : 0;
    }
    return 0;
}
