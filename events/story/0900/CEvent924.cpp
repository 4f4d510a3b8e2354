// The guardian: Pc35 fights the party as enemy 9090, stronger for every ward still standing, and
// joins after its defeat. Its end counts every ward as erased.
#include "events/story/0900/Story0900.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers20[] = {12, 2, 12, 2, 12, 1, 2, 12};
constexpr int kSpeakers110[] = {0, 0, 35, 12, 35, 12, 35, 2, 1, 35, 12};
constexpr EventEnemy kGuardian[] = {{13, 9090, 1}};
constexpr int kAlsoRecorded[] = {9091};
constexpr int kSpeakers240[] = {35, 6, 35, 12, 35, 12, 35, 2,  1,  35, 1, 2,  35, 12, 35,
                                1,  2, 12, 1,  2,  2,  35, 2,  12, 35, 35, 1, 35, 12, 1};
// Pc01's line of 100 comes on frame 100; the line before it stays until then.
constexpr ScriptPortrait kPortraits[] = {{10, 10, 12}, {30, 11, 2}, {70, 9, 1},  {130, 0, 35}, {230, 10, 1, 120},
                                         {240, 0, 35}, {250, 11, 6}, {270, 9, 12}, {310, 11, 2}};
constexpr FlagWrite kWardsDone[] = {{921, 2}, {922, 2}, {923, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 12).LineAt(20).Portraits(kPortraits),
    Lines(20, 90, kSpeakers20, kPortraits),
    Line(100, 1).LineAt(100),
    Lines(110, 210, kSpeakers110, kPortraits),
    Battle(220, 220, kGuardian),
    Resume(230, 9090).AlsoRecords(kAlsoRecorded).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(240, 530, kSpeakers240, kPortraits),
    Banner(540, 35),
    Finish(560).Writes(kWardsDone).Recruit(35),
};

}  // namespace

const EventScript CEvent924::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {560, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
