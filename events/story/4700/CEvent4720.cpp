// The battle at the great hole of floor 47: the hole's guardian, Pc51 under another's control,
// fought twice as boss 9411 (tier 1, then tier 2 after it has healed itself from the spirits), a
// flash of Npc01 that strikes it down, and the talk over closing the hole. Its end opens floor
// 21's second map and arms the town scene 61. A lost battle fought again takes the tier from this
// event's phase (the battle's retry reads it), so the phase numbers below must stay as they are.
#include "events/CEventManager.h"
#include "events/story/4700/Story4700.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {8, "img1/Chara/Npc01_L.png"},
    {9, "img1/Chara/Npc01_S.png"},
};

constexpr int kClosingPhase = 1170;

// The spirits' purple glow and Npc01's white light stand behind the speakers.
constexpr ScriptFade Purple(int a, int b) { return {192, 0, 255, a, b, 1, 0, 0}; }
constexpr ScriptFade kPurpleRises = Capped(Purple(0, 3), 180);
constexpr ScriptFade kPurpleHeld = Purple(180, 0);
constexpr ScriptFade kPurpleFades = Purple(180, -3);
constexpr ScriptFade kPurpleUntilTheFlash = Frames(Purple(180, 0), 1, 19);
constexpr ScriptFade kLightRises = Capped(Flash(255, 255, 255, 0, 3), 180);
constexpr ScriptFade kLightHeld = Flash(255, 255, 255, 180, 0);
constexpr ScriptFade kLightUntilTheBurst = Frames(Flash(255, 255, 255, 180, 0), 1, 180);

// Over everything: Npc01's flash, the burst of light and the dip to black.
constexpr ScriptFade kFlash[] = {Frames(Flash(255, 255, 255, 0, 15), 1, 20)};
constexpr ScriptFade kBurst[] = {Frames(Flash(255, 255, 255, 0, 6), 1, 180), From(Flash(255, 255, 255, 1080, -3), 181)};
constexpr ScriptFade kDip[] = {Frames(Black(0, 3), 1, 120), From(Black(720, -3), 121)};

constexpr EventEnemy kFirstBattle[] = {{13, 9411, 1}};
constexpr EventEnemy kSecondBattle[] = {{13, 9411, 2}};

constexpr int kSpeakers20[] = {2, -1, 20, -1, -1};
constexpr int kSpeakers80[] = {1, 46, 50, 0};
constexpr int kSpeakers150[] = {51, 51, 50, 45, 44, 40, 45, 40, 50, 51, 50};
constexpr int kSpeakers270[] = {50, 51, 51, 51, 2, 51, 1, 2, 51};
constexpr int kSpeakers380[] = {51, 1, 51, 51};
constexpr int kSpeakers430[] = {-1, 2, 1};
constexpr int kSpeakers470[] = {51, 1, 51, 51, 1, 2};
constexpr int kSpeakers550[] = {2, 1, 51};
constexpr int kSpeakers590[] = {51, 0, 108};
constexpr int kSpeakers630[] = {51, 1, 2, 50, 51, 108, 108};
constexpr int kSpeakers710[] = {2, 1};
constexpr int kSpeakers750[] = {20, 50};
constexpr int kSpeakers790[] = {49, 1};
constexpr int kSpeakers820[] = {-1, 1,  2,  1,  42, 50, 44, 1,  108, 2,  1,  50, -1, 2,  1,  -1, -1, 45,
                                2,  44, 2,  44, 2,  44, 2,  44, 45,  50, 44, 44, 50, 44, 2,  1,  2};

