// The party catches up with Npc01, who blinds everyone with a glaring light and sends three orbs
// against them (9180, 9181, 9182). Only the first orb's entry records the party's level.
#include "events/story/1800/Story1800.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // none of the three is drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {8, "img1/Chara/Npc01_L.png"},
    {9, "img1/Chara/Npc01_S.png"},
};

constexpr int kSpeakers40[] = {108, 44, 1, 108};
constexpr int kSpeakers90[] = {1, 42, 1};
constexpr int kSpeakers150[] = {1, 42, 44, 42, 2, 44, 1, 2, 1, 2, 42, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},  {20, 10, 1},  {30, 0, 108}, {50, 9, 44}, {100, 9, 42},
                                         {130, 11, 2, 120}, {150, 10, 1}, {160, 0, 42}, {170, 1, 44}};
constexpr EventEnemy kOrbs[] = {{13, 9180, 1}, {15, 9181, 1}, {16, 9182, 1}};

// The glare, white light added between the portraits and the message box: it covers the faces
// but the lines stay readable. It rises 5 a frame in 80 and stays full up to the battle.
constexpr ScriptFade kGlareRises = Flash(255, 255, 255, 0, 5);
constexpr ScriptFade kGlare = Flash(255, 255, 255, 255, 0);

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    Line(30, 1).LineAt(100).Portraits(kPortraits),
    Lines(40, 70, kSpeakers40, kPortraits),
    Line(80, 2).LineAt(60).UnderBox(kGlareRises),
    Lines(90, 110, kSpeakers90, kPortraits).UnderBox(kGlare),
    Battle(120, 210, kOrbs).UnderBox(kGlare),
    // There is no phase 140.
    Resume(130, 9180).LineAt(120).Speaker(2).Portraits(kPortraits).Then(150),
    Lines(150, 260, kSpeakers150, kPortraits),
    Finish(270),
};

}  // namespace

const EventScript CEvent1810::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {270, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
