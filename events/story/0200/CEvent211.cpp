// A talk over a picture; arms the hand-in 218 on the same cell.
#include "events/story/0200/FloorTwoPictures.h"
#include "events/story/0200/Story0200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/EventGraph07.png"},
};

// Lines(10, 30) gets these three speakers, and Lines(50, 140) gets the ten in kSpeakers50. Each
// array has one speaker per step of ten in its range.
constexpr int kSpeakers10[] = {3, 1, 3};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 3}, {20, 10, 1}};
constexpr int kSpeakers50[] = {2, 3, 1, 2, 1, 2, 3, 2, 3, 3};
constexpr ScriptPortrait kPortraits50[] = {{50, 11, 2}, {60, 10, 3}, {70, 10, 1}, {110, 10, 3}};
// The picture alone leaves under additive blend.
constexpr ScriptPicture kPictureOut = {0, 180, 0, 336, 0, kNoStop, 1, PICTURE_ADDITIVE, 255, -14};
// Flag 218 is set to 1 at Finish(150), the same row that starts the picture on its way out.
constexpr FlagWrite kArms[] = {{218, 1}};

// The picture slides in during the 90-frame wait at 40. PictureHeld(336) keeps it at the same y
// through every line, and the exit starts from there too, so 336 has to match in all three rows.
constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 30, kSpeakers10, kPortraits10),
    Wait(40, 90).Picture(PictureIn(336)),
    Lines(50, 140, kSpeakers50, kPortraits50).Picture(PictureHeld(336)),
    Finish(150).Writes(kArms).Picture(kPictureOut),
};

}  // namespace

const EventScript CEvent211::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {150, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
