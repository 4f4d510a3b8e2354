// The search: the missing one of Pc16 and Pc17 lies scorched in the sand after a fire storm,
// tells of the flame creature that did it, and joins. Pc16 is looked for first; once Pc16 is
// recruited the scene finds Pc17. The town arms the scene again while either is missing.
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kByWhoIsMissing[] = {IfRecruited(16, CMP_LT, 1, 500), Otherwise(10)};
constexpr int kSpeakers50[] = {2, 4, 17, 4, 2, 1, 17, 1, 4, 17, 1, 2, 17, 17, 4, 17, 17, 1, 17, 2, 17};
constexpr int kSpeakers540[] = {2, 31, 16, 31, 2, 1, 31, 16, 31, 16, 1, 16, 16, 31, 16, 1, 16, 2, 16, 16};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 4},  {30, 9, 1},  {40, 0, 17},
                                         {500, 11, 2}, {510, 10, 31}, {520, 9, 1}, {530, 0, 16}};
constexpr FlagWrite kArmsFloor11[] = {{1110, 1}};
// Floor 12's scene waits for this search, the crater (1020) and floor 11's 1112 alike.
constexpr ScriptBranch kAllThreeDone[] = {IfFlag(1018, CMP_EQ, 2, 0), IfFlag(1020, CMP_EQ, 2, 0),
                                          IfFlag(1112, CMP_EQ, 2, 0)};
constexpr FlagWrite kArmsFloor12[] = {{1210, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByWhoIsMissing),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Line(20, 4).Portraits(kPortraits),
    Line(30, 1).Portraits(kPortraits),
    Line(40, 17).LineAt(60).Portraits(kPortraits),
    Lines(50, 250, kSpeakers50),
    Banner(260, 17),
    Finish(280).Writes(kArmsFloor11).WritesWhen(kAllThreeDone, kArmsFloor12).Recruit(17),
    // Pc16's version opens with the same words as Pc17's and finds the body the same way.
    Line(500, 2).LineAt(20).Portraits(kPortraits).TextFrom(0, -490),
    Line(510, 31).Portraits(kPortraits),
    Line(520, 1).Portraits(kPortraits),
    Line(530, 16).LineAt(60).Portraits(kPortraits).TextFrom(0, -490),
    Lines(540, 730, kSpeakers540),
    Banner(740, 16),
    Finish(760).Writes(kArmsFloor11).WritesWhen(kAllThreeDone, kArmsFloor12).Recruit(16),
};

}  // namespace

const EventScript CEvent1018::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {280, 760, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
