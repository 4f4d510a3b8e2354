// A voice calls for help: Pc24, beaten down beside enemy 9060. After the battle Pc24 and Pc23
// find both their materials at hand; the party has key item 840 and Pc24 joins.
#include "events/story/0600/Story0600.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
};

constexpr int kSpeakers10[] = {0, 2, 2, 1, 2, 0};
constexpr int kSpeakers110[] = {1, 2, 24, 2, 1, 24, 2};
constexpr int kSpeakers200[] = {2, 24, 1, 24, 23, 24, 23, 24, 23, 23, 24};
constexpr int kSpeakers330[] = {1, 2, 24, 1};
constexpr ScriptPortrait kPortraits[] = {{20, 11, 2},      {40, 10, 1},  {100, 0, 24, 60},
                                         {200, 11, 2},     {220, 10, 1}, {240, 1, 23}};
constexpr EventEnemy kBoss[] = {{13, 9060, 1}};
constexpr ScriptPortrait kPortraits190[] = {{190, 0, 24, 120}};
// The banner bar stands above the notice while it comes and goes.
constexpr ScriptPicture kBarOverNotice = Held(1, 20, -140, 0);
constexpr ScriptItem kKeyItem[] = {{ITEM_SET, 840}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 60, kSpeakers10, kPortraits),
    // There is no phase 80.
    Line(70, 1).Then(90),
    Line(90, 2),
    Line(100, 24).LineAt(100).Portraits(kPortraits),
    Lines(110, 170, kSpeakers110),
    Battle(180, 210, kBoss),
    Resume(190, 9060).LineAt(120).Speaker(24).Portraits(kPortraits190),
    Lines(200, 300, kSpeakers200, kPortraits),
    ItemNotice(310).Picture(kBarOverNotice),
    Lines(330, 360, kSpeakers330),
    Banner(370, 24),
    Finish(390).Items(kKeyItem).Recruit(24),
};

}  // namespace

const EventScript CEvent610::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {390, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
