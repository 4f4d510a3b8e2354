// Pc25 joins once floor 5's 511 and floor 6's 610 are both done, taking items 839 and 840;
// until then one of two short talks repeats and the event stays armed.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

// 610 done before 511 never happens in the story; it takes the first short talk.
constexpr ScriptBranch kByProgress[] = {IfFlag(511, CMP_NE, 2, 10), IfFlag(610, CMP_NE, 2, 200), Otherwise(400)};
constexpr int kSpeakers10[] = {25, 2, 1, 25};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 25}, {20, 11, 2}, {30, 10, 1}};
constexpr int kSpeakers200[] = {25, 2, 25, 1, 25};
constexpr ScriptPortrait kPortraits200[] = {{200, 0, 25}, {210, 11, 2}, {230, 10, 1}};
constexpr int kSpeakers400[] = {23, 24, 1};
constexpr ScriptPortrait kPortraits[] = {{400, 10, 23}, {410, 11, 24}, {420, 10, 1}, {430, 11, 2}, {431, 0, 25},
                                         {510, 1, 22},  {750, 1, 23},  {760, 0, 24}, {801, 0, 25}, {804, kAllSlots, 0, 1},
                                         {804, 11, 2, 80}, {805, 0, 22}, {820, 1, 25}};
constexpr int kSpeakers440[] = {1,  25, 2, 25, 1, 2,  25, 22, 22, 2, 22, 25, 1, 25, 25, 1,  2,  22, 1,
                                1,  2,  25, 22, 25, 25, 1, 25, 25, 25, 2, 25, 23, 24, 1, 2, 23, 24};
constexpr int kSpeakers810[] = {2, 25, 2, 25, 25, 2, 22};
// Both are taken, even at 0; the obtained flags stay.
constexpr ScriptItem kItems[] = {{ITEM_CLEAR, 839}, {ITEM_CLEAR, 840}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByProgress),
    Lines(10, 40, kSpeakers10, kPortraits10),
    EndWithoutFlags(50),
    Lines(200, 240, kSpeakers200, kPortraits200),
    EndWithoutFlags(250),
    Lines(400, 420, kSpeakers400, kPortraits),
    Line(430, 2).Portraits(kPortraits).Then(431),
    Line(431, 25).Portraits(kPortraits).Then(440),
    Lines(440, 800, kSpeakers440, kPortraits).Then(801),
    Line(801, 25).Portraits(kPortraits).Then(802),
    Banner(802, 25).StepsOfOne().Then(804),
    Line(804, 2).LineAt(80).Portraits(kPortraits).Then(805),
    Line(805, 22).Portraits(kPortraits).Then(810),
    Lines(810, 870, kSpeakers810, kPortraits),
    Finish(880).Items(kItems).Recruit(25),
};

}  // namespace

const EventScript CEvent422::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {50, 250, 880},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
