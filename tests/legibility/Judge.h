// Judges every word of a watched frame as a player reads it: crossed by a thin edge under or over it,
// faint against what lies under it, covered by what is drawn after it, or cut by the window's
// edge; and gathers the findings of a run, one row per word and cause, with a crop of each.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/legibility/WordWatch.h"

namespace legibility {

// UNSEEN: a picture drawn to mark a state that the player does not see (Marks.h).
enum FindingKind { CROSSED, FAINT, COVERED, CUT, UNSEEN };
const char* KindName(FindingKind kind);

// The thresholds. Contrast is the ratio of relative luminances (L1 + 0.05) / (L2 + 0.05).
constexpr double kReadableContrast = 3.0;  // large text
constexpr double kDimmedContrast = 2.0;    // words a screen dims on purpose
constexpr double kLineContrast = 1.6;      // a line against the pixels on both sides of it
constexpr double kTakenContrast = 1.5;     // a glyph's pixel this close to an edge is taken by it
constexpr double kCoveredShare = 0.10;     // of the body's pixels changed by a later draw
constexpr int kCoveredGlyph = 40;          // or as many as a glyph of the small font holds
constexpr int kChangedBy = 48;             // a channel moved this far: the pixel was changed
// A word is behind what is drawn over it, on purpose, and not read: when nine tenths of its
// body are changed, or any of it by a veil (a draw that changes two fifths of the window or
// more: a darkening, a window over the screen) or what comes after a veil: a layer drawn over
// the screen puts what lies under it out of the way.
constexpr double kHiddenShare = 0.90;
constexpr double kVeilArea = 0.40;

// The middle value (the vector is reordered); 0 for none.
double Median(std::vector<double>& v);
// A channel's 0..255 level as linear light, 0..1 (the sRGB curve).
double LinearLight(int level);
double Luminance(uint32_t rgb);
double Contrast(double la, double lb);

struct Finding {
    std::string screen;
    FindingKind kind = CROSSED;
    std::string word;      // as drawn
    std::string wordKey;   // with each run of digits as '#'
    std::string pictures;  // what made it: the draws involved, most pixels first
    std::string picturesKey;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the ink's box
    double measure = 0;  // faint: the contrast; covered: the share; crossed: the line's length
    std::string detail;
    std::vector<uint32_t> crop;  // the finished frame around the box
    int cropX = 0, cropY = 0, cropW = 0, cropH = 0;
    int times = 1;  // frames it was found in
    uint32_t ink = 0xFFFFFF;  // the word's own colour (0xRRGGBB)
};

// Keeps in `f` the frame as the player sees it around its box, 24 pixels each side.
void Crop(const Frame& frame, Finding& f);

// Which words of `now` stand still since `before` (same word, place, colour and blend, and the
// glyphs' own colour at the end of both frames within a small change); the frame is settled when the words are the same and at
// most two fifths of them move (a pulsing mark over a few rows, not a fade). `steady` gets one flag per word of `now`.
bool Settled(const Frame& before, const Frame& now, std::vector<bool>& steady);
// What keeps two frames from being settled, for a look that never settles.
std::string Unsettled(const Frame& before, const Frame& now);

// Judges the steady words of a frame that are not behind what is drawn over them; appends its
// findings. Returns the words judged. `before` is the frame drawn before it: a light added over
// most of the screen there too, drawn alike, stays, and the words are read on it; one that comes
// and goes (a flash) veils what lies under it.
int JudgeFrame(const Frame& frame, const std::vector<bool>& steady, const std::string& screen,
               std::vector<Finding>& findings, const Frame* before = nullptr);

// The findings of a run, one row per word and cause (screen, kind, the word as drawn and where,
// pictures), each with its own figure: the worst of the frames it was found in.
class FindingsLog {
public:
    void Add(std::vector<Finding>&& found);
    void CountFrame(const std::string& screen, int words);
    const std::vector<Finding>& Rows() const { return rows_; }
    int Frames() const { return frames_; }
    int Words() const { return words_; }
    int Screens() const { return int(screens_.size()); }
    // Writes folder/findings.tsv and a crop picture of each row; false when it cannot.
    bool Write(const std::string& folder) const;

private:
    std::vector<Finding> rows_;
    std::map<std::string, size_t> byCause_;
    std::map<std::string, int> screens_;
    int frames_ = 0;
    int words_ = 0;
};

// A part of the screen, [x0, x1) x [y0, y1); empty (x1 == 0) for the whole of it.
struct Place {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A finding the screens' own drawing makes, which no placeholder can mend: it is expected.
struct Explained {
    const char* runs;     // the runs that find it, by name ("early late", "story")
    const char* screen;   // the screen's name starts with this
    FindingKind kind;
    const char* word;     // the word's key ('#' for digits), "*" any
    const char* picture;  // a part of the pictures involved, "" any
    const char* reason;
    // Faint rows: the lowest contrast the row excuses, which its reason states ("1.71"); a word
    // found fainter than that is not explained by it.
    double floor = 0;
    // The word's own colour (0xRRGGBB) where two rows tell words of one key apart by it; -1 any.
    int ink = -1;
    // Where the word's ink lies, whole, where the same word elsewhere on the screen is not excused.
    Place at = {};
};
bool Matches(const Explained& row, const Finding& f);

// The findings no row explains, and the rows of `run` that explain nothing or are not told right
// (a faint row without its floor, or whose reason does not state it as one of its figures): the
// test's verdict.
void CheckAgainst(const FindingsLog& log, const Explained* table, int rows, const char* run,
                  std::vector<std::string>& unexplained, std::vector<std::string>& stale);

}  // namespace legibility
