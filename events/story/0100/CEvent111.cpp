// The boss of the first quest (enemy 9002); after the victory Pc06 joins the roster.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// Eighteen entries, one per phase of Lines(10, 180) in steps of 10: (180 - 10) / 10 + 1 = 18.
constexpr int kSpeakers10[] = {6, 6, 6, 1, 2, 6, 6, 2, 6, 1, 3, 2, 3, 1, 1, 6, 1, 3};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 6}, {40, 10, 1}, {50, 11, 2}, {110, 10, 3}, {140, 11, 1}};
constexpr EventEnemy kBoss[] = {{13, 9002, 1}};
// The 120 is the same as the resume row's LineAt(120), so this portrait and that line share a
// frame.
constexpr ScriptPortrait kPortraits200[] = {{200, 10, 1, 120}};
// Twelve entries for Lines(210, 320): (320 - 210) / 10 + 1 = 12.
constexpr int kSpeakers210[] = {6, 6, 6, 2, 1, 6, 4, 6, 1, 6, 1, 6};
constexpr ScriptPortrait kPortraits210[] = {{210, 0, 6}, {240, 11, 2}, {270, 10, 4}, {290, 11, 1}};

// Resume(200, 9002) names the same enemy as kBoss, and 370, the Finish phase, is the only closing
// phase listed below.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 180, kSpeakers10, kPortraits10),
    Battle(190, 220, kBoss),
    Resume(200, 9002).LineAt(120).Speaker(1).Portraits(kPortraits200),
    Lines(210, 320, kSpeakers210, kPortraits210),
    Banner(330, 6),
    Lines(350, 360, 6),
    Finish(370).Recruit(6),
};

}  // namespace

const EventScript CEvent111::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {370, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
