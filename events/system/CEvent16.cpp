// Updraft: asks, fades, and lifts the party to the floor of its code.
#include "Kit.h"
#include "events/EventTexts.h"
#include "events/system/Stairs.h"
#include "events/system/SystemEvents.h"

namespace {

// Destinations by code: floor, cell and facing. The codes are the pits' own numbers, but the
// tables are separate: 4901 lifts to floor 50 here and drops to floor 48 by a pit.
constexpr StairRow kUpdrafts[] = {
    {5001, 1, 70, 61, 1},
    {4401, 45, 71, 64, 1}, {4402, 45, 83, 52, 8}, {4403, 45, 27, 52, 2},
    {4501, 46, 74, 64, 2}, {4502, 46, 72, 83, 4},
    {4601, 47, 60, 72, 1},
    {4701, 48, 60, 47, 4}, {4702, 48, 31, 60, 2}, {4703, 48, 31, 52, 2}, {4704, 48, 30, 31, 4},
    {4705, 48, 50, 35, 2}, {4706, 48, 57, 30, 2}, {4707, 48, 75, 30, 8}, {4708, 48, 89, 31, 4},
    {4709, 48, 88, 58, 1}, {4710, 48, 56, 43, 1}, {4711, 48, 56, 47, 4},
    {4801, 49, 66, 64, 1},
    {4901, 50, 39, 63, 2}, {4902, 50, 43, 86, 1}, {4903, 50, 80, 48, 1}, {4904, 50, 51, 72, 4},
};

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};
// No portraits and no box; the first call presets Yes on the shared prompt cursor.
constexpr EventLayout kLayout = {DIM_NONE, kPictures, 1, {-1, -1, -1}, 0, 1, {-1, 0, 0}, 0, -1};

constexpr const char* kQuestion = "上の階層に移動しますか？";

}  // namespace

const StairRow* FindUpdraftDestination(int code)
{
    return FindStair(kUpdrafts, code);
}

CEvent16::CEvent16(CEventManager* manager, int x, int y, int number, int param)
{
    Attach(manager, x, y, number, param, 2, 21);
}

int CEvent16::Update()
{
    BeginFrame(kLayout);
    if (Phase == 0) return RunYesNoPrompt(GetEventText(TEXT_UPDRAFT_PROMPT), kQuestion, nullptr, 1);
    if (Phase != 10) return 0;
    DrawPromptAtRest(GetEventText(TEXT_UPDRAFT_PROMPT), kQuestion, nullptr, 1);
    DimScreen(5 * Frame);
    if (Frame < 60) return 0;
    return TakeFloorExit(*this, FindUpdraftDestination(Param), false);
}
