// Judges the pictures drawn to show a state (the gauges' fills, the rings and cursors, the plates
// and lights of the chosen entry) as a player sees them: on the finished frame with the screen
// effect laid over it, most of what such a picture drew must stand out from what lay under it
// by a colour difference an eye tells at a glance, hue included.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/legibility/Judge.h"
#include "tests/legibility/WordWatch.h"

namespace legibility {

// A picture that only ever marks a state, by the start of its path.
struct MarkPicture {
    const char* path;
    // The blend it marks under (-1 any): a row's own plate or bar drawn again added over the
    // chosen row marks it, the plate itself does not.
    int onlyBlend;
    const char* what;
    // A gauge's fill shows an amount, wherever it stands; every other mark shows what is chosen,
    // and covered whole by what is drawn after it, shows nothing.
    bool gauge = false;
};
// The row of the table of marks whose path starts `path` (UTF-8), or null.
const MarkPicture* MarkPictureOf(const std::string& path);
// A box drawn as a cursor: its outline alone (a frame round the chosen row), or a light added
// over the chosen column or entry (not over most of the screen: a flash); null for a plate, a
// band or a veil.
const MarkPicture* BoxMark(bool filled, int blendMode, double area);
// Whether a draw of `mark` under this blend and brightness (0xRRGGBB) marks anything: a copy
// drawn black is the gauge's own empty base, laid before its fill.
bool MarksWhenDrawn(const MarkPicture& mark, int blendMode, int bright);

// The colour difference (CIE76: the distance in CIE L*a*b*, sRGB under D65) a player tells at a
// glance on a game's dark screens. Two and a bit is the least a trained eye finds side by side
// in good light; a glance at a moving screen asks for about twice that.
constexpr double kSeenDeltaE = 5.0;
// A mark is seen when more than this share of the pixels it drew and still shows is.
constexpr double kSeenShare = 0.5;

double DeltaE(uint32_t a, uint32_t b);

// The finished frame (as drawn, before the screen effect) with every mark taken away where it
// still shows: put back to what lay under it, or, under a light added over it since, that light
// kept.
void Unmarked(const Frame& frame, std::vector<uint32_t>& out);

// What the player would see of the frame without its marks: `Unmarked` laid on the back screen
// in place of the frame as seen, `effect` run over it (the screen effect), read back, and the
// screen put back as seen. `drawn` is an off-screen of 800 x 600 holding the frame as drawn.
void SeeUnmarked(const Frame& frame, int drawn, const std::function<void()>& effect,
                 std::vector<uint32_t>& unmarkedSeen);

// The marks of one look, each picture drawn (again) at one place one mark. A mark that draws
// nothing noticeable, or is seen on at most half of what it shows, is an UNSEEN finding, and so is
// a cursor covered whole by what is drawn after it. A mark drawn at nothing's strength, or behind
// a layer laid over the screen (a gauge under a window too), is not judged. A mark unseen on the
// settled frame that changes from the frame before (a pulse, a turn, a fade) is judged over the
// frames of its cycle: it must be seen on more than half of those it shows in.
class MarkJudge {
public:
    // The settled frame. `unmarkedSeen` is the frame as seen without its marks (the frame as
    // drawn where it has no `seen`). Returns the marks judged.
    int First(const Frame& frame, const Frame* before, const std::vector<uint32_t>& unmarkedSeen,
              const std::string& screen);
    // Whether a mark waits for the frames of its cycle.
    bool Pending() const;
    // A later frame of the cycle.
    void Next(const Frame& frame, const std::vector<uint32_t>& unmarkedSeen);
    // Leaves the marks waiting for their cycle unjudged.
    void ForgetPulsing();
    // Appends the findings and forgets the look.
    void Finish(std::vector<Finding>& findings);

private:
    struct Followed {
        std::string picture;
        int cx = 0, cy = 0;
        bool pulsing = false;
        int seenFrames = 0, shownFrames = 0;
        Finding finding;
    };
    std::vector<Followed> marks_;
};

// The least colour difference, as a median over what marks it, by which the chosen entry must
// differ from itself unchosen: a player tells it at a glance across the screen. A navy band on a
// dark row (about 14 to 19) is not told; a ring of light round the chosen member (about 40) is.
constexpr double kChosenDeltaE = 20.0;
// What marks the chosen entry is what its marks changed by half that as drawn: the faint tail of
// a soft light is not part of the ring a player sees.
constexpr double kMarkedDeltaE = kChosenDeltaE / 2;

// Judges the chosen entry of a screen against itself unchosen: `chosen` is the screen with the
// cursor on it (its draws' pixels kept), `unchosen` the same screen with the cursor moved
// elsewhere, each with the frame drawn before it. What marks the entry is what the chosen frame
// draws that the unchosen one does not: a cursor's picture, box or light that moves with the
// cursor, and whatever is drawn otherwise at its place while chosen (a brighter row, a word in
// another colour), drawn alike frame after frame both ways (not a pulse or a fade); nothing drawn
// over most of the screen. Each such mark (a picture, box or word at one place) is seen over the
// pixels it changed by kMarkedDeltaE as drawn and that still show (nothing but lights drawn over
// them since): the entry is told when, for one of them, the two frames as seen differ there by a
// median of kChosenDeltaE. Returns false, and appends an UNSEEN finding for "the chosen entry",
// when none does, when its marks are covered whole, or when nothing marks it; `median` gets the
// most telling mark's figure.
bool JudgeChosen(const Frame& chosen, const Frame& chosenBefore, const Frame& unchosen, const Frame& unchosenBefore,
                 const std::string& screen, std::vector<Finding>& findings, double* median = nullptr);

// One frame's marks judged at once (its pulses on that frame alone). Returns the marks judged.
int JudgeMarks(const Frame& frame, const Frame* before, const std::vector<uint32_t>& unmarkedSeen,
               const std::string& screen, std::vector<Finding>& findings);

}  // namespace legibility
