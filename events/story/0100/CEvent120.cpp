// The monster with the umbrella (enemy 9001); the party brings back item 818, the damaged
// umbrella, and arms the town's repair scene 40.
#include "events/story/0100/Story0100.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/ItemBase1.png"},
    {2, "img1/Event/EventGraph02.png"},
    {3, "img1/Event/EventGraph00.png"},
};

constexpr int kSpeakers10[] = {4, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 0, 4}, {20, 1, 1}};
// The panel and the monster slide in together, then hold while the party talks.
constexpr ScriptPicture kMonsterIn[] = {SlideIn(1, -20, 20, -140, 0), SlideIn(2, 540, 580, 360, 1)};
constexpr ScriptPicture kMonster[] = {Held(1, 20, -140, 0), Held(2, 580, 360, 1)};
constexpr int kSpeakers40[] = {2, 1, 2, 1};
constexpr ScriptPortrait kPortraits40[] = {{40, 0, 2}};
constexpr EventEnemy kBoss[] = {{13, 9001, 1}};
constexpr ScriptPortrait kPortraits90[] = {{90, 0, 2, 120}};
// Then the umbrella it dropped.
constexpr ScriptPicture kUmbrellaIn[] = {SlideIn(1, -20, 20, -140, 0), SlideIn(3, 540, 580, 300, 1)};
constexpr ScriptPicture kUmbrella[] = {Held(1, 20, -140, 0), Held(3, 580, 300, 1)};
constexpr ScriptPicture kUmbrellaOut[] = {Fading(Held(1, 20, -140, 0), 240, -12),
                                          Fading(Held(3, 580, 300, 1), 240, -12)};
constexpr int kSpeakers110[] = {3, 1, 4, 2, 4};
constexpr ScriptPortrait kPortraits110[] = {{110, 1, 3}, {120, 0, 1}, {130, 1, 4}, {140, 0, 2}};
constexpr FlagWrite kArms[] = {{40, 1}};
// The count becomes 1, not one more.
constexpr ScriptItem kItems[] = {{ITEM_SET, 818}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 20, kSpeakers10, kPortraits10),
    Wait(30, 80).Pictures(kMonsterIn),
    Lines(40, 70, kSpeakers40, kPortraits40).Pictures(kMonster),
    Battle(80, 210, kBoss).Pictures(kMonster),
    Resume(90, 9001).BlankLine().LineAt(120).Speaker(2).Portraits(kPortraits90),
    Wait(100, 80).Pictures(kUmbrellaIn),
    Lines(110, 150, kSpeakers110, kPortraits110).Pictures(kUmbrella),
    ItemNotice(160).Out(50, 20).Pictures(kUmbrella),
    Finish(180).Writes(kArms).Items(kItems).AtFrame1().Pictures(kUmbrellaOut),
};

}  // namespace

const EventScript CEvent120::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {180, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
