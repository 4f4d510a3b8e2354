/*
 * Builds a scripted tour of moves (presses, waits, conditions, looks and changes to the game) and
 * plays it through the game's test frame loop. Each of Tour's builder methods appends a Move
 * record, unless the current part is left out by the DUSK_TOUR_PARTS environment list. RunTour
 * resets Player's shared state and hands its hooks to the run. After each frame,
 * Player::AfterFrame either lets a running look go on or works through the moves, setting the
 * joypad for the next frame. A run fails with a message when a move waits or presses in vain, when
 * WinMain returns nonzero, or when moves are left over.
 */
#include "tests/legibility/Tour.h"

#include <cstdlib>
#include <sstream>

#include "Kit.h"
#include "KitTest.h"
#include "core/CGameSystem.h"
#include "core/WinMainTest.h"
#include "tests/town/TownRunSupport.h"

namespace legibility {

namespace {

bool PartWanted(const std::string& name)
{
    // An unset or empty list keeps every part; otherwise it is a comma-separated list of names
    // matched exactly, so "town,battle" keeps "town" but not "tow".
    const char* parts = std::getenv("DUSK_TOUR_PARTS");
    // The moves between parts bring the game from one to the next: always made.
    if (name.empty() || parts == nullptr || *parts == '\0') return true;
    std::stringstream list(parts);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (item == name) return true;
    }
    return false;
}

// State shared by the hooks across the frames of one run; RunTour resets every field before each
// run.
struct Player {
    static inline const Tour* tour = nullptr;
    static inline Looker* looker = nullptr;
    static inline uint32_t seed = 0;
    static inline size_t at = 0;
    static inline int waited = 0;
    static inline bool pressed = false;
    static inline int presses = 0;
    static inline std::string failure;

    // The screen effect stays as a new game has it: the looks judge the frame a player sees.
    static void AfterStartUp(CGameSystem& /*system*/)
    {
        // Seeds the game's random numbers at start-up, so a run's randomness follows the seed
        // given to RunTour.
        KitTest_SeedRand(seed);
    }
    static void BeforeScene(CGameSystem& system, int /*frame*/)
    {
        KitTest_SetDrawing(looker->Drawing());
        looker->BeforeScene(system);
    }
    static void BeforeEffect(CGameSystem& /*system*/)
    {
        looker->BeforeEffect();
    }
    static bool AfterFrame(CGameSystem& system, int /*frame*/)
    {
        // Cleared every frame, so a key is held only on the frame after a case sets it. With a gap
        // of 3, the key is down for one frame, and the next move starts on the third frame after
        // that.
        KitTest_SetJoypad(0);
        // While a look runs, the tour pauses, and moves resume once the looker is no longer busy.
        if (looker->Busy()) {
            looker->AfterFrame();
            return true;
        }
        // Moves that finish at once (a CHANGE, or an UNTIL already true) run in the same frame;
        // the loop returns only when a move needs more frames.
        while (at < tour->moves.size()) {
            const Move& m = tour->moves[at];
            switch (m.kind) {
            case Move::PRESS:
                if (!pressed) {
                    KitTest_SetJoypad(m.key);
                    pressed = true;
                    waited = 0;
                    return true;
                }
                if (++waited < m.frames) return true;
                pressed = false;
                break;
            case Move::PRESS_UNTIL:
                if (pressed) {
                    if (++waited < m.frames) return true;
                    pressed = false;
                }
                // presses counts failed tests. With times 2, the first two failures each press,
                // the third ends the tour, and a passing test resets the count.
                if (!m.test(system)) {
                    if (presses++ >= m.times) {
                        failure = "the tour pressed in vain for " + m.name;
                        return false;
                    }
                    KitTest_SetJoypad(m.key);
                    pressed = true;
                    waited = 0;
                    return true;
                }
                presses = 0;
                break;
            case Move::UNTIL:
                // Fails once waited reaches frames, so an UNTIL of 60 frames gives up on its 60th
                // check.
                if (!m.test(system)) {
                    if (++waited < m.frames) return true;
                    failure = "the tour waited in vain for " + m.name;
                    return false;
                }
                break;
            case Move::WAIT:
                if (++waited < m.frames) return true;
                break;
            case Move::LOOK:
                // The move is consumed before the look begins, so after the look the tour goes on
                // with the move that follows.
                looker->Begin(m.name, 120, m.look);
                ++at;
                waited = 0;
                return true;
            case Move::CHANGE:
                m.change(system);
                break;
            }
            ++at;
            waited = 0;
        }
        return false;
    }
};

}  // namespace

