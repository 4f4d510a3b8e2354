// The skirmish across the valley: Pc45 and Pc46 clash with Pc40 (its second art, then its
// third) while the party watches, in scene cuts and flashes of light.
#include "events/story/1100/Story1100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {3, "img1/Chara/Pc402_L.png"},  // portrait 103
    {4, "img1/Chara/Pc402_S.png"},  // speaker 103
    {6, "img1/Chara/Pc403_L.png"},  // portrait 106
    {7, "img1/Chara/Pc403_S.png"},  // speaker 106
};

constexpr int kSpeakers20[] = {2, 1, 2};
constexpr int kSpeakers70[] = {103, 45, 103};
constexpr int kSpeakers110[] = {103, 46, 103};
constexpr int kSpeakers150[] = {46, 106};
constexpr int kSpeakers180[] = {4, 3, 2, 3, 2, 1, 2, 1, 4, 3, 1, 3, 1, 1, 2};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},
    {20, 11, 2},
    {60, kAllSlots, 0, 70},
    {60, kHideBox, 0, 70},
    {60, 10, 45, 220},
    {70, 0, 103},
    {120, 11, 46},
    {140, 0, 106, 20},
    {170, kHideBox, 0, 70},
    {170, kAllSlots, 0, 70},
    {170, 11, 2, 70},
    {170, 10, 1, 70},
    {180, 0, 4},
    {190, 1, 3},
};

// The first cut: black in over 64 frames and out again from 80; the far side of the valley
// lights up late, from frame 230, in added white that starts at 128 and dies away.
constexpr ScriptFade kCutWithLateFlash[] = {
    Frames(Black(0, 4), 1, 80),
    From(Black(720, -4), 81),
    From(Flash(255, 255, 255, 2888, -12), 230),
};
// The hit: magenta over everything for nine frames, then added and fading.
constexpr ScriptFade kHit[] = {
    Frames(ScriptFade{255, 0, 255, 255, 0}, 1, 9),
    From(Flash(255, 0, 255, 300, -10), 10),
};
constexpr ScriptFade kWhiteFlash[] = {
    Frames(Flash(255, 255, 255, 0, 13), 1, 30),
    From(Flash(255, 255, 255, 780, -13), 31),
};
constexpr ScriptFade kSecondCut[] = {
    Frames(Black(0, 4), 1, 80),
    From(Black(640, -4), 81),
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 40, kSpeakers20, kPortraits).Then(60),
    Line(60, 45).LineAt(220).Bound(239).Portraits(kPortraits).Flashes(kCutWithLateFlash),
    Lines(70, 90, kSpeakers70, kPortraits),
    Line(100, 46).Bound(29).Flashes(kHit),
    Lines(110, 130, kSpeakers110, kPortraits),
    Line(140, 45).LineAt(100).Portraits(kPortraits).Flashes(kWhiteFlash),
    Lines(150, 160, kSpeakers150),
    Line(170, 2).LineAt(220).Portraits(kPortraits).Flashes(kSecondCut),
    Lines(180, 320, kSpeakers180, kPortraits),
    Finish(330),
};

}  // namespace

const EventScript CEvent1114::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {330, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
