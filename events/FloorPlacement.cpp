// Floor entry's placed events: the floor's list walked row by row, each guarded row placing
// the variant its flag picks.
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/FloorPlacement.h"

namespace {

constexpr int kDone = 2;

// The rows that hold one of two events by their flag (the row's param): the event as listed
// while the flag is not done, and the done variant, without a param, on the same cell.
struct DoneVariant {
    RowKind kind;
    int doneNumber;
};
constexpr DoneVariant kDoneVariants[] = {
    {kChest, 7},
    {kLockedChest, 8},
    {kCheckpoint, 11},
};

bool FlagDone(const int* flags, int flag)
{
    return flag >= 0 && flag < kEventFlags && flags[flag] == kDone;
}

Cell CellOf(const PlacementRow& row, int floor)
{
    if (row.cell.spot < 0) return Cell{row.cell.x, row.cell.y};
    const Cell* spot = FindFloorSpot(floor, row.cell.spot);
    return spot != nullptr ? *spot : Cell{0, 0};
}

void PlaceRow(CEventManager& events, const PlacementRow& row, int floor)
{
    const int* flags = events.eventFlags;
    if (row.kind == kPassage) {
        const PassageRow* passage = FindPassage(row.param);
        if (passage == nullptr) return;
        if (FlagDone(flags, passage->flag)) {
            for (const PassageEnd& end : passage->opened) events.PlaceEvent(6, end.x, end.y, end.code);
        } else {
            events.PlaceEvent(5, passage->closed.x, passage->closed.y, passage->closed.code);
        }
        return;
    }
    if (row.kind == kAfterEpilogue && !FlagDone(flags, 60)) return;

    Cell cell = CellOf(row, floor);
    for (const DoneVariant& v : kDoneVariants) {
        if (v.kind == row.kind && FlagDone(flags, row.param)) {
            events.PlaceEvent(v.doneNumber, cell.x, cell.y, 0);
            return;
        }
    }
    events.PlaceEvent(row.number, cell.x, cell.y, row.param);
}

void PlaceList(CEventManager& events, const FloorList& list)
{
    for (int i = 0; i < list.count; ++i) PlaceRow(events, list.rows[i], list.floor);
}

}  // namespace

void CEventManager::PlaceFloorEvents(int floor)
{
    for (CEvent*& slot : placedEvents) {
        DeleteEvent(slot);
        slot = nullptr;
    }
    if (floor == 21) {
        // Event 4720's end opens floor 21's later half, on the same turn as its second terrain.
        PlaceList(*this, Floor21BaseList());
        if (eventFlags[4720] >= 2) PlaceList(*this, Floor21ExtendedList());
        return;
    }
    const FloorList* list = FindFloorList(floor);
    if (list != nullptr) PlaceList(*this, *list);
}
