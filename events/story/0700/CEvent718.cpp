// The carnivorous plant that holds Pc27. It counts the four roots cut so far (on floors 7 and 8):
// none, a plea; one to three, a report naming the count; all four, the battle against the plant
// (9075 with its vines 9079) and Pc27 joins. Only the battle ends it for good.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kCutWork = 0;
constexpr int kRoots[] = {719, 720, 816, 817};
constexpr ScriptBranch kByRootsCut[] = {IfWork(kCutWork, CMP_EQ, 0, 10), IfWork(kCutWork, CMP_EQ, 4, 1000),
                                        Otherwise(500)};
constexpr int kSpeakers20[] = {2, 27};
constexpr int kSpeakers510[] = {1, 27, 2, 27};
constexpr int kSpeakers1010[] = {1, 27, 1, 2, 1, 2};
constexpr EventEnemy kPlant[] = {{13, 9075, 1}};
constexpr int kVines[] = {9079};
constexpr int kSpeakers1090[] = {1, 27, 2, 1, 27, 2, 1, 27};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 27},     {20, 11, 2},        {500, 0, 27},   {510, 10, 1},
                                         {530, 11, 2},    {1000, 11, 2},      {1010, 10, 1},  {1020, 0, 27},
                                         {1080, 11, 2, 120}, {1090, 10, 1},   {1100, 0, 27}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).CountsDone(kRoots, kCutWork).Branches(kByRootsCut),
    Line(10, 27).LineAt(20).Portraits(kPortraits),
    Lines(20, 30, kSpeakers20, kPortraits),
    EndWithoutFlags(40),
    Line(500, 27).LineAt(20).Portraits(kPortraits),
    Lines(510, 540, kSpeakers510, kPortraits),
    Line(550, 2).LineByWork(kCutWork, 3),   // the roots cut so far
    Line(560, 27).LineByWork(kCutWork, 3),  // the roots still to cut
    Line(570, 1),
    EndWithoutFlags(580),
    Line(1000, 2).LineAt(20).Portraits(kPortraits),
    Lines(1010, 1060, kSpeakers1010, kPortraits),
    Battle(1070, 210, kPlant),
    Resume(1080, 9075).AlsoRecords(kVines).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(1090, 1160, kSpeakers1090, kPortraits),
    Banner(1170, 27),
    Finish(1190).Recruit(27),
};

}  // namespace

const EventScript CEvent718::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {40, 580, 1190},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
