// Back at Pc38's spot: until enemy 8100 has been beaten Pc38 repeats its request and nothing
// changes; after, the party reports, Pc38 joins, and Pc39's errand is withdrawn in favour of the
// parting at its spot (1017).
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByTheFieldBoss[] = {IfDefeatedKinds(8100, 8100, CMP_LT, 1, 10), Otherwise(200)};
constexpr int kSpeakers20[] = {1, 38, 2, 38, 1};
constexpr int kSpeakers210[] = {2, 38, 38, 1, 38, 32, 38, 38, 32, 2, 38, 1, 38};
constexpr ScriptPortrait kPortraits[] = {{10, 0, 38},  {20, 10, 1},  {40, 11, 2},
                                         {200, 10, 1}, {210, 11, 2}, {220, 0, 38}, {260, 9, 32}};
constexpr FlagWrite kWins[] = {{1015, 0}, {1016, 0}, {1017, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByTheFieldBoss),
    Line(10, 38).LineAt(20).Portraits(kPortraits),
    // The reminder ends as the request did, with its last five lines.
    Lines(20, 60, kSpeakers20, kPortraits).TextFrom(1012, 210),
    EndWithoutFlags(70),
    Line(200, 1).LineAt(20).Portraits(kPortraits),
    Lines(210, 330, kSpeakers210, kPortraits),
    Banner(340, 38),
    Finish(360).Writes(kWins).Recruit(38),
};

}  // namespace

const EventScript CEvent1013::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {70, 360, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
