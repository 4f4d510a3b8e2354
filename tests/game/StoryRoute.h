// The route of the whole-story run: what a player does from the title's New Game to the
// post-game's last scene, step by step, and how the player answers the game's questions. Each
// step names what must hold after it; the event steps check the event's own flag at 2 unless
// they say otherwise.
#pragma once
#include "tests/game/StoryRunDriver.h"

namespace wholestory {

// The questions answered No; every other question is answered Yes.
constexpr Answer kAnswers[] = {
    {30, 1010, kNo},  // the prologue's hard mode
};

constexpr Step kRoute[] = {
    NewGame("the prologue, hard mode No"),
    Town(Flag(30)),
    // The town's first visits: each place's keeper speaks once; the save house gives the chest key.
    Place(PLACE_LEVEL_UP_HOUSE, Flag(31)),
    Place(PLACE_TRAINING_HOUSE, Flag(32)),
    Place(PLACE_PARTY_HOUSE, Flag(33)),
    Place(PLACE_SHOP, Flag(34)),
    Place(PLACE_RECORDS_HOUSE, Flag(35)),
    Place(PLACE_SAVE_HOUSE, Flag(37)),
    Raise(40),
    // Floor 1: the arrival's talk plays on the first step in.
    Gate(100, Flag(100)),
    Event(110, Flag(110), Flag(112, 1)),
    Event(112, Flag(112), Flag(111, 1), Flag(210, 1)),
    Event(111, Flag(111), Recruit(6)),
    Event(118, Flag(118), Flag(215, 1)),
    Event(117, Flag(117), Flag(419, 1)),
    Event(122, Flag(122), Flag(216, 1)),
    Event(119, Flag(119), Flag(120, 1)),
    Event(120, Flag(120), Flag(40, 1)),
    Event(125, Flag(125), Recruit(5)),
    Event(123),
    Event(124),
    Event(115),
    Event(133),
    Event(131),
    ToFloor(2),
    // Floor 2.
    EventParam(10, 201, Flag(201)),
    Event(210, Flag(210), Recruit(9)),
    Event(212, Flag(212), Flag(213, 1)),
    Event(213, Flag(213), Flag(313, 1), Flag(315, 1)),
    Event(214),
    Event(215, Flag(215), Flag(311, 1)),
    Event(216, Flag(216), Flag(410, 1)),
    Event(217, Flag(217), Flag(412, 1)),
    Event(211),
    EventParam(10, 202, Flag(202)),
    Home(),
    Raise(300),
    GateFor(3),
    // Floor 3 by the stairs whose landing holds its arrival scene. Gate A stands open from the
    // start and keeps 310 and the way up; the switch is left alone.
    EventParam(1, 203, OnFloor(3), Flag(300)),
    EventParam(10, 301, Flag(301)),
    Event(310),
    Event(313, Flag(313), Flag(413, 1)),
    Event(314, Flag(314), Flag(321, 1)),
    Event(315, Flag(315), Flag(317, 1), Flag(415, 1)),
    Event(317, Flag(317), Item(824)),
    Event(311, Flag(311), Flag(312, 1)),
    Event(312, Flag(312), Recruit(12), Flag(420, 1)),
    Event(320, Flag(320), Recruit(11)),
    EventParam(10, 302, Flag(302)),
    Event(319, Flag(319), Flag(326)),
    // Floor 4: the first climb arms floors 4 to 6; the arrival's talk plays on (60, 72).
    EventParam(1, 302, OnFloor(4), Flag(400)),
    EventParam(10, 401, Flag(401)),
    Event(416, Flag(416), Flag(510, 1)),
    Event(418, Flag(418), Flag(421, 1)),
    Event(421, Flag(421), Flag(511, 1), Flag(517)),
    Event(419, Flag(419), Flag(712, 1)),
    Event(413),
    EventParam(10, 402, Flag(402)),
    Event(415, Flag(415), Item(825)),
    Event(412, Flag(412), Flag(710, 1)),
    Event(417),
    // The switch opens both cyan gates; it stays armed.
    Event(424, Flag(426, 0), Flag(425, 1)),
    // The east wing behind the opened gate is reached from the landing of floor 3's east stairs.
    Home(),
    Gate(302),
    EventParam(1, 304, OnFloor(4)),
    Event(410, Flag(410), Flag(411, 1)),
    // Back to floor 2 with the two keepsakes for 220, then to floor 3 with its gift for 316.
    Home(),
    Gate(202),
    Event(220, Flag(220), Item(826), Flag(513, 1)),
    Home(),
    Gate(301),
    Event(316, Flag(316), Recruit(15)),
    Home(),
    Place(PLACE_SHOP, Flag(40), "the shopkeeper's request"),
    Raise(600),
    // Floor 5.
    Gate(401),
    EventParam(1, 404, OnFloor(5)),
    Event(520, Flag(520), Flag(713, 1)),
    Event(513, Flag(513), Recruit(16), Flag(714, 1)),
    Event(511, Flag(511), Recruit(23), Flag(610, 1)),
    EventParam(10, 501, Flag(501)),
    Event(515, Flag(515), Recruit(22)),
    EventParam(10, 502, Flag(502)),
    Event(510, Flag(510), Recruit(21), Flag(1111, 1)),
    // Floor 6.
    EventParam(1, 503, OnFloor(6)),
    Event(610, Flag(610), Recruit(24)),
    EventParam(10, 601, Flag(601)),
    // Floor 7: the first climb arms floors 7 to 20; the arrival's talk plays on (45, 40).
    EventParam(1, 604, OnFloor(7), Flag(700)),
    EventParam(10, 701, Flag(701)),
    Event(712, Flag(712), Flag(718, 1), Flag(816, 1)),
    Event(710, Flag(710), Flag(722, 1)),
    Event(713, Flag(713), Flag(818, 1)),
    Event(719),
    Event(714, Flag(714), Recruit(30), Flag(1011, 1)),
    Event(715),
    Event(722, Flag(722), Flag(723, 1)),
    Event(723, Flag(723), Flag(721, 1)),
    EventParam(10, 702, Flag(702)),
    Event(721, Flag(721), Recruit(28)),
    Event(720),
    Event(729, Flag(729), Flag(819)),
    // Floor 4 again: 25 joins now that floors 5 and 6 are done.
    Home(),
    Gate(401),
    Event(422, Flag(422), Recruit(25)),
    Home(),
    Raise(1500),
    Gate(701),
    // Floor 8.
    EventParam(1, 701, OnFloor(8)),
    EventParam(10, 801, Flag(801)),
    Event(818, Flag(818), Flag(810, 1)),
    Event(810, Flag(810), Flag(812, 1)),
    Event(816),
    Event(817),
    Event(815, Flag(815), Recruit(33)),
    EventParam(10, 802, Flag(802)),
    // The plant of floor 7 has lost its four roots; the shop has what Pc32 asked for.
    Home(),
    Buy(219, 3),
    Gate(701),
    Event(718, Flag(718), Recruit(27)),
    Home(),
    Gate(801),
    Event(812, Flag(812), Recruit(32), Flag(1012, 1)),
    // Floor 9: the three roots free the plants before the boss and the way up.
    EventParam(1, 802, OnFloor(9)),
    EventParam(10, 901, Flag(901)),
    Event(918, Flag(918), Flag(917)),
    Event(920, Flag(920), Flag(919)),
    Event(912),
    Event(926, Flag(926), Flag(925)),
    Event(915),
    Event(913),
    // Floor 10: the arrival's talk plays on (50, 32).
    EventParam(1, 903, OnFloor(10), Flag(1000)),
    EventParam(10, 1001, Flag(1001)),
    Event(1011, Flag(1011), Flag(1018, 1)),
    Event(1012, Flag(1012), Flag(1013, 1)),
    FieldBoss(8100),
    Event(1013, Flag(1013), Recruit(38), Flag(1017, 1)),
    Event(1018, Flag(1018), Recruit(17), Flag(1110, 1)),
    Event(1017, Flag(1017), Flag(1213, 1)),
    Event(1021),
    Event(1020, Flag(1020), Flag(1112, 1)),
    Event(1010, Flag(1010), Recruit(36), Recruit(37)),
    EventParam(10, 1002, Flag(1002)),
    EventParam(1, 1001, OnFloor(11)),
    End(),
};

}  // namespace wholestory
