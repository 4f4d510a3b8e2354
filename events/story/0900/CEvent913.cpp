// The floor's boss scene: Pc40, in its second art (code 103), is beaten as enemy 9094, powers up
// into its third art (code 106) under a white flash, and fights again at tier 2 with Pc45 and
// Pc46 beside the party as guest fighters; it leaves whatever the outcome, and after a fade to
// black the party talks it over with the two.
#include "events/story/0900/Story0900.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {3, "img1/Chara/Pc402_L.png"},  // portrait 103
    {4, "img1/Chara/Pc402_S.png"},  // speaker 103
    {6, "img1/Chara/Pc403_L.png"},  // portrait 106
    {7, "img1/Chara/Pc403_S.png"},  // speaker 106
};

constexpr int kSpeakers40[] = {33, 33, 1, 103, 103, 2, 103, 103};
constexpr int kSpeakers140[] = {33, 103, 103, 33, 2, 103};
constexpr EventEnemy kFirstBattle[] = {{13, 9094, 1}};
constexpr int kSpeakers220[] = {1, 103, 103};
// The power-up: white added 6 a frame to 474 on frame 79 (full from frame 43), then from 248 on
// frame 80 down 6 a frame to 14 on frame 119; the third art replaces the second on frame 60.
constexpr ScriptFade kPowerUp[] = {
    Frames(Flash(255, 255, 255, 0, 6), 1, 79),
    Frames(Flash(255, 255, 255, 728, -6), 80, 119),
};
constexpr int kSpeakers270[] = {3, 106};
// A shorter flash: 12 a frame on frames 20..29, then from 255 down 25 a frame on frames 30..39.
constexpr ScriptFade kSecondFlash[] = {
    Frames(Flash(255, 255, 255, 0, 12), 20, 29),
    Frames(Flash(255, 255, 255, 1005, -25), 30, 39),
};
constexpr int kSpeakers300[] = {106, 0, 45, 2, 46, 106, 45, 46, 1, 106};
// Pc45 and Pc46, not yet companions, stand in the front row for the second battle. A loss goes on
// with the scene like a win; the guests fought from copies of their records, so nothing of
// theirs needs putting back.
constexpr EventEnemy kSecondBattle[] = {{13, 9094, 2}};
constexpr GuestFighter kGuests[] = {
    {45, 0, 56},
    {46, 1, 56},
};
constexpr int kSpeakers420[] = {45, 46, 11, 106, 2, 106, 106, 106, 106, 1, 106, 106, 106, 106};
// The screen goes black 5 a frame (fully from frame 51), stays, and clears 5 a frame from
// frame 70; the scene is emptied under the black on frame 50.
constexpr ScriptFade kFadeToBlack[] = {
    Frames(Black(0, 5), 1, 69),
    Frames(Black(605, -5), 70, 119),
};
constexpr int kSpeakers600[] = {1, 46, 1,  1, 2,  1, 45, 1, 25, 25, 46, 25, 2,
                                46, 25, 4, 1, 46, 45, 1, 2,  45, 1,  46, 45};
constexpr int kSpeakers860[] = {1, 4, 1, 2};

constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},      {20, 11, 2},      {30, 0, 103},      {40, 9, 33},      {210, 11, 2, 120}, {220, 10, 1},
    {230, 0, 103},    {250, 0, 106, 60}, {250, 10, 25, 200}, {260, 9, 1},     {270, 9, 3},       {320, 9, 45},
    {340, 10, 46},    {380, 11, 1},     {410, 11, 45, 120}, {430, 10, 46},    {440, 9, 11},      {450, 0, 106},
    {460, 11, 2},     {510, 10, 1},     {570, 0, 0},       {590, kAllSlots, 0, 50}, {590, kHideBox, 0, 50},
    {590, 0, 45, 180}, {600, 11, 1},    {610, 1, 46},      {640, 10, 2},     {680, 11, 25},     {750, 10, 4},
    {760, 11, 1},     {800, 10, 2},     {850, 0, 0},       {850, 1, 0, 10},  {870, 0, 4},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Line(20, 2).Portraits(kPortraits),
    Line(30, 103).LineAt(60).Portraits(kPortraits),
    Lines(40, 110, kSpeakers40, kPortraits),
    Line(120, 1).Then(140),
    Lines(140, 190, kSpeakers140),
    Battle(200, 220, kFirstBattle),
    Resume(210, 9094).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(220, 240, kSpeakers220, kPortraits),
    Line(250, 25).LineAt(200).Portraits(kPortraits).Flashes(kPowerUp),
    Line(260, 1).Portraits(kPortraits).Then(261),
    Line(261, 2).Then(270),
    Lines(270, 280, kSpeakers270, kPortraits),
    Line(290, 2).LineAt(80).Flashes(kSecondFlash),
    Lines(300, 390, kSpeakers300, kPortraits),
    Battle(400, 220, kSecondBattle).Kind(4).Guests(kGuests),
    ResumeNoRecord(410).LineAt(120).Speaker(45).Portraits(kPortraits),
    Lines(420, 550, kSpeakers420, kPortraits).Then(570),
    Line(570, 2).LineAt(60).Portraits(kPortraits),
    Line(580, 1),
    Line(590, 45).LineAt(200).Portraits(kPortraits).Flashes(kFadeToBlack),
    Lines(600, 840, kSpeakers600, kPortraits),
    Line(850, 2).LineAt(90).Portraits(kPortraits),
    Lines(860, 890, kSpeakers860, kPortraits),
    Finish(900),
};

}  // namespace

const EventScript CEvent913::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {900, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
