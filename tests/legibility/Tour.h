// The legibility tour: a scripted player that walks the real frame loop through every screen the
// whole-story run does not settle on, and looks at each (Looker). A tour is a list of moves: a
// press of the joypad, a wait for the game to reach a state, a change made to the game's state
// (to set up a late game or a battle), or a look. Parts of the tour start and end in the square,
// so each can be run alone while it is worked on (DUSK_TOUR_PARTS=town,battle ...).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/legibility/Looker.h"

class CGameSystem;

namespace legibility {

using GameTest = std::function<bool(const CGameSystem&)>;
using GameChange = std::function<void(CGameSystem&)>;

struct Move {
    enum Kind { PRESS, PRESS_UNTIL, UNTIL, WAIT, LOOK, CHANGE };
    Kind kind = WAIT;
    int key = 0;
    int frames = 0;  // PRESS: frames to wait after it; UNTIL: the longest wait; WAIT: how long
    int times = 1;   // PRESS_UNTIL: the most presses
    std::string name;  // LOOK: the screen; UNTIL: what is waited for
    Looker::Kind look = Looker::JUDGE;
    GameTest test;
    GameChange change;
};

class Tour {
public:
    // Presses `key` `times` times, each followed by `gap` frames with nothing held.
    Tour& Press(int key, int times = 1, int gap = 12);
    // Waits until `test` holds; the tour fails after `frames` frames.
    Tour& Until(const std::string& what, GameTest test, int frames = 900);
    Tour& Wait(int frames);
    Tour& Look(const std::string& screen);
    // Looks at `screen` again once the moves since its last look have moved its cursor off the
    // entry chosen then: that entry is judged against itself unchosen.
    Tour& Unchosen(const std::string& screen);
    Tour& Change(GameChange change);
    // Starts a part: its name prefixes its screens; a part left out by DUSK_TOUR_PARTS is skipped
    // up to the next part.
    Tour& Part(const std::string& name);
    // Presses `key` until `test` holds (at most `times` presses).
    Tour& PressUntil(const std::string& what, int key, GameTest test, int times = 20, int gap = 12);

    std::vector<Move> moves;
    std::string part;
    bool skipping = false;

private:
    // Adds the move unless its part is left out.
    Tour& Add(Move m);
    // What a wait is for, told with its part.
    std::string Told(const std::string& what) const;
};

// Runs the tour through WinMain in the content folder (stand-in town stories, a fixed seed),
// looking with `looker`. Returns an empty string, or what went wrong.
std::string RunTour(const std::string& content, const Tour& tour, Looker& looker, uint32_t seed);

}  // namespace legibility
