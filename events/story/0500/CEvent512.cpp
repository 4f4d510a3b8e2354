// Pc15's talk: short until Pc15 has begun 120 battles in the front row (the event stays armed),
// then the long one with its green flash, which closes the event.
#include "events/story/0500/Story0500.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},  // never drawn
    {2, "img1/Event/Join2.png"},
};

constexpr ScriptBranch kLongTalk[] = {IfBattleCount(15, CMP_GE, 120, 200)};
constexpr int kSpeakersShort[] = {2, 1, 1, 2, 2, 1, 1, 2, 1};
constexpr int kSpeakersLong[] = {2, 1, 15, 15, 15, 1, 15};
constexpr int kSpeakers280[] = {2, 15, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2}, {20, 10, 1}, {200, 11, 2}, {210, 10, 1}, {220, 0, 15}};
// Light added under a yellow-green tint: up 5 a frame, a jump to full on frame 30, then down 8
// a frame to nothing from frame 60, long before the line on frame 100.
constexpr ScriptFade kFlash[] = {
    Frames(TintedFlash(160, 255, 0, 0, 5), 1, 29),
    Frames(TintedFlash(160, 255, 0, 495, -8), 30, 59),
    From(TintedFlash(160, 255, 0, 0, 0), 60),
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kLongTalk),
    Lines(10, 90, kSpeakersShort, kPortraits),
    EndWithoutFlags(100),
    Lines(200, 260, kSpeakersLong, kPortraits),
    Line(270, 15).LineAt(100).Flashes(kFlash),
    Lines(280, 300, kSpeakers280),
    Finish(310),
};

}  // namespace

const EventScript CEvent512::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {100, 310, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
