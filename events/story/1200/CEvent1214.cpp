// The other of Pc38 and Pc39 meets the party and joins: Pc39 when Pc38 is already a companion,
// Pc38 otherwise. Once the floor's boss scene (1212) is done, Pc40 has its say in a longer middle.
#include "events/story/1200/Story1200.h"

namespace {

constexpr ScriptBranch kByPc38[] = {IfRecruited(38, CMP_GE, 1, 10), Otherwise(510)};
constexpr ScriptBranch kPc39AfterTheBoss[] = {IfFlag(1212, CMP_GE, 2, 200), Otherwise(120)};
constexpr ScriptBranch kPc38AfterTheBoss[] = {IfFlag(1212, CMP_GE, 2, 700), Otherwise(620)};

constexpr int kSpeakers10[] = {0, 1, 39, 2, 39, 39, 1, 39, 39, 2, 39};
constexpr int kSpeakers120[] = {1, 2, 39};
constexpr int kSpeakers200[] = {1, 39, 2, 40, 39, 40, 39, 2, 1, 39, 39, 2, 39, 1, 39};
constexpr int kSpeakers510[] = {0, 1, 38, 2, 38, 38, 1, 38, 38, 2, 38};
constexpr int kSpeakers620[] = {1, 2, 38};
constexpr int kSpeakers700[] = {1, 38, 2, 40, 38, 40, 38, 2, 1, 38, 38, 2, 38, 1, 38};
constexpr ScriptPortrait kPortraits[] = {
    {20, 10, 1},  {30, 0, 39},  {40, 11, 2},  {230, 9, 40},
    {520, 10, 1}, {530, 0, 38}, {540, 11, 2}, {730, 9, 40},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Branches(kByPc38),
    Lines(10, 110, kSpeakers10, kPortraits).Branches(kPc39AfterTheBoss),
    Lines(120, 140, kSpeakers120).Then(400),
    Lines(200, 340, kSpeakers200, kPortraits).Then(400),
    Banner(400, 39),
    Finish(420).Recruit(39),
    Lines(510, 610, kSpeakers510, kPortraits).Branches(kPc38AfterTheBoss),
    Lines(620, 640, kSpeakers620).Then(900),
    Lines(700, 840, kSpeakers700, kPortraits).Then(900),
    Banner(900, 38),
    Finish(920).Recruit(38),
};

}  // namespace

const EventScript CEvent1214::Script = {
    .constants = {.trigger = 1, .symbol = 5, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = floor12::kBannerOnly,
    .pictureCount = std::size(floor12::kBannerOnly),
    .closingPhases = {420, 920, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
