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
    bool addedOnly;  // a mark only where drawn added (else a row's own plate, say)
    const char* what;
};
// The row of the table of marks whose path starts `path` (UTF-8), or null.
const MarkPicture* MarkPictureOf(const std::string& path);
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

// Judges the marks of a frame: each picture drawn (again) at one place is one mark. A mark that
// draws nothing noticeable, or is seen on at most half of what it shows, is an UNSEEN finding;
// one covered whole by later draws, or on its way in or out (drawn at strength 0, or changed
// since `before` and unseen now), is not judged. `unmarkedSeen` is the frame as seen without
// them (the frame as drawn where it has no `seen`). Returns the marks judged.
int JudgeMarks(const Frame& frame, const Frame* before, const std::vector<uint32_t>& unmarkedSeen,
               const std::string& screen, std::vector<Finding>& findings);

}  // namespace legibility