constexpr ScriptPortrait kPortraits[] = {
    {10, 10, 1},       {20, 11, 2},       {40, 9, 20},       {70, 11, 44},     {90, 9, 46},
    {100, 11, 50},     {140, 0, 51, 41},  {180, 9, 45},      {190, 10, 44},    {200, 11, 40},
    {230, 10, 50},     {310, 11, 2},      {330, 9, 1},       {380, 0, 51},     {390, 11, 1},
    {440, 10, 2},      {550, 11, 2},      {560, 10, 1},      {570, 0, 51},     {660, 9, 50},
    {730, kAllSlots, 0, 180},             {730, kHideBox, 0, 180},             {740, 10, 1},
    {750, 11, 20},     {760, 9, 50},      {770, 0, 51},      {780, 0, 0, 40},  {790, 9, 49},
    {810, kAllSlots, 0, 120},             {810, kHideBox, 0, 120},             {830, 11, 1},
    {840, 10, 2},      {860, 9, 42},      {870, 8, 50},      {880, 11, 44},    {890, 7, 1},
    {990, 9, 45},
};

// The end: the deep-floor flag goes through the manager's own batch first, then the event's
// own flag, the unread mark 2213 and the town scene 61, in that order.
constexpr FlagWrite kEnd[] = {{4720, 2}, {2213, 1}, {61, 1}};
int CloseAtTheHole(CEvent& event, const ScriptRow&)
{
    if (event.Frame >= 20) event.Manager->ArmDeepFloorFlag();
    return event.FinishWithFlags(kEnd, static_cast<int>(std::size(kEnd)));
}

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 1).LineAt(61).Bound(67).Portraits(kPortraits),
    Lines(20, 60, kSpeakers20, kPortraits),
    Line(70, 44).Portraits(kPortraits).Then(71),
    Line(71, 1).Then(80),
    Lines(80, 110, kSpeakers80, kPortraits),
    Line(120, 46).Then(140),
    Line(140, 51).LineAt(121).Bound(127).Portraits(kPortraits),
    Lines(150, 250, kSpeakers150, kPortraits).Then(251),
    Line(251, 50).Then(260),
    Line(260, 51).Then(261),
    Line(261, 51).Then(270),
    Lines(270, 350, kSpeakers270, kPortraits),
    Battle(360, 221, kFirstBattle),
    ResumeRecord(370, 9411, 100).EndsOn(128),
    Lines(380, 410, kSpeakers380, kPortraits),
    Wait(420, 90).UnderPortraits(kPurpleRises),
    Lines(430, 450, kSpeakers430, kPortraits).UnderPortraits(kPurpleHeld),
    Wait(460, 90).UnderPortraits(kPurpleFades),
    Lines(470, 520, kSpeakers470),
    Battle(530, 221, kSecondBattle),
    ResumeRecord(540, 9411, 100).EndsOn(128),
    Lines(550, 570, kSpeakers550, kPortraits),
    Wait(580, 90).UnderPortraits(kPurpleRises),
    Lines(590, 610, kSpeakers590).UnderPortraits(kPurpleHeld),
    Wait(620, 80).UnderPortraits(kPurpleUntilTheFlash).Flashes(kFlash),
    Lines(630, 690, kSpeakers630, kPortraits),
    Wait(700, 90).UnderPortraits(kLightRises),
    Lines(710, 720, kSpeakers710).UnderPortraits(kLightHeld),
    Wait(730, 500).UnderPortraits(kLightUntilTheBurst).Flashes(kBurst).Portraits(kPortraits),
    Line(740, 1).LineAt(100).Portraits(kPortraits),
    Lines(750, 760, kSpeakers750, kPortraits),
    Line(770, 51).LineAt(91).Bound(97).Portraits(kPortraits),
    Line(780, 50).LineAt(101).Bound(107).Portraits(kPortraits),
    Lines(790, 800, kSpeakers790, kPortraits),
    Wait(810, 280).Flashes(kDip).Portraits(kPortraits),
    Lines(820, 1160, kSpeakers820, kPortraits),
    HookRow(kClosingPhase, CloseAtTheHole),
};

}  // namespace

const EventScript CEvent4720::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {kClosingPhase, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
