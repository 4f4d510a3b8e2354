// The boss scene of floor 12. Pc40 (its third art) fights the party (9123); the sword spirit
// behind it shows itself, and Pc44, Pc42, Pc45 and Pc46 stand in the front row against it (9124).
// Win or lose, the spirit leaves, and after a time skip Pc40 asks to come along and joins.
#include "events/story/1200/Story1200.h"

namespace {

constexpr EventPicture kPictures[] = {
    {1, "img1/Event/Join1.png"},
    {2, "img1/Event/Join2.png"},
    {6, "img1/Chara/Pc403_L.png"},  // portrait 106
    {7, "img1/Chara/Pc403_S.png"},  // speaker 106
    {8, "img1/Chara/Npc01_L.png"},  // portrait 108
    {9, "img1/Chara/Npc01_S.png"},  // speaker 108
};

// Guests in the spirit battle, each only while not a companion: built from a copy of the
// record, so whatever the battle's end, the records are as they were.
constexpr GuestFighter kGuests[] = {
    {44, 0, 60},
    {42, 1, 56},
    {45, 2, 58},
    {46, 3, 57},
};
constexpr EventEnemy kPc40[] = {{13, 9123, 1}};
constexpr EventEnemy kSpirit[] = {{13, 9124, 1}};

// Black over 85 frames, held to 155, clear from 240: the time skip.
constexpr ScriptFade kTimeSkip[] = {
    Frames(Black(0, 3), 1, 119),
    From(Black(720, -3), 120),
};

constexpr int kSpeakers30[] = {106, 1, 2, 1, 106, 2, 106, 2, 1};
constexpr int kSpeakers150[] = {1, 2, 1, 1};
constexpr int kSpeakers220[] = {1, 2, 25};
constexpr int kSpeakers250[] = {1, 2, 25, 44, 1, 44, 42, 44, 42, 108, 2, 44, 45, 42,
                                45, 46, 1, 45, 2, 45, 1, 2, 44, 108, 2, 1, 108};
constexpr int kSpeakers540[] = {44, 108, 1, 108, 108};
constexpr int kSpeakers620[] = {40, 40, 33, 2, 40, 1, 40, 40, 1, 2, 40, 1, 40, 2, 1, 40, 44, 45, 1, 44, 1, 2, 45, 1};
constexpr int kSpeakers860[] = {44, 42};
constexpr int kSpeakers890[] = {46, 46};
constexpr int kSpeakers920[] = {2, 40, 2, 40, 33, 40, 40, 2, 1, 1, 40, 33};
constexpr ScriptPortrait kPortraits[] = {
    {20, 0, 106},        {40, 10, 1},         {50, 11, 2},         {130, 0, 106, 120},  {140, 0, 0, 30},
    {150, 10, 1},        {160, 11, 2},        {240, 11, 25},       {241, 0, 108, 30},   {260, 11, 2},
    {270, 9, 25},        {300, 11, 44},       {310, 10, 42},       {350, 9, 2},         {390, 11, 45},
    {400, 10, 46},       {410, 9, 1},         {430, 10, 2},        {470, 11, 44},       {530, 11, 2, 120},
    {540, 10, 44},       {550, 0, 108},       {560, 9, 1},         {590, 0, 0},         {610, kHideBox, 0, 120},
    {610, kAllSlots, 0, 120}, {610, 11, 33, 300}, {620, 0, 40},    {650, 1, 2},         {670, 10, 1},
    {780, 11, 44},       {790, 0, 45},        {870, 10, 42},       {880, 11, 0},        {880, 10, 0, 20},
    {890, 1, 46},        {910, 0, 0},         {910, 1, 0, 20},     {910, 10, 1, 110},   {920, 11, 2},
    {930, 0, 40},        {960, 1, 33},
};

constexpr ScriptRow kRows[] = {
    Wait(0, 20),
    Line(10, 106),
    Line(20, 106).LineAt(60).Portraits(kPortraits),
    Lines(30, 110, kSpeakers30, kPortraits),
    Battle(120, 221, kPc40),
    Resume(130, 9123).LineAt(120).Speaker(106).Portraits(kPortraits),
    Line(140, 106).Bound(59).Portraits(kPortraits),
    Lines(150, 180, kSpeakers150, kPortraits),
    Line(190, 0).LineAt(60),
    Line(200, 108).LineAt(60),
    Line(210, 1).LineAt(60),
    Lines(220, 240, kSpeakers220, kPortraits).Then(241),
    Line(241, 108).LineAt(130).Portraits(kPortraits).Then(250),
    Lines(250, 510, kSpeakers250, kPortraits),
    // A defeat here goes on with the scene as a victory does.
    Battle(520, 240, kSpirit).Kind(4).Guests(kGuests),
    Resume(530, 9124).LineAt(120).Speaker(2).Portraits(kPortraits),
    Lines(540, 580, kSpeakers540, kPortraits),
    Line(590, 2).LineAt(100).Portraits(kPortraits),
    Line(600, 1),
    Line(610, 33).LineAt(360).Portraits(kPortraits).Flashes(kTimeSkip),
    Lines(620, 850, kSpeakers620, kPortraits).Then(851),
    Line(851, 45).Then(860),
    Lines(860, 870, kSpeakers860, kPortraits),
    Line(880, 45).LineAt(110).Portraits(kPortraits),
    Lines(890, 900, kSpeakers890, kPortraits),
    Line(910, 1).LineAt(110).Portraits(kPortraits),
    Lines(920, 1030, kSpeakers920, kPortraits),
    Banner(1040, 40),
    Finish(1060).Recruit(40),
};

}  // namespace

const EventScript CEvent1212::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {1060, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
