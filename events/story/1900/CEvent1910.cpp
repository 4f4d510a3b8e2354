// The white orb near the entrance: under a flash of white every group of the floor is put back
// with its first passage open and its second sealed, and a notice says so. Usable any number of
// times; its own flag never moves.
#include "Kit.h"
#include "core/CGameSystem.h"
#include "events/CEventManager.h"
#include "events/script/ScriptTexts.h"
#include "events/story/1900/Story1900.h"

namespace {

constexpr EventPicture kAlert[] = {{0, "img1/Event/Alert.png"}};
// The labyrinth, portraits and box, without a dim, as the switches draw them.
constexpr EventLayout kLayout = {DIM_NONE, kAlert, 1, {-1, -1, -1}, 1, 1, {-1, 0, 0}, -1, -1};

// Every switch, passage and marker armed again, then the first passage of each group open.
constexpr FlagWrite kReset[] = {
    {1911, 1}, {1912, 1}, {1913, 1}, {1914, 1}, {1915, 1}, {1916, 1}, {1917, 1}, {1918, 1},
    {1919, 1}, {1920, 1}, {1921, 1}, {1922, 1}, {1912, 0}, {1916, 0}, {1920, 0},
};

}  // namespace

CEvent1910::CEvent1910(CEventManager* manager, int x, int y, int number)
{
    Attach(manager, x, y, number, 0, 3, 62);
    Mark = 1;
}

int CEvent1910::Update()
{
    BeginFrame(kLayout);
    const char* notice = GetScriptPage(1910, 30);
    switch (Phase) {
    case 0:
        Phase = 10;
        Frame = 0;
        return 0;
    case 10:
        WhiteScreen(3 * Frame);
        if (Frame < 40) return 0;
        for (const FlagWrite& w : kReset) Manager->eventFlags[w.number] = w.value;
        Phase = 20;
        Frame = 0;
        return 0;
    case 20:
        WhiteScreen(255 - 12 * Frame);
        if (Frame >= 20) {
            Phase = 30;
            Frame = 0;
        }
        return 0;
    case 30:
        DrawNoticePanel(0, 50 * Frame, notice != nullptr ? notice : "");
        AdvanceOnConfirm(10, 40);
        return 0;
    case 40:
        DrawNoticePanel(0, 255 - 50 * Frame, notice != nullptr ? notice : "");
        return Frame > 19 ? 1 : 0;
    default: return 1;
    }
}
