// Pc26, just beaten as floor 6's roaming field boss, talks to the party and joins. The battle's
// victory starts this event, not a cell: it brings the floor's music back itself and holds the
// dim at 200 from its first frame.
#include "Kit.h"
#include "events/story/0600/Story0600.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kClosingPhase = 150;

// The dim in place of the dialogue's own: min(200, 300 - frame) while the opening waits, falling
// in the closing phase, 200 between. The first call also brings the floor's music back.
void FieldBossDim(CEvent& event)
{
    const int f = event.Frame;
    if (event.Phase == 0 && f == 1 && event.Labyrinth != nullptr) event.Labyrinth->PlayFloorBgm();
    if (event.Phase == 0)
        DimScreen(300 - f < 200 ? 300 - f : 200);
    else if (event.Phase == kClosingPhase)
        DimScreen(200 - 10 * f);
    else
        DimScreen(200);
}

constexpr int kSpeakers20[] = {1, 26, 26, 2, 26, 1, 26, 2, 1, 2, 26};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 26}, {20, 10, 1}, {50, 11, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 100),
    Line(10, 26).LineAt(20).Portraits(kPortraits),
    Lines(20, 120, kSpeakers20, kPortraits),
    Banner(130, 26),
    // With its flag at 2 the floor no longer makes field boss 61.
    Finish(kClosingPhase).RecruitFirst(26),
};

}  // namespace

const EventScript CEvent619::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_NO_DIM,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .layer = FieldBossDim,
};
