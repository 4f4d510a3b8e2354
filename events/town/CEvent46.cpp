// After the first trip into the labyrinth: where a character stands in the formation.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Town/BackGround0.png"},
    {1, "img1/Event/Alert.png"},
};

constexpr ScriptPortrait kPortraits[] = {{10, 10, 1}, {20, 11, 2}, {30, 0, 3}, {40, 1, 4}};
// Eleven entries for phases 20 to 120. Speakers 2, 3 and 4 first talk at 20, 30 and 40, their
// portrait phases.
constexpr int kSpeakers20[] = {2, 3, 4, 4, 1, 2, 3, 4, 4, 3, 2};

// There are four notice pages on picture 1, the alert image. Only the first takes 1 and 37, where
// the others take 0 and 7. The fade, Black(180, -6) over 30 frames, ends at 180 - 6*30 = 0.
constexpr ScriptRow kRows[] = {
    TownOpening().PlaysBgm(BGM_TOWN),
    Line(10, 1).Portraits(kPortraits).LineAt(20),
    Lines(20, 120, kSpeakers20, kPortraits),
    NoticePage(130, 1, 1, 37).Panel(1),
    NoticePage(140, 0, 1, 7).Panel(1),
    NoticePage(150, 0, 1, 7).Panel(1),
    NoticePage(160, 0, 1, 7).Panel(1),
    FadeRow(170, Black(180, -6), 30),
    TownClose(180),
};

}  // namespace

const EventScript CEvent46::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {150, 255, 200},
};