Tour& Tour::Add(Move m)
{
    // Moves of an unwanted part are dropped as they are built.
    if (!skipping) moves.push_back(std::move(m));
    return *this;
}

std::string Tour::Told(const std::string& what) const
{
    return part.empty() ? what : part + ": " + what;
}

namespace {

Move MoveOf(Move::Kind kind, int frames = 0)
{
    Move m;
    m.kind = kind;
    m.frames = frames;
    return m;
}

}  // namespace

Tour& Tour::Press(int key, int times, int gap)
{
    for (int i = 0; i < times; ++i) {
        Move m = MoveOf(Move::PRESS, gap);
        m.key = key;
        Add(std::move(m));
    }
    return *this;
}

Tour& Tour::Until(const std::string& what, GameTest test, int frames)
{
    Move m = MoveOf(Move::UNTIL, frames);
    m.name = Told(what);
    m.test = std::move(test);
    return Add(std::move(m));
}

Tour& Tour::Wait(int frames)
{
    return Add(MoveOf(Move::WAIT, frames));
}

Tour& Tour::Look(const std::string& screen)
{
    Move m = MoveOf(Move::LOOK);
    m.name = part.empty() ? screen : part + "/" + screen;
    return Add(std::move(m));
}

Tour& Tour::Unchosen(const std::string& screen)
{
    Move m = MoveOf(Move::LOOK);
    m.name = part.empty() ? screen : part + "/" + screen;
    m.look = Looker::UNCHOSEN;
    // Only the nearest earlier look with the same name is touched: it is turned to JUDGE_KEEP if
    // it judges, and left alone otherwise.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
        if (it->kind != Move::LOOK || it->name != m.name) continue;
        if (it->look == Looker::JUDGE) it->look = Looker::JUDGE_KEEP;
        break;
    }
    return Add(std::move(m));
}

Tour& Tour::Change(GameChange change)
{
    Move m = MoveOf(Move::CHANGE);
    m.change = std::move(change);
    return Add(std::move(m));
}

Tour& Tour::Part(const std::string& name)
{
    part = name;
    skipping = !PartWanted(name);
    return *this;
}

Tour& Tour::PressUntil(const std::string& what, int key, GameTest test, int times, int gap)
{
    Move m = MoveOf(Move::PRESS_UNTIL, gap);
    m.key = key;
    m.times = times;
    m.name = Told(what);
    m.test = std::move(test);
    return Add(std::move(m));
}

std::string RunTour(const std::string& content, const Tour& tour, Looker& looker, uint32_t seed)
{
    Player::tour = &tour;
    Player::looker = &looker;
    Player::seed = seed;
    Player::at = 0;
    Player::waited = 0;
    Player::pressed = false;
    Player::presses = 0;
    Player::failure.clear();
    WinMainTestHooks hooks;
    hooks.afterStartUp = Player::AfterStartUp;
    hooks.beforeScene = Player::BeforeScene;
    hooks.beforeEffect = Player::BeforeEffect;
    hooks.afterFrame = Player::AfterFrame;
    const int result = townrun::RunWinMain(content, hooks);
    if (!Player::failure.empty()) return Player::failure;
    if (result != 0) return "WinMain returned " + std::to_string(result);
    // Reached when the run ended while moves were still unplayed.
    if (Player::at < tour.moves.size()) return "the game ended before the tour did";
    return "";
}

}  // namespace legibility
