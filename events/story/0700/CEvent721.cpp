// Pc28 shows herself; her dolls multiply from one to three and fight the party (9076 with the
// units 9077 and 9078); beaten, she joins.
#include "events/story/0700/Story0700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},  // loaded and never drawn
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {3, "img1/Event/EventGraph08.png"},
    {4, "img1/Event/EventGraph15.png"},  // loaded and never drawn
    {5, "img1/Event/EventGraph16.png"},  // loaded and never drawn
};

// Doll A slides in as in the glimpses but stays; B and C fade in where they stand. Drawn C, B,
// A, so that A covers B and B covers C.
constexpr ScriptPicture kDollASlides = {3, 120, 1, 290, 0, 180, 1, PICTURE_ALPHA, 0, 8};
constexpr ScriptPicture kDollA = Held(3, 180, 290, 1);
constexpr ScriptPicture kDollB = Held(3, 210, 280, 1);
constexpr ScriptPicture kDollC = Held(3, 240, 270, 1);
constexpr ScriptPicture kDollBFadesIn = {3, 210, 0, 280, 0, kNoStop, 1, PICTURE_ALPHA, 0, 8};
constexpr ScriptPicture kDollCFadesIn = {3, 240, 0, 270, 0, kNoStop, 1, PICTURE_ALPHA, 0, 8};
constexpr ScriptPicture kSecondDollArrives[] = {kDollBFadesIn, kDollA};
constexpr ScriptPicture kTwoDolls[] = {kDollB, kDollA};
constexpr ScriptPicture kThirdDollArrives[] = {kDollCFadesIn, kDollB, kDollA};
constexpr ScriptPicture kThreeDolls[] = {kDollC, kDollB, kDollA};

constexpr int kSpeakers40[] = {1, 2, 28, 2};
constexpr int kSpeakers110[] = {1, 28, 2};
constexpr EventEnemy kDolls[] = {{13, 9076, 1}};
constexpr int kDollUnits[] = {9077, 9078};
constexpr int kSpeakers160[] = {28, 1, 28, 2, 1, 3, 1, 3, 28, 3, 28, 1, 3, 3, 28};
constexpr int kSpeakers320[] = {2, 3, 1, 28, 2, 28, 1, 3, 28};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 2},       {20, 10, 1},  {60, 0, 28},  {150, 11, 2, 120},
                                         {160, 0, 28},      {170, 10, 1}, {210, 9, 3}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 2).LineAt(20).Portraits(kPortraits),
    Line(20, 1).Portraits(kPortraits),
    Wait(30, 90).Picture(kDollASlides),
    Lines(40, 70, kSpeakers40, kPortraits).Picture(kDollA),
    Wait(80, 90).Pictures(kSecondDollArrives),
    Line(90, 2).Pictures(kTwoDolls),
    Wait(100, 90).Pictures(kThirdDollArrives),
    Lines(110, 130, kSpeakers110).Pictures(kThreeDolls),
    Battle(140, 220, kDolls).Pictures(kThreeDolls),
    Resume(150, 9076).AlsoRecords(kDollUnits).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(160, 300, kSpeakers160, kPortraits).Then(320),
    Lines(320, 400, kSpeakers320),
    Banner(410, 28),
    Finish(430).Recruit(28),
};

}  // namespace

const EventScript CEvent721::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {430, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
