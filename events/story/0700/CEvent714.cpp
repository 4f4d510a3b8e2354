// Pc30 and Pc31 catch up with the party in their search for Pc16. Who joins follows floor 5's
// choice at 513: Pc30 when Pc16 went with the party (flag exactly 2), Pc31 when Pc17 did.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByChoice[] = {IfFlag(513, CMP_EQ, 2, 10), Otherwise(500)};
constexpr int kSpeakers20[] = {1, 16, 31, 30};
constexpr int kSpeakers60[] = {16, 1, 30, 1, 31, 16, 4, 31, 30, 16, 30, 30, 1, 30, 2, 30, 2, 31, 30, 31};
constexpr int kSpeakers270[] = {30, 1};
constexpr int kSpeakers510[] = {1, 17, 31, 30};
constexpr int kSpeakers550[] = {17, 31, 17, 30, 1, 30, 30, 31, 30, 30, 1, 30, 31};
constexpr int kSpeakers690[] = {1, 31};
// 260 sets slot 0 to the id it already holds, which restarts the portrait; in 680 Pc30 leaves.
constexpr ScriptPortrait kPortraits[] = {{20, 11, 1},       {30, 10, 16},  {40, 0, 31},   {50, 1, 30},
                                         {120, 11, 4},      {180, 10, 1},  {200, 11, 2},  {260, 0, 31, 1},
                                         {260, 11, 4, 60},  {510, 10, 1},  {520, 11, 17}, {530, 0, 31},
                                         {540, 1, 30},      {680, 1, 0, 1}};
constexpr FlagWrite kArms[] = {{1011, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByChoice),
    Line(10, 0),
    Lines(20, 50, kSpeakers20, kPortraits),
    Lines(60, 250, kSpeakers60, kPortraits),
    Line(260, 4).LineAt(60).Portraits(kPortraits),
    Lines(270, 280, kSpeakers270),
    Banner(290, 30),
    Finish(310).Writes(kArms).Recruit(30),
    Line(500, 0),
    Lines(510, 540, kSpeakers510, kPortraits),
    Lines(550, 670, kSpeakers550),
    Line(680, 31).LineAt(60).Portraits(kPortraits),
    Lines(690, 700, kSpeakers690),
    Banner(710, 31),
    Finish(730).Writes(kArms).Recruit(31),
};

}  // namespace

const EventScript CEvent714::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {310, 730, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
