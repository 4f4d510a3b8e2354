// The shadow of Pc07 on floor 49. Beaten, it is recorded at 100 and leaves one black fragment
// (item 861) in a flash of white; Pc50 and Pc30 speak of what the shadows are.
#include "events/story/4900/Story4900.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {1007, 7, 1, 1007, 7, 1, 1007, 32, 1, 7, 32, 36, 1, 2, 36, 1};
constexpr int kSpeakers200[] = {7, 1};
constexpr int kSpeakers230[] = {1, -1, 1, 2, 1};
constexpr int kSpeakers310[] = {1, 50, 2, 50, 1, 50, 2, 1, 50, 1, 2, 50, 1, 50, 1};
constexpr int kSpeakers500[] = {30, 1, 2};
constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},  {20, 0, 1007}, {30, 11, 7},  {90, 9, 32},  {130, 10, 36}, {150, 9, 2}, {190, 10, 1, 120},
    {200, 11, 7}, {260, 9, 2},   {300, 0, 50}, {460, 0, 0},  {480, 8, 30},
};
constexpr EventEnemy kShadow[] = {{13, 2007, 1}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    LateLine(Line(10, 1), 21).Portraits(kPortraits),
    Lines(20, 170, kSpeakers20, kPortraits),
    Battle(180, 250, kShadow),
    DeepResume(190, 2007).LineAt(120).Speaker(1).Portraits(kPortraits),
    Lines(200, 210, kSpeakers200, kPortraits),
    // The shadow breaks up in white; its fragment is announced in 221 and 222.
    Wait(220, 40).Fade(Frames(Flash(255, 255, 255, 0, 15), 1, 14)).Then(221),
    FragmentNotice<1>(221).StepsOfOne().Then(230),
    Lines(230, 270, kSpeakers230, kPortraits),
    LateLine(Line(280, 0), 21),
    Line(290, 1),
    LateLine(Line(300, 50), 61).Portraits(kPortraits),
    Lines(310, 450, kSpeakers310, kPortraits),
    LateLine(Line(460, 1), 101).Portraits(kPortraits),
    Line(470, 2),
    Line(480, 30).Portraits(kPortraits).Then(500),
    Lines(500, 520, kSpeakers500),
    Finish(530),
};

}  // namespace

const EventScript CEvent4911::Script = BattleScript(kRows, 530);
