// The epilogue, the first time the town's top shows after the story's end: over the town in a
// red light, the party hears that people hurt in the labyrinth blame it for their wounds, and
// sets out to search the floors below. The town arms the post-game as it starts the scene.
#include "events/CEventManager.h"
#include "events/town/TownEvents.h"
#include "labyrinth/CLabyrinth.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround1.png"},
};

constexpr int kSpeakers60[] = {
    2, 1, 4, 2, 1, 4, 2, 1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2, 4, 1, 2,  // 60..260
    3, 1, 2, 3, 4, 2, 3, 1, 4, 2, 3, 4, 1, 2, 3, 4, 2, 3, 1, 4, 2, 3, 1, 4, 2, 3,  // 270..520
};
constexpr int kSpeakers540[] = {1, 2, 4, 1, 2, 3};
constexpr ScriptPortrait kPortraits[] = {
    {50, 0, 4, 31}, {60, 10, 2}, {70, 11, 1}, {270, 1, 3},
    // The three leave one after another.
    {530, 10, 0, 1}, {530, 0, 0, 8}, {530, 1, 0, 15},
    {550, 0, 2}, {590, 1, 3, 8},
};

constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_NONE),
    Line(10, -1).LineAt(31).Bound(37).PlaysBgm(BGM_TITLE),
    Lines(20, 40, -1),
    Line(50, 4).LineAt(71).Bound(77).Portraits(kPortraits),
    Lines(60, 520, kSpeakers60, kPortraits),
    Line(530, 1).LineAt(101).Bound(107).Portraits(kPortraits),
    Lines(540, 590, kSpeakers540, kPortraits),
    // The last line and the portraits stay under the fade; CEvent60::Update ends it.
    TownClose(600),
};

constexpr int kTint[3] = {255, 25, 0};
constexpr int kEndPhase = 600;
constexpr int kEndFrame = 60;

}  // namespace

const EventScript CEvent60::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {kTint[0], kTint[1], kTint[2]},
    .tintEveryFrame = 1,
};

int CEvent60::Update()
{
    if (Phase == kEndPhase && Frame + 1 == kEndFrame) {
        Frame += 1;
        if (Labyrinth != nullptr) {
            for (int i = 0; i < 3; ++i) Labyrinth->FloorTint[i] = kTint[i];
        }
        Manager->eventFlags[60] = 2;
        return -1;
    }
    return RunScript(*this, Script);
}
