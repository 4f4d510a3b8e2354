// Back at Pc39's spot: until enemy 8101 has been beaten Pc39 repeats its request and nothing
// changes; after, the party reports, Pc39 joins, and Pc38's errand is withdrawn in favour of the
// parting at its spot (1014).
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByTheFieldBoss[] = {IfDefeatedKinds(8101, 8101, CMP_LT, 1, 10), Otherwise(200)};
constexpr int kSpeakers20[] = {1, 39};
constexpr int kSpeakers210[] = {2, 39, 39, 1, 39, 32, 39, 39, 32, 2, 39, 1, 39};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 39},  {20, 11, 1},  {200, 10, 1},
                                         {210, 11, 2}, {220, 0, 39}, {260, 9, 32}};
constexpr FlagWrite kWins[] = {{1012, 0}, {1013, 0}, {1014, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByTheFieldBoss),
    Line(10, 39).LineAt(20).Portraits(kPortraits),
    // The reminder ends as the request did, with its last two lines.
    Lines(20, 30, kSpeakers20, kPortraits).TextFrom(1015, 140),
    EndWithoutFlags(40),
    Line(200, 1).LineAt(20).Portraits(kPortraits),
    Lines(210, 330, kSpeakers210, kPortraits),
    Banner(340, 39),
    Finish(360).Writes(kWins).Recruit(39),
};

}  // namespace

const EventScript CEvent1016::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {40, 360, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
