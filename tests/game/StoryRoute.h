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
    Raise(60),
    GateFor(3),
    ToFloor(3),
    End(),
};

}  // namespace wholestory
