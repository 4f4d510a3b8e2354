// An ambush of five field enemies while Pc12 runs past; arms floor 2's 215.
#include "events/story/0100/Story0100.h"

namespace {

// Slot 1 is the picture that row 90 draws through .image = 1.
constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Chara/Pc12_L.png"},
};

// Five entries for Lines(10, 50); the last of them, 0, falls on phase 50.
constexpr int kSpeakers10[] = {1, 2, 1, 2, 0};
constexpr ScriptPortrait kPortraits10[] = {{10, 10, 1}, {20, 11, 2}};
constexpr int kSpeakers110[] = {1, 2, 4, 2, 4, 2, 1};
// Only phases 130 and 170 change portraits, each to that phase's speaker: 4 is the third entry of
// kSpeakers110, and 1 is the seventh.
constexpr ScriptPortrait kPortraits110[] = {{130, 10, 4}, {170, 10, 1}};
// Five enemies whose first fields run from 12 to 16, drawn from three enemy numbers, with 105 and
// 107 used twice each.
constexpr EventEnemy kAmbush[] = {{12, 105, 1}, {13, 106, 1}, {14, 105, 1}, {15, 107, 1}, {16, 107, 1}};
// The 120 matches LineAt(120) on the resume row, and the 2 matches its Speaker(2).
constexpr ScriptPortrait kPortraits190[] = {{190, 11, 2, 120}};
constexpr int kSpeakers200[] = {1, 3, 2, 4};
constexpr ScriptPortrait kPortraits200[] = {{200, 10, 1}, {210, 0, 3}, {230, 1, 4}};
// Finish(240) writes this arming of 215 and is the only closing phase listed.
constexpr FlagWrite kArms[] = {{215, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 50, kSpeakers10, kPortraits10),
    Line(60, 2).LineAt(40),
    Lines(70, 80, 0),
    // Pc12 crosses the screen from the left, over the message box.
    Line(90, 12).Picture({.image = 1, .x = -800, .dx = 30, .y = 0, .dy = 0}).Bound(39),
    Line(100, 2).LineAt(40),
    Lines(110, 170, kSpeakers110, kPortraits110),
    Battle(180, 210, kAmbush).DialogueOff(),
    ResumeNoRecord(190).LineAt(120).Speaker(2).Portraits(kPortraits190),
    Lines(200, 230, kSpeakers200, kPortraits200),
    Finish(240).Writes(kArms).AtFrame1(),
};

}  // namespace

const EventScript CEvent118::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {240, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
