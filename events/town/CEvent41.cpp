// The mended umbrella: the materials and the price are taken where they are held, item 818
// gives way to item 819.
#include "events/town/TownEvents.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Town/BackGround4.png"},  // the background
    {2, "img1/Event/ItemBase1.png"},
    {3, "img1/Event/EventGraph01.png"},
};

constexpr ScriptPortrait kPortraits[] = {
    {10, 0, 13}, {200, 11, 1}, {220, kAllSlots, 0, 60}, {230, 0, 13}, {240, 11, 2}, {290, 10, 1},
};
constexpr int kSpeakers200[] = {1, 13};
constexpr int kSpeakers230[] = {13, 2, 13};
constexpr int kSpeakers290[] = {1, 13, 2, 1};

// Time passes while the umbrella is mended: out to black and back in.
constexpr ScriptFade kTimeSkip[] = {Frames(Black(0, 5), 1, 79), Frames(Black(655, -5), 80, 159)};
constexpr ScriptPicture kSlidingIn[] = {SlideIn(2, -340, -300, -140, 0), SlideIn(3, 240, 280, 300, 1)};
constexpr ScriptPicture kAtRest[] = {Held(2, -300, -140, 0), Held(3, 280, 300, 1)};
// Nothing goes below zero: what is missing is simply not taken.
constexpr ScriptItem kMended[] = {
    {ITEM_TAKE_HELD, 561}, {ITEM_TAKE_HELD, 567}, {ITEM_PAY, 0, 120}, {ITEM_SET, 819}, {ITEM_CLEAR, 818},
};

// The box goes with the portraits while the screen is black.
int BoxOffInTheDark(CEvent& event, const ScriptRow&)
{
    if (event.Frame == 60) event.DialogueOn = 0;
    return 0;
}

constexpr ScriptRow kRows[] = {
    TownOpening(),
    Line(10, 13).Portraits(kPortraits).LineAt(20).Then(200),
    Lines(200, 210, kSpeakers200, kPortraits),
    HookRow(220, BoxOffInTheDark).Portraits(kPortraits).Flashes(kTimeSkip).EndsOn(160),
    Lines(230, 250, kSpeakers230, kPortraits),
    Wait(260, 80).Pictures(kSlidingIn),
    ItemNotice(270).Pictures(kAtRest),
    Lines(290, 320, kSpeakers290, kPortraits).Pictures(kAtRest),
    TownClose(330).Pictures(kAtRest).Items(kMended),
};

}  // namespace

const EventScript CEvent41::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_TOWN,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {-1, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
    .tint = {0, 255, 200},
    .yesNoCursor = 1,
};
