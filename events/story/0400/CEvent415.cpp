// The boss of 415 (enemy 9040) drops item 825, the second ingredient of the antidote; the party
// talks it over when floor 3's 317 has given the first.
#include "events/story/0400/Story0400.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {2, 3, 3, 1, 4, 2, 1};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 3}, {40, 1, 1}, {50, 0, 4}};
constexpr EventEnemy kBoss[] = {{13, 9040, 1}};
constexpr ScriptPortrait kPortraits90[] = {{90, 10, 3, 120}};
constexpr int kSpeakers120[] = {2, 1};
constexpr ScriptPortrait kPortraits120[] = {{120, 11, 2}, {130, 0, 1}};
// Written on the first frame of 140, before the closing lines.
constexpr FlagWrite kOwnDone[] = {{kOwnFlag, 2}};
constexpr ScriptItem kIngredient[] = {{ITEM_GIVE, 825, 1}};
constexpr ScriptBranch kAfterIngredient[] = {IfFlag(317, CMP_EQ, 2, 200), Otherwise(400)};
constexpr int kSpeakers200[] = {3, 2, 1, 4, 1};
constexpr ScriptPortrait kPortraits200[] = {{230, 1, 4}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 70, kSpeakers10, kPortraits10),
    Battle(80, 210, kBoss),
    Resume(90, 9040).LineAt(120).Speaker(3).Portraits(kPortraits90),
    ItemNotice(100, kItemGotFormat, 825).Out(40, 10),
    Lines(120, 130, kSpeakers120, kPortraits120),
    Wait(140, 1).FlagsOn(1, kOwnDone).Items(kIngredient).Branches(kAfterIngredient).Then(400),
    Lines(200, 240, kSpeakers200, kPortraits200).Then(400),
    EndWithoutFlags(400),
};

}  // namespace

const EventScript CEvent415::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {400, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
