// Pc28 and the boss of floor 4 (enemy 9041), with a picture over the talk; arms floor 7's 710.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/EventGraph08.png"},
};

constexpr int kSpeakers10[] = {2, 2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {30, 10, 1}};
// Over the portraits and the box: it slides 39 pixels in from the left at 6 of alpha a frame.
constexpr ScriptPicture kPictureIn = SlideIn(1, -40, 0, 132, 0);
constexpr ScriptPicture kPicture = Held(1, 0, 132, 0);
// Line 151 is squeezed in after 150; speaker 28 has no portrait.
constexpr int kSpeakers50[] = {28, 2, 1, 2, 28, 1, 28, 2, 28, 28, 28};
constexpr int kSpeakers160[] = {2, 28, 28, 2, 28, 2, 28, 28, 2, 28, 1, 3};
constexpr ScriptPortrait kPortraits160[] = {{270, 11, 3}};
constexpr EventEnemy kBoss[] = {{13, 9041, 1}};
constexpr ScriptPortrait kPortraits290[] = {{290, 11, 2, 120}};
constexpr int kSpeakers300[] = {1, 2, 3, 1};
constexpr ScriptPortrait kPortraits300[] = {{300, 10, 1}, {320, 1, 3}};
constexpr FlagWrite kArms[] = {{710, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 30, kSpeakers10, kPortraits10),
    Line(40, 2).LineAt(100).Picture(kPictureIn),
    Lines(50, 150, kSpeakers50).Picture(kPicture).Then(151),
    Line(151, 1).Picture(kPicture).Then(160),
    Lines(160, 270, kSpeakers160, kPortraits160).Picture(kPicture),
    Battle(280, 210, kBoss).DialogueOff().Picture(kPicture),
    Resume(290, 9041).LineAt(120).Speaker(2).Portraits(kPortraits290),
    Lines(300, 330, kSpeakers300, kPortraits300),
    Finish(340).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent412::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {340, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
