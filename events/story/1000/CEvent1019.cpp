// The barren desert. Every visit plays the short talk and leaves the event armed, until Pc10 has
// begun 300 battles in the front row and Pc13 150: then Pc13 shows a flower in a cactus's shade,
// the two tend it, and the event is done.
#include "events/story/1000/Story1000.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},  // loaded and never drawn
    {2, "img1/Event/Join2.png"},  // loaded and never drawn
};

constexpr ScriptBranch kByTheirBattles[] = {IfBattleCount(10, CMP_LT, 300, 10), IfBattleCount(13, CMP_LT, 150, 10),
                                            Otherwise(200)};
constexpr int kSpeakers20[] = {10, 1, 10};
constexpr int kSpeakers250[] = {13, 10, 2, 10, 13, 10, 13, 2, 13, 10, 13, 10, 13, 10, 1, 13, 10, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 10},  {30, 0, 1},
                                         {200, 11, 2}, {210, 10, 10}, {220, 0, 1}, {240, 1, 13}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByTheirBattles),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits),
    EndWithoutFlags(50),
    // The long version opens with the short one, word for word.
    Line(200, 2).LineAt(20).Portraits(kPortraits).TextFrom(0, -190),
    Lines(210, 230, kSpeakers20, kPortraits).TextFrom(0, -190),
    Line(240, 13).Portraits(kPortraits),
    Lines(250, 420, kSpeakers250),
    Finish(430),
};

}  // namespace

const EventScript CEvent1019::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {50, 430, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
