// The first meeting with Pc08, over a picture that slides in and out; arms 124.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/EventGraph03.png"},
};

constexpr int kSpeakers10[] = {2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 1}};
// In from the left at one pixel a frame and 6 of alpha, still from frame 40; out the same way.
constexpr ScriptPicture kSceneIn = SlideIn(1, -40, 0, 0, 0);
constexpr ScriptPicture kScene = Held(1, 0, 0, 0);
constexpr ScriptPicture kSceneOut = {1, 0, -1, 0, 0, kNoStop, 0, PICTURE_ALPHA, 255, -6};
constexpr int kSpeakers40[] = {3, 2, 3, 1, 8};
constexpr ScriptPortrait kPortraits40[] = {{40, 10, 3}, {70, 11, 1}};
constexpr FlagWrite kArms[] = {{124, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers10, kPortraits10),
    Line(30, 0).Bound(39).Picture(kSceneIn),
    Lines(40, 80, kSpeakers40, kPortraits40).Picture(kScene),
    Lines(90, 100, 8).LineAt(30).Picture(kScene),
    Line(110, 3).LineAt(80).Picture(kSceneOut),
    Line(120, 1),
    Finish(130).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent123::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {130, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
