// The second shadow battle: the shadows of Pc20, Pc34 and Pc26 together. Beaten, they leave
// three black fragments (item 861); the shadows of 34 and 26 are recorded at 100, the shadow of
// 20 keeps the count its defeats give it.
#include "Kit.h"
#include "events/story/5000/Story5000.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers40[] = {1, 20, 1, 1};
constexpr int kSpeakers110[] = {44, 4, 34, 26, 26, 20, 1020, 1, 1020, 1034, 20, 20, 1020, 1};
constexpr int kSpeakers270[] = {20, 1};
constexpr int kSpeakers350[] = {2, -1, 2, 44, 2};
constexpr int kSpeakers410[] = {1, 42, 42, 44};
constexpr int kSpeakers460[] = {-1, 1, 42};
constexpr int kSpeakers520[] = {44, 3, 3, 1, 3, 44, 3, 1, 42, 44, 3, 1};
constexpr ScriptPortrait kPortraits[] = {
    {10, 11, 20},  {30, 10, 1},   {31, 0, 1020},  {80, 1, 1034},  {90, 0, 1026},
    {110, 11, 44}, {120, 10, 4},  {130, 11, 34},  {140, 10, 26},  {160, 11, 20},
    {170, 0, 1020}, {180, 10, 1}, {260, 0, 1020, 120}, {270, 11, 20}, {280, 10, 1},
    {300, 9, 44},  {310, 11, 42}, {320, 0, 0, 60}, {350, 10, 2},  {410, 10, 1},
    {530, 0, 3},
};
constexpr EventEnemy kShadows[] = {{12, 2034, 1}, {13, 2020, 1}, {14, 2026, 1}};
constexpr int kAlsoRecorded[] = {2034};

// Between the dim and the portraits: the scene darkens further after the battle's talk.
void Darken(CEvent& event)
{
    if (event.Phase == 290) DimScreen(3 * event.Frame);
    if (event.Phase >= 300 && event.Phase <= 320) DimScreen(180);
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 20).LineAt(20).Portraits(kPortraits),
    Line(20, 20),
    Line(30, 1).Portraits(kPortraits).Then(31),
    LateLine(Line(31, 1020), 21).Portraits(kPortraits).Then(40),
    Lines(40, 70, kSpeakers40, kPortraits),
    LateLine(Line(80, 1034), 21).Portraits(kPortraits),
    Line(90, 1026).Portraits(kPortraits),
    LateLine(Line(100, 1), 21),
    Lines(110, 240, kSpeakers110, kPortraits),
    Battle(250, 250, kShadows),
    DeepResume(260, 2026).AlsoRecords(kAlsoRecorded).LineAt(120).Speaker(1020).Portraits(kPortraits),
    Lines(270, 280, kSpeakers270, kPortraits),
    Wait(290, 60),
    Line(300, 44).Portraits(kPortraits),
    Line(310, 42).Portraits(kPortraits),
    Wait(320, 60).Fade(Flash(255, 255, 255, 0, 12)).Portraits(kPortraits),
    Wait(330, 60).Fade(Flash(255, 255, 255, 300, -5)),
    LateLine(Line(340, 42), 31),
    Lines(350, 390, kSpeakers350, kPortraits),
    Line(400, 42).Then(401),
    Line(401, 42).Then(410),
    Lines(410, 440, kSpeakers410, kPortraits),
    Wait(450, 40).Fade(Frames(Flash(255, 255, 255, 0, 10), 1, 19)),
    Lines(460, 480, kSpeakers460),
    FragmentNotice<3>(490),
    LateLine(Line(510, 42), 21),
    Lines(520, 630, kSpeakers520, kPortraits),
    Finish(640),
};

}  // namespace

const EventScript CEvent5011::Script = BattleScript(kRows, 640, -1, Darken);
