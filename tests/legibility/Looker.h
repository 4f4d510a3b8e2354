// Looks at the screen as a player would, from inside a headless run of the frame loop: draws a
// few frames so that whatever keeps a copy of the screen has one, then watches frame after frame
// until two in a row show the same words standing still (no fade, no screen change under way),
// and judges every word of the second, on the frame as the scenes drew it and as the player sees
// it once the screen effect (when it is on) is laid over it.
#pragma once
#include <string>

#include "tests/legibility/Judge.h"
#include "tests/legibility/Marks.h"
#include "tests/legibility/WordWatch.h"

class CGameSystem;

namespace legibility {

class Looker {
public:
    // The content folder's words index is read once.
    explicit Looker(const std::string& contentFolder);
    ~Looker();
    Looker(const Looker&) = delete;
    Looker& operator=(const Looker&) = delete;

    // How a look judges its screen.
    enum Kind {
        JUDGE,        // its words and marks
        JUDGE_KEEP,   // the same, kept as the chosen entry for an UNCHOSEN look that follows
        UNCHOSEN,     // the same screen with the cursor moved: the entry chosen at the last
                      // JUDGE_KEEP look of it is judged against itself unchosen (Marks.h)
    };
    // Looks at the screen named `screen` from the next frame on, for at most `frames` frames.
    void Begin(const std::string& screen, int frames = 120, Kind kind = JUDGE);
    bool Busy() const { return state_ != IDLE; }
    // Whether the frame about to run is drawn (runs that draw only what they look at).
    bool Drawing() const { return state_ != IDLE; }
    // The frame loop's hooks call these: BeforeScene just before the scene, BeforeEffect once the
    // frame is drawn (before the screen effect), AfterFrame after the frame is shown. BeforeScene
    // clears the screen itself when it turns drawing on, and shows the frame rate the game runs
    // at, not what an unpaced run measures.
    void BeforeScene(CGameSystem& system);
    void BeforeEffect();
    void AfterFrame();

    // Where each judged frame is kept as <screen>.png ('/' as '-'); empty: not kept.
    std::string shots;
    FindingsLog log;
    int looks = 0;
    int settled = 0;
    std::vector<std::string> unsettled;  // the screens whose looks never settled
    // The pictures that mark a state, judged on the same frames as the words (Marks.h).
    FindingsLog marks;
    int marksJudged = 0;
    int choicesJudged = 0;
    // Whether a mark that pulses or turns, unseen on the settled frame, is judged over the frames
    // of its cycle: a run that plays on while it looks leaves the screen before the cycle is
    // over, and leaves such marks unjudged.
    bool cycles = true;

private:
    // CYCLE: a mark unseen on the settled frame pulses or turns; every kCycleGap-th frame of the
    // next kCycleSamples * kCycleGap is judged too.
    enum State { IDLE, WARMING, WATCHING, CYCLE };
    static constexpr int kCycleSamples = 8;
    static constexpr int kCycleGap = 15;
    WordsIndex index_;
    State state_ = IDLE;
    std::string screen_;
    int left_ = 0;
    int warm_ = 0;
    bool havePrevious_ = false;
    bool taken_ = false;  // this frame's draws are taken, the effect's are not watched
    Frame previous_, current_;  // kept from look to look: their buffers are large
    CGameSystem* system_ = nullptr;
    int drawn_ = -1;             // an off-screen: the watched frame as drawn, before the effect
    bool drawnTaken_ = false;    // it holds the frame taken before the effect
    Kind kind_ = JUDGE;
    MarkJudge markJudge_;
    int cycleFrame_ = 0;
    // The last JUDGE_KEEP look: its screen, its settled frame and the frame before it.
    std::string chosenScreen_;
    Frame chosen_, chosenBefore_;
    bool CycleFrameDue() const { return state_ == CYCLE && cycleFrame_ % kCycleGap == 0; }
    void UnmarkedSeen(const Frame& frame, std::vector<uint32_t>& out);
    void Settle(Frame& frame, const std::vector<bool>& steady);
    void StopLooking();
};

}  // namespace legibility
