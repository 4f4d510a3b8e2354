// The battle fought with guest fighters: Pc44 and Pc42, not yet companions, stand in the front
// row at level 54 against enemy 9030; once Pc44 has joined, the party fights 9037 alone. The
// victory opens the plant blocker 326.
#include "events/story/0300/Story0300.h"

namespace {

constexpr EventPicture kPictures[] = {
    {0, "img1/Event/Alert.png"},
};

constexpr ScriptPortrait kPortraits[] = {
    {1, 11, 2},   {3, 10, 1},    {10, 1, 44},   {80, 0, 42},   {90, 10, 6},  {140, 10, 1},
    {220, 11, 3}, {310, 11, 2},  {370, 0, 42},  {380, 11, 6},  {420, 0, 0},  {420, 1, 0},
    {420, 10, 2, 100}, {450, 0, 4}, {460, 1, 1},
};
constexpr int kSpeakers20[] = {2, 1, 44, 1, 2, 44, 42, 6, 42};
constexpr int kSpeakers110[] = {2, 6, 44, 1, 42, 6, 1, 44, 6, 42, 42, 3, 44, 44, 1, 42, 1, 44, 42, 44, 2, 1, 44, 42};
constexpr ScriptPortrait kPortraits360[] = {{360, 1, 44, 120}};
constexpr int kSpeakers370[] = {42, 6, 44, 42, 42};
constexpr int kSpeakers430[] = {6, 6, 4, 1, 1, 4, 1};
constexpr int kSpeakers500[] = {6, 2, 1, 2};

constexpr EventEnemy kBoss[] = {{13, 9030, 1}};
// Once Pc44 has joined the party fights another form of the boss, without guests.
constexpr EventEnemy kBossAfterPc44Joined[] = {{13, 9037, 1}};
constexpr GuestFighter kGuests[] = {
    {44, 0, 54, 44},
    {42, 1, 54, 44},
};
constexpr FlagWrite kOpensTheBlocker[] = {{326, 2}};

constexpr ScriptRow kRows[] = {
    Wait(0, 20).Then(1),
    Line(1, 2).Portraits(kPortraits).Then(2),
    Line(2, 2).Then(3),
    Line(3, 1).Portraits(kPortraits).Then(10),
    Line(10, 44).LineAt(60).Portraits(kPortraits),
    Lines(20, 100, kSpeakers20, kPortraits).Then(101),
    Line(101, 42).Then(110),
    Lines(110, 340, kSpeakers110, kPortraits),
    // A defeat sends the party home; the guests' records were never touched.
    Battle(350, 210, kBoss).Kind(3).Guests(kGuests).EnemiesIf(IfRecruited(44, CMP_NE, 0, 0), kBossAfterPc44Joined),
    // The level record goes to 9030 whichever form was beaten.
    Resume(360, 9030).LineAt(120).Speaker(44).Portraits(kPortraits360),
    Lines(370, 410, kSpeakers370, kPortraits),
    Line(420, 2).LineAt(100).Portraits(kPortraits),
    Lines(430, 490, kSpeakers430, kPortraits).Then(491),
    Line(491, 1).Then(500),
    Lines(500, 530, kSpeakers500),
    Finish(540).Writes(kOpensTheBlocker),
};

}  // namespace

const EventScript CEvent319::Script = {
    .constants = {.trigger = 1, .symbol = 7, .mark = 0},
    .frame = FRAME_LABYRINTH,
    .pictures = kPictures,
    .pictureCount = std::size(kPictures),
    .closingPhases = {540, -1, -1},
    .rows = kRows,
    .rowCount = std::size(kRows),
};
