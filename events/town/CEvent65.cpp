// The endless corridor's first notice: shown once, on the start cell of the first level.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {{0, "img1/Event/Alert.png"}};

// Three pages over a darkened view; the flag is written as the view comes back.
constexpr ScriptRow kRows[] = {
    FadeRow(0, Black(0, 3), 60),
    NoticePage(10, 0, 1, 7),
    NoticePage(20, 0, 1, 7),
    NoticePage(30, 0, 1, 7),
    Finish(40).AtFrame1().Fade(Black(180, -9)),
};

}  // namespace

const EventScript CEvent65::Script = {
    .constants = {.trigger = 1, .symbol = 0, .mark = 0},
    .frame = FRAME_NO_DIM,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
