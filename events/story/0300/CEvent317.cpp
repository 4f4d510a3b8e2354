// The boss with the poison gland (enemy 9032): the party takes item 824, one ingredient of the
// antidote, and talks it over when floor 4's 415 has given the other.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr int kSpeakers10[] = {2, 3, 1, 3, 1, 2, 3};
constexpr ScriptPortrait kPortraits10[] = {{10, 11, 2}, {20, 10, 3}, {30, 1, 1}};
constexpr EventEnemy kBoss[] = {{13, 9032, 1}};
constexpr ScriptPortrait kPortraits90[] = {{90, 10, 3, 120}};
constexpr int kSpeakers100[] = {2, 1, 3};
constexpr int kSpeakers140[] = {2, 3};
constexpr ScriptPortrait kPortraits100[] = {{100, 11, 2}, {110, 0, 1}};
// Written on the first frame of 180, before the closing lines.
constexpr FlagWrite kOwnDone[] = {{kOwnFlag, 2}};
constexpr ScriptItem kGland[] = {{ITEM_GIVE, 824, 1}};
// The talk of 200..240 only when both ingredients are in hand.
constexpr ScriptBranch kAfterGland[] = {IfFlag(317, CMP_NE, 2, 400), IfFlag(415, CMP_NE, 2, 400), Otherwise(200)};
constexpr int kSpeakers200[] = {2, 2, 1, 4, 1};
constexpr ScriptPortrait kPortraits200[] = {{230, 1, 4}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Lines(10, 70, kSpeakers10, kPortraits10),
    Battle(80, 210, kBoss).DialogueOff(),
    Resume(90, 9032).LineAt(120).Speaker(3).Portraits(kPortraits90),
    Lines(100, 120, kSpeakers100, kPortraits100),
    Line(130, 3).LineAt(30),
    Lines(140, 150, kSpeakers140),
    ItemNotice(160).Out(50, 20),
    Wait(180, 1).FlagsOn(1, kOwnDone).Items(kGland).Branches(kAfterGland).Then(400),
    Lines(200, 240, kSpeakers200, kPortraits200).Then(400),
    EndWithoutFlags(400),
};

}  // namespace

const EventScript CEvent317::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {400, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
