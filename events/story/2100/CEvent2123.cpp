// At (60, 83) of the changed floor 21, after the town's scene with Pc51: a long talk that hands
// over item 909 and leads back to the town (scene 64).
#include "events/story/2100/Story2100.h"

namespace {

using namespace deepfloors;

constexpr int kSpeakers20[] = {51, 1, 51, 1, 51, 1, 51};
constexpr int kSpeakers100[] = {1, 44, 2, 51, 1, 2, 51, 1, 2, 51, 50, 1};
constexpr int kSpeakers230[] = {42, 1, 2, 51, 1, 51};
constexpr int kSpeakers310[] = {1, 29, 2, 29, 51, 1, 2, 29, 1, 51, 50, 1, 2, 1};
constexpr ScriptPortrait kPortraits[] = {{10, 11, 1},  {20, 0, 51},  {91, 10, 44},  {120, 10, 2},
                                         {200, 1, 50}, {220, 10, 46}, {230, 1, 42}, {250, 10, 2},
                                         {320, 1, 29}, {410, 0, 50}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(20).Portraits(kPortraits),
    Lines(20, 80, kSpeakers20, kPortraits),
    // Two lines slip in between their neighbours: 90, 91, then 100; 220, 221, then 230.
    Line(90, 1).Then(91),
    Line(91, 44).Portraits(kPortraits).Then(100),
    Lines(100, 210, kSpeakers100, kPortraits),
    Line(220, 46).Portraits(kPortraits).Then(221),
    Line(221, 46).Then(230),
    Lines(230, 280, kSpeakers230, kPortraits),
    // The item notice fades out at 50 a frame here; the count is 1 afterwards.
    FindNotice<909>(290).Out(50, 10),
    Lines(310, 440, kSpeakers310, kPortraits),
    FindEnd<64>(450),
};

// No mark; the banner pictures are loaded with the panel and never drawn.
constexpr EventScript Script2123()
{
    EventScript script = DeepScript(kNoMark, kRows, 450);
    script.pictures = storyshapes::kAlertAndJoin;
    script.pictureCount = static_cast<int>(std::size(storyshapes::kAlertAndJoin));
    return script;
}

}  // namespace

const EventScript CEvent2123::Script = Script2123();
