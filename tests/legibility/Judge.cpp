#include "tests/legibility/Judge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "Kit.h"
#include "KitTest.h"
#include "tests/core/CoreTestSupport.h"

namespace legibility {

namespace {

double Linear(int c)
{
    static double table[256];
    static bool made = false;
    if (!made) {
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            table[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        made = true;
    }
    return table[c & 0xFF];
}

int ChannelDistance(uint32_t a, uint32_t b)
{
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}

std::string DigitsAsHash(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            if (out.empty() || out.back() != '#') out += '#';
        } else {
            out += s[i];
        }
    }
    return out;
}

// The words each draw made (a picture carries several).
using WordsOfDraw = std::unordered_map<int, std::vector<const DrawnWord*>>;

std::string NameOfDraw(const Frame& frame, int draw, const WordsOfDraw& wordOfDraw)
{
    if (draw < 0 || draw >= int(frame.draws.size())) return "(unknown)";
    const DrawRecord& d = frame.draws[size_t(draw)];
    auto w = wordOfDraw.find(draw);
    if (d.op == "DrawFormatStringToHandle")
        return w != wordOfDraw.end() && !w->second.empty() ? "text \"" + w->second[0]->text + "\"" : "text";
    if (d.op == "DrawBox") return "box";
    if (d.op == "DrawLine") return "line";
    if (d.op == "ClsDrawScreen") return "clear";
    return d.picture.empty() ? d.op : d.picture;
}

std::string WithoutCell(const std::string& name)
{
    const size_t hash = name.find('#');
    return hash == std::string::npos ? name : name.substr(0, hash);
}

// The draws that made the given pixels, most pixels first, at most two.
void Involved(const Frame& frame, const std::vector<int>& draws, const WordsOfDraw& wordOfDraw,
              std::string& names, std::string& key)
{
    std::map<int, int> count;
    for (int d : draws) count[d] += 1;
    std::vector<std::pair<int, int>> order(count.begin(), count.end());
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    names.clear();
    key.clear();
    for (size_t i = 0; i < order.size() && i < 2; ++i) {
        const std::string name = NameOfDraw(frame, order[i].first, wordOfDraw);
        names += (i ? ", " : "") + name;
        // A text's figures change from game to game, a picture's name and its digits do not.
        key += (i ? ", " : "") + (name.rfind("text", 0) == 0 ? DigitsAsHash(name) : WithoutCell(name));
    }
}

// Is the word dimmed on purpose: drawn nearer its ground than its own colour would stand? Drawn
// at partial strength it is, whatever its ground (it is blended with it). Drawn darker, or
// greyed, only when it stays lighter than its ground (`lighter`): a word darker than its ground
// is set further apart by it, and is read as any word is.
bool Dimmed(const DrawnWord& w, bool lighter)
{
    if (w.blendMode == DX_BLENDMODE_ALPHA && w.blendStrength < 230) return true;
    if (!lighter) return false;
    // A tint picks a figure out to be read; only a draw darker in every channel dims it.
    if (std::max({w.brightR, w.brightG, w.brightB}) < 230) return true;
    const int r = (w.colour >> 16) & 0xFF, g = (w.colour >> 8) & 0xFF, b = w.colour & 0xFF;
    return w.kind == WORD_TEXT && std::max({r, g, b}) <= 170 && std::max({r, g, b}) - std::min({r, g, b}) <= 24;
}

struct BodyBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    int count = 0;
};

BodyBox BodyOf(const DrawnWord& w)
{
    BodyBox b;
    for (const InkPixel& p : w.ink) {
        if (p.body < 128) continue;
        const int x = p.index % kScreenW, y = p.index / kScreenW;
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
        b.count += 1;
    }
    return b;
}

// The ground of a word at an ink pixel: what lay there (text and digits), or the picture's own
// ground around its words (captions).
struct Ground {
    bool fromUnder = true;
    double captionLum = 0;
};

Ground GroundOf(const DrawnWord& w)
{
    Ground g;
    if (w.kind != WORD_CAPTION) return g;
    g.fromUnder = false;
    std::vector<double> lums;
    for (size_t i = 0; i < w.back.size(); ++i) {
        if (w.backKnown[i]) lums.push_back(Luminance(w.back[i]));
    }
    g.captionLum = Median(lums);
    return g;
}

double GroundLum(const Ground& g, const InkPixel& p)
{
    return g.fromUnder ? Luminance(p.under) : g.captionLum;
}

// The contrast of the ink against its ground: the better of the body's and the outline's (the
// outline is there to carry the glyphs over a ground as light as they are). `lighter` gets
// whether the body is lighter than its ground.
double InkContrast(const DrawnWord& w, const Ground& g, bool& lighter)
{
    std::vector<double> body, outline, bodyLum, groundLum;
    for (int pass = 0; pass < 2 && body.empty(); ++pass) {
        const int least = pass == 0 ? 200 : 128;
        for (const InkPixel& p : w.ink) {
            if (p.body < least) continue;
            bodyLum.push_back(Luminance(p.drawn));
            groundLum.push_back(GroundLum(g, p));
            body.push_back(Contrast(bodyLum.back(), groundLum.back()));
        }
    }
    lighter = Median(bodyLum) > Median(groundLum);
    for (const InkPixel& p : w.ink) {
        if (p.outline >= 200 && p.body < 56) outline.push_back(Contrast(Luminance(p.drawn), GroundLum(g, p)));
    }
    // An outline of a few pixels does not carry a word: it must ring a good part of the glyphs.
    const double outlineContrast = outline.size() * 2 >= body.size() ? Median(outline) : 0;
    return std::max(Median(body), outlineContrast);
}

// The word's inked pixel at screen pixel `index`, or null. (Its ink is kept in index order.)
const InkPixel* InkAt(const DrawnWord& w, int index)
{
    auto at = std::lower_bound(w.ink.begin(), w.ink.end(), index,
                               [](const InkPixel& p, int i) { return p.index < i; });
    return at != w.ink.end() && at->index == index ? &*at : nullptr;
}

// Is the screen pixel `index` one of the word's inked pixels?
bool InInk(const DrawnWord& w, int index)
{
    return InkAt(w, index) != nullptr;
}

bool SameWordAt(const DrawnWord& a, const DrawnWord& b)
{
    return a.text == b.text && a.x0 == b.x0 && a.y0 == b.y0;
}

// Did the word make `draw`: one of its own, or the same word drawn again over itself (a glow, a
// second pass)?
bool DrawnByWord(const DrawnWord& w, int draw, const WordsOfDraw& wordOfDraw)
{
    if (draw >= w.firstDraw && draw <= w.lastDraw) return true;
    auto others = wordOfDraw.find(draw);
    return others != wordOfDraw.end() && std::any_of(others->second.begin(), others->second.end(),
                                                     [&w](const DrawnWord* other) { return SameWordAt(*other, w); });
}

// A picture drawn without a blend hides what lies under a pixel only where it is this opaque
// (its own alpha there, 0..255): elsewhere what lay under it shows through.
constexpr int kNearOpaque = 230;

// Did `draw`, laid over a word, leave what lay under pixel `index` in sight: a blend (a light, a
// veil, a gauge seen through), or a picture drawn without one that is clear enough there?
bool SeenThrough(const Frame& frame, int draw, int index)
{
    if (draw < 0 || draw >= int(frame.draws.size())) return false;
    return frame.draws[size_t(draw)].blendMode != DX_BLENDMODE_NOBLEND ||
           (!frame.opacity.empty() && frame.opacity[size_t(index)] < kNearOpaque);
}

// Did `draw` only light pixel `index`, or let it show through: a light added over it, or a picture
// drawn without a blend that is clear enough there. What it did is judged on the finished frame.
bool LitOrSeenThrough(const Frame& frame, int draw, int index)
{
    if (draw < 0 || draw >= int(frame.draws.size())) return false;
    const DrawRecord& d = frame.draws[size_t(draw)];
    return d.blendMode == DX_BLENDMODE_ADD || (d.blendMode == DX_BLENDMODE_NOBLEND && SeenThrough(frame, draw, index));
}

// The word as the player sees it on the finished frame, after what was laid over it and the
// screen effect: its glyphs, where they still show, against the ground right round them (the ring
// two pixels from its ink, past the soft rim of its glyphs, off every word's ink): what lies round
// the strokes, not a plate's rim a few pixels off. The better of the body's and the outline's, as
// InkContrast; -1 when too little of either shows. `groundBy` gets the draws that made the ground,
// `bodyLum` and `groundLum` what was compared.
double SeenContrast(const Frame& frame, const std::vector<uint8_t>& anyInk, const DrawnWord& w, const BodyBox& b,
                    const WordsOfDraw& wordOfDraw, std::vector<int>& groundBy, double& bodyLum,
                    double& groundLum)
{
    const std::vector<uint32_t>& seen = frame.seen.empty() ? frame.screen : frame.seen;
    if (w.ink.empty() || b.count == 0) return -1;
    constexpr int kRound = 2;  // the ring's distance from the ink
    int x0 = kScreenW, y0 = kScreenH, x1 = 0, y1 = 0;
    for (const InkPixel& p : w.ink) {
        const int px = p.index % kScreenW, py = p.index / kScreenW;
        x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px + 1), y1 = std::max(y1, py + 1);
    }
    x0 = std::max(0, x0 - kRound), y0 = std::max(0, y0 - kRound);
    x1 = std::min(kScreenW, x1 + kRound), y1 = std::min(kScreenH, y1 + kRound);
    const int rw = x1 - x0, rh = y1 - y0;
    // How near the word's own ink each pixel lies: 1 beside it, 2 a pixel further, 0 beyond.
    std::vector<uint8_t> nearOwn(size_t(rw) * rh, 0);
    for (const int reach : {kRound, 1}) {
        for (const InkPixel& p : w.ink) {
            const int px = p.index % kScreenW, py = p.index / kScreenW;
            for (int y = std::max(y0, py - reach); y <= std::min(y1 - 1, py + reach); ++y) {
                for (int x = std::max(x0, px - reach); x <= std::min(x1 - 1, px + reach); ++x)
                    nearOwn[size_t(y - y0) * rw + x - x0] = uint8_t(reach);
            }
        }
    }
    std::vector<double> ground;
    groundBy.clear();
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t index = size_t(y) * kScreenW + x;
            if (anyInk[index] || nearOwn[size_t(y - y0) * rw + x - x0] != kRound) continue;
            ground.push_back(Luminance(seen[index]));
            if (!frame.owner.empty()) groundBy.push_back(frame.owner[index]);
        }
    }
    if (ground.size() < 8) return -1;
    const double g = Median(ground);
    // The glyphs show where the word's own draw, or a light or veil laid over it, made them last.
    const auto shows = [&](size_t k) {
        const int by = w.finalBy[k];
        return DrawnByWord(w, by, wordOfDraw) || (by > w.lastDraw && SeenThrough(frame, by, w.ink[k].index));
    };
    std::vector<double> body, outline, lums;
    int bodyAll = 0;
    for (int pass = 0; pass < 2 && bodyAll == 0; ++pass) {
        const int least = pass == 0 ? 200 : 128;
        for (size_t k = 0; k < w.ink.size(); ++k) {
            if (w.ink[k].body < least) continue;
            bodyAll += 1;
            if (!shows(k)) continue;
            lums.push_back(Luminance(seen[size_t(w.ink[k].index)]));
            body.push_back(Contrast(lums.back(), g));
        }
    }
    if (body.size() * 2 < size_t(bodyAll) || body.empty()) return -1;
    bodyLum = Median(lums);
    groundLum = g;
    for (size_t k = 0; k < w.ink.size(); ++k) {
        if (w.ink[k].outline >= 200 && w.ink[k].body < 56 && shows(k))
            outline.push_back(Contrast(Luminance(seen[size_t(w.ink[k].index)]), g));
    }
    const double outlineContrast = outline.size() * 2 >= body.size() ? Median(outline) : 0;
    return std::max(Median(body), outlineContrast);
}

// A thin edge through a word, of any shape, under the word or drawn over it: judged on what the
// player sees around and over the glyphs, with the ground under them where the word's own ink
// shows (an edge passing behind a glyph runs on), the strokes of other words left out (a glyph is
// no edge). A pixel is on an edge when a run across it, thin (up to 3 pixels, or two fifths of
// the glyphs' height) and even in itself, differs by kLineContrast the same way from the pixels
// on both sides of the run, along the rows or the columns. A glyph pixel lying on or beside an
// edge, standing under kTakenContrast against it, is taken by the edge: it joins it. The edges
// are followed as 8-connected pieces inside the body's box, across gaps of a few pixels where a
// stroke hides them; one crosses the word when it runs across half its width or height.
struct Crossing {
    int extent = 0;  // columns (across) or rows it runs over
    int span = 0;    // the body's width or height
    bool across = true;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // its box
    int taken = 0;                       // glyph pixels it took
    int along = 0;                       // a line along the feet (1) or the heads (-1)
    std::vector<int> draws;
};

class EdgeFinder {
public:
    static constexpr int kBehindStroke = 5;
    EdgeFinder(const Frame& frame, const DrawnWord& w, const BodyBox& b,
               const WordsOfDraw& wordOfDraw)
        : frame_(frame), w_(w), b_(b), wordOfDraw_(wordOfDraw)
    {
        // The body's box and four pixels around it (the sides of its runs), on the screen
        // and inside the crop of the word's ground.
        x0_ = std::max({b.x0 - 4, 0, w.bx0}), y0_ = std::max({b.y0 - 4, 0, w.by0});
        x1_ = std::min({b.x1 + 4, kScreenW, w.bx0 + w.bw}), y1_ = std::min({b.y1 + 4, kScreenH, w.by0 + w.bh});
        rw_ = std::max(0, x1_ - x0_), rh_ = std::max(0, y1_ - y0_);
        const size_t n = size_t(rw_) * rh_;
        lum_.assign(n, 0);
        known_.assign(n, 0);
        by_.assign(n, -1);
        glyphLum_.assign(n, -1);
        std::vector<int> ownInk(n, -1);
        for (size_t k = 0; k < w.ink.size(); ++k) {
            const int x = w.ink[k].index % kScreenW - x0_, y = w.ink[k].index / kScreenW - y0_;
            if (x >= 0 && y >= 0 && x < rw_ && y < rh_) ownInk[size_t(y) * rw_ + x] = int(k);
        }

        // A caption written on a clear picture stands on the screen, as a text does: under its
        // glyphs lies what was there before the picture. On a plate of its own picture, what lies
        // under them is not known.
        bool clearCaption = false;
        if (w.kind == WORD_CAPTION) {
            int own = 0, around = 0;
            for (int y = b.y0; y < b.y1; ++y) {
                for (int x = b.x0; x < b.x1; ++x) {
                    const size_t local = size_t(y - y0_) * rw_ + (x - x0_);
                    const size_t back = size_t(y - w.by0) * w.bw + (x - w.bx0);
                    if (ownInk[local] >= 0 || !w.backKnown[back]) continue;
                    around += 1;
                    own += Own(w.backBy[back]) ? 1 : 0;
                }
            }
            clearCaption = own * 2 < around;
        }
        for (int y = 0; y < rh_; ++y) {
            for (int x = 0; x < rw_; ++x) {
                const size_t at = size_t(y) * rw_ + x;
                const int index = (y0_ + y) * kScreenW + x0_ + x;
                const int k = ownInk[at];
                const int finalBy = frame.owner.empty() ? -1 : frame.owner[size_t(index)];
                uint32_t rgb = frame.screen[size_t(index)];
                int by = finalBy;
                bool known = true;
                bool pictureGround = false;  // a caption's own picture, its ground
                // A veil or a light laid over the glyphs leaves them the word's own: its strokes seen
                // through a gauge or lit by a glow are no edge.
                const bool glyphAsDrawn =
                    k >= 0 && (ChannelDistance(rgb, w.ink[size_t(k)].drawn) < kChangedBy || Blended(finalBy, index));
                if (Own(finalBy) || glyphAsDrawn) {
                    if (k >= 0 && w.ink[size_t(k)].body >= 128) glyphLum_[at] = Luminance(rgb);
                    if (w.kind != WORD_CAPTION) {
                        // The word's own draw shows here: the edge is judged on what lies behind it.
                        const size_t back = size_t(y0_ + y - w.by0) * w.bw + (x0_ + x - w.bx0);
                        known = w.backKnown[back] != 0;
                        rgb = w.back[back];
                        by = w.backBy[back];
                    } else if (clearCaption && k >= 0) {
                        rgb = w.ink[size_t(k)].under;
                        by = w.ink[size_t(k)].underBy;
                        known = w.ink[size_t(k)].underKnown;
                    } else {
                        // A caption's picture is its ground, but for the soft rim of its glyphs,
                        // which is no edge.
                        known = !NearInk(ownInk, x, y);
                        pictureGround = true;
                    }
                }
                // Light or a veil laid over the word keeps the soft rim of its glyphs, and of any
                // shadow drawn under them, which is no edge.
                if (known && by == finalBy && Blended(by, index) && NearInk(ownInk, x, y)) known = false;
                // A figure's digits carry a soft rim past the glyphs the sheet tells of, and are drawn
                // again over earlier copies of themselves: right beside them nothing is judged.
                if (known && w.kind == WORD_DIGITS && k < 0 && NearInk(ownInk, x, y)) known = false;
                // A number's digits are drawn one by one: what lay under a later digit may be an
                // earlier one, which is the word, not its ground.
                if (known && !pictureGround && by >= 0 && Own(by)) known = false;
                if (known && by >= 0) {
                    auto others = wordOfDraw.find(by);
                    if (others != wordOfDraw.end()) {
                        for (const DrawnWord* other : others->second) {
                            if (!SameWordAt(*other, w) && InInk(*other, index)) known = false;
                        }
                    }
                }
                known_[at] = known;
                lum_[at] = Luminance(rgb);
                by_[at] = by;
            }
        }
    }

    // The edge that runs furthest across (or down) the word.
    Crossing Widest() const
    {
        const int bw = b_.x1 - b_.x0, bh = b_.y1 - b_.y0;
        // Thin is up to 3 pixels, or two fifths of the glyphs' height: an outline drawn scaled up
        // runs through large words as a line does through small ones.
        const int thickest = std::max(3, bh * 2 / 5);
        std::vector<uint8_t> onEdge(size_t(rw_) * rh_, 0);
        for (int x = 0; x < rw_; ++x) MarkRuns(true, x, thickest, onEdge);
        for (int y = 0; y < rh_; ++y) MarkRuns(false, y, thickest, onEdge);
        std::vector<uint8_t> edge(size_t(bw) * bh, 0);  // 1 edge, 2 taken glyph pixel
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) edge[size_t(y) * bw + x] = onEdge[Local(b_.x0 + x, b_.y0 + y)];
        }
        for (int y = 0; y < bh; ++y) {
            for (int x = 0; x < bw; ++x) {
                const double g = glyphLum_[Local(b_.x0 + x, b_.y0 + y)];
                if (g < 0 || edge[size_t(y) * bw + x]) continue;
                for (int dy = -1; dy <= 1 && !edge[size_t(y) * bw + x]; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= bw || ny >= bh || edge[size_t(ny) * bw + nx] != 1) continue;
                        if (Contrast(g, lum_[Local(b_.x0 + nx, b_.y0 + ny)]) < kTakenContrast) {
                            edge[size_t(y) * bw + x] = 2;
                            break;
                        }
                    }
                }
            }
        }
        Crossing best = Straight(onEdge);
        if (best.span > 0) {
            best.x0 += b_.x0, best.x1 += b_.x0, best.y0 += b_.y0, best.y1 += b_.y0;
            return best;
        }
        std::vector<uint8_t> seen(edge.size(), 0);
        std::vector<int> stack;
        for (size_t start = 0; start < edge.size(); ++start) {
            if (!edge[start] || seen[start]) continue;
            Crossing c;
            c.x0 = c.y0 = 1 << 30;
            c.x1 = c.y1 = -(1 << 30);
            int edgePixels = 0;
            stack.assign(1, int(start));
            seen[start] = 1;
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                const int x = at % bw, y = at / bw;
                c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y);
                c.x1 = std::max(c.x1, x + 1), c.y1 = std::max(c.y1, y + 1);
                if (edge[size_t(at)] == 1) {
                    edgePixels += 1;
                    c.draws.push_back(by_[Local(b_.x0 + x, b_.y0 + y)]);
                } else {
                    c.taken += 1;
                }
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= bw || ny >= bh) continue;
                        const size_t next = size_t(ny) * bw + nx;
                        if (!edge[next] || seen[next]) continue;
                        seen[next] = 1;
                        stack.push_back(int(next));
                    }
                }
                // An edge passing behind a glyph's stroke and its rim runs on beyond it: a gap of up
                // to kBehindStroke pixels along a row or a column does not break it.
                for (const auto& [dx, dy] : {std::pair<int, int>{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    for (int k = 1; k <= kBehindStroke + 1; ++k) {
                        const int nx = x + dx * k, ny = y + dy * k;
                        if (nx < 0 || ny < 0 || nx >= bw || ny >= bh) break;
                        const size_t next = size_t(ny) * bw + nx;
                        if (edge[next]) {
                            if (k > 1 && !seen[next]) {
                                seen[next] = 1;
                                stack.push_back(int(next));
                            }
                            break;
                        }

                    }
                }
            }
            if (edgePixels == 0) continue;
            // Measured against the half of the body it must cross, along the way it runs furthest.
            const double acrossShare = double(c.x1 - c.x0) / bw, downShare = double(c.y1 - c.y0) / bh;
            c.across = acrossShare >= downShare;
            c.extent = c.across ? c.x1 - c.x0 : c.y1 - c.y0;
            c.span = c.across ? bw : bh;
            const auto share = [](const Crossing& k) { return k.span ? double(k.extent) / k.span : 0; };
            if (best.span == 0 || share(c) > share(best)) best = std::move(c);
        }
        best.x0 += b_.x0, best.x1 += b_.x0, best.y0 += b_.y0, best.y1 += b_.y0;
        return best;
    }

private:
    // A straight edge that enters the body's box on one side and leaves it on the other crosses
    // the word however much of it the glyphs hide: a row (or a column) through the body, marked
    // beyond both its ends, and inside it marked or hidden by the word's own glyphs at every step
    // but an eighth. Its band is three pixels, kept inside the body.
    Crossing Straight(const std::vector<uint8_t>& onEdge) const
    {
        Crossing best;
        for (const bool across : {true, false}) {
            const int lineFrom = across ? b_.y0 : b_.x0, lineTo = across ? b_.y1 : b_.x1;
            const int from = across ? b_.x0 : b_.y0, to = across ? b_.x1 : b_.y1;
            const int regionFrom = across ? x0_ : y0_, regionTo = across ? x1_ : y1_;
            for (int line = lineFrom; line < lineTo; ++line) {
                const int bandFrom = std::max(lineFrom, line - 1), bandTo = std::min(lineTo, line + 2);
                std::vector<int> draws;
                // Marked at step t anywhere in the band (its draws kept); hidden: a pixel of the band
                // unknown or one of the word's glyphs.
                const auto marked = [&](int t, bool keep) {
                    bool any = false;
                    for (int d = bandFrom; d < bandTo; ++d) {
                        const size_t at = across ? Local(t, d) : Local(d, t);
                        if (!onEdge[at]) continue;
                        any = true;
                        if (keep) draws.push_back(by_[at]);
                    }
                    return any;
                };
                const auto hidden = [&](int t) {
                    for (int d = bandFrom; d < bandTo; ++d) {
                        const size_t at = across ? Local(t, d) : Local(d, t);
                        if (!known_[at] || glyphLum_[at] >= 0) return true;
                    }
                    return false;
                };
                bool enters = false, leaves = false;
                for (int t = regionFrom; t < from; ++t) enters = marked(t, true) || enters;
                for (int t = to; t < regionTo; ++t) leaves = marked(t, true) || leaves;
                if (!enters || !leaves) continue;
                int inside = 0, open = 0;
                for (int t = from; t < to && open * 8 <= to - from; ++t) {
                    if (marked(t, true)) inside += 1;
                    else if (!hidden(t)) open += 1;
                }
                if (inside == 0 || open * 8 > to - from) continue;
                Crossing c;
                c.across = across;
                c.extent = c.span = to - from;
                c.x0 = across ? from - b_.x0 : line - b_.x0;
                c.x1 = across ? to - b_.x0 : line + 1 - b_.x0;
                c.y0 = across ? line - b_.y0 : from - b_.y0;
                c.y1 = across ? line + 1 - b_.y0 : to - b_.y0;
                c.draws = std::move(draws);
                return c;
            }
        }
        return best;
    }

    bool Own(int draw) const { return DrawnByWord(w_, draw, wordOfDraw_); }
    // A draw laid over the word with a blend (a light, a veil, a gauge seen through), or one
    // clear enough at `index` to be seen through.
    bool Blended(int draw, int index) const { return draw > w_.lastDraw && SeenThrough(frame_, draw, index); }
    size_t Local(int x, int y) const { return size_t(y - y0_) * rw_ + (x - x0_); }
    bool NearInk(const std::vector<int>& ownInk, int x, int y) const
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < rw_ && ny < rh_ && ownInk[size_t(ny) * rw_ + nx] >= 0) return true;
            }
        }
        return false;
    }

    // Marks the runs of one line of the region (a column when `down`, else a row) that stand
    // apart from both their sides: even in themselves, at most `thickest` pixels, and lighter or
    // darker than the pixels beyond both ends by kLineContrast. A soft rim pixel between a run
    // and its side is stepped over.
    void MarkRuns(bool down, int line, int thickest, std::vector<uint8_t>& onEdge) const
    {
        const int n = down ? rh_ : rw_;
        auto at = [&](int k) { return down ? Local(x0_ + line, y0_ + k) : Local(x0_ + k, y0_ + line); };
        auto known = [&](int k) { return k >= 0 && k < n && known_[at(k)]; };
        // The side of a run beyond `k` (then `k2`), or -1 when it is not known.
        auto side = [&](int k, int k2, double mid) {
            if (!known(k)) return -1.0;
            const double l = lum_[at(k)];
            if (Contrast(mid, l) >= kLineContrast || !known(k2)) return l;
            const double l2 = lum_[at(k2)];
            const bool between = (l - mid) * (l2 - l) > 0;
            return between && Contrast(mid, l2) >= kLineContrast ? l2 : l;
        };
        for (int s = 0; s < n; ++s) {
            double sum = 0, lmin = 1, lmax = 0;
            for (int e = s; e < n && e - s < thickest && known(e); ++e) {
                const double l = lum_[at(e)];
                sum += l;
                lmin = std::min(lmin, l);
                lmax = std::max(lmax, l);
                if (Contrast(lmax, lmin) >= 1.25) break;
                const double mid = sum / (e - s + 1);
                const double before = side(s - 1, s - 2, mid), after = side(e + 1, e + 2, mid);
                if (before < 0 || after < 0) continue;
                const bool lighter = mid > before && mid > after, darker = mid < before && mid < after;
                if ((lighter || darker) && Contrast(mid, before) >= kLineContrast && Contrast(mid, after) >= kLineContrast) {
                    for (int k = s; k <= e; ++k) onEdge[at(k)] = 1;
                }
            }
        }
    }

    const Frame& frame_;
    const DrawnWord& w_;
    const BodyBox& b_;
    const WordsOfDraw& wordOfDraw_;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0, rw_ = 0, rh_ = 0;
    std::vector<double> lum_;
    std::vector<uint8_t> known_;
    std::vector<int> by_;
    std::vector<double> glyphLum_;  // the word's own glyph showing there (-1: none)
};

// A draw that puts what it covers at pixel `index` out of sight: without a blend (where the
// picture is near opaque), or at half strength or more.
bool Opaque(const Frame& frame, int draw, int index)
{
    const DrawRecord& d = frame.draws[size_t(draw)];
    if (d.blendMode == DX_BLENDMODE_NOBLEND) return !SeenThrough(frame, draw, index);
    return d.blendMode == DX_BLENDMODE_ALPHA && d.blendStrength >= 128;
}

// What a light added over a pixel gave it: the screen now, less what stood there before.
double Added(uint32_t now, uint32_t before)
{
    uint32_t d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d |= uint32_t(std::max(0, int((now >> shift) & 0xFF) - int((before >> shift) & 0xFF))) << shift;
    return Luminance(d);
}

// What stood at screen pixel (x, y) around the word before it was drawn; false when not known.
bool BackAt(const DrawnWord& w, int x, int y, uint32_t& rgb)
{
    const int bx = x - w.bx0, by = y - w.by0;
    if (bx < 0 || by < 0 || bx >= w.bw || by >= w.bh || !w.backKnown[size_t(by) * w.bw + bx]) return false;
    rgb = w.back[size_t(by) * w.bw + bx];
    return true;
}

// Did the light added over a pixel (now `now`, `before` it) give it more, by kLineContrast, than it
// gave the pixel (x, y) beyond it?
bool LightBrighterThan(const Frame& frame, const DrawnWord& w, uint32_t now, uint32_t before, int x, int y)
{
    uint32_t back = 0;
    if (!BackAt(w, x, y, back)) return false;
    const double here = Added(now, before);
    const double there = Added(frame.screen[size_t(y) * kScreenW + x], back);
    return here > there && Contrast(here, there) >= kLineContrast;
}

// A straight line laid over the glyphs' outline along their feet or heads: drawn after the word
// (without a blend, or added as light brighter than the ground), over the outline's rows, it
// differs by kLineContrast from the word's ground and, the same way, from what lies beyond it,
// along half the body's width or more. The strokes run into it. (A
// plate's rim the word was written over keeps the outline, which parts the strokes from it.)
Crossing AlongTheGlyphs(const Frame& frame, const DrawnWord& w, const BodyBox& b, const WordsOfDraw& wordOfDraw)
{
    Crossing best;
    if (frame.owner.empty()) return best;
    const auto own = [&](size_t index) { return DrawnByWord(w, frame.owner[index], wordOfDraw); };
    std::vector<double> ground;
    for (int y = std::max(0, b.y0); y < std::min(kScreenH, b.y1); ++y) {
        for (int x = std::max(0, b.x0); x < std::min(kScreenW, b.x1); ++x) {
            const int index = y * kScreenW + x;
            if (!InInk(w, index)) ground.push_back(Luminance(frame.screen[size_t(index)]));
        }
    }
    if (ground.empty()) return best;
    const double g = Median(ground);
    const int bw = b.x1 - b.x0;
    for (const int side : {1, -1}) {
        const int from = side > 0 ? b.y1 : b.y0 - 1, to = side > 0 ? w.y1 - 1 : w.y0;
        for (int r = from; side > 0 ? r <= to : r >= to; r += side) {
            if (r < 0 || r >= kScreenH) continue;
            Crossing c;
            int overOutline = 0;  // of its pixels, those over the glyphs' outline
            for (int x = std::max(0, b.x0); x < std::min(kScreenW, b.x1); ++x) {
                const size_t index = size_t(r) * kScreenW + x;
                if (own(index)) continue;
                // The outline lit or veiled by a blend laid over the word is still the word's own;
                // but a light added along the row, brighter than the ground and what lies beyond,
                // is a line along the glyphs (a lit row's border under a heading), between the
                // glyphs as well as over their outline.
                const int by = frame.owner[index];
                const bool added = by > w.lastDraw && frame.draws[size_t(by)].blendMode == DX_BLENDMODE_ADD;
                const InkPixel* inked = InkAt(w, int(index));
                if (!added && (!Opaque(frame, by, int(index)) || inked == nullptr)) continue;
                uint32_t before = 0;
                if (added && inked != nullptr) before = inked->drawn;
                else if (added && !BackAt(w, x, r, before)) continue;
                const double l = Luminance(frame.screen[index]);
                if (Contrast(l, g) < kLineContrast || (added && l < g)) continue;
                for (int k = 1; k <= 3; ++k) {
                    const int yb = r + side * k;
                    if (yb < 0 || yb >= kScreenH) break;
                    const size_t beyond = size_t(yb) * kScreenW + x;
                    if (own(beyond)) continue;
                    const double lb = Luminance(frame.screen[beyond]);
                    if (Contrast(l, lb) < kLineContrast) continue;
                    // An added light is a line only where the light itself is brighter than beyond:
                    // lit evenly, the soft rim of the glyphs stands brighter than the ground on its own.
                    if (added && !LightBrighterThan(frame, w, frame.screen[index], before, x, yb)) break;
                    if ((l > g) == (l > lb)) {
                        c.extent += 1;
                        overOutline += inked != nullptr ? 1 : 0;
                        c.draws.push_back(frame.owner[index]);
                    }
                    break;
                }
            }
            // Along half the body's width, over the outline along a quarter of it at least.
            if (c.extent * 2 < bw || overOutline * 4 < bw || c.extent <= best.extent) continue;
            c.span = bw;
            c.across = true;
            c.along = side;
            c.x0 = b.x0, c.x1 = b.x1, c.y0 = r, c.y1 = r + 1;
            best = std::move(c);
        }
    }
    return best;
}

// The same word is drawn again at the same place later in the frame (a chosen panel drawn over
// the list, and its words with it): only the last is read.
bool Superseded(const Frame& frame, size_t i)
{
    const DrawnWord& w = frame.words[i];
    for (size_t j = i + 1; j < frame.words.size(); ++j) {
        const DrawnWord& v = frame.words[j];
        if (v.kind == w.kind && v.text == w.text && v.picture == w.picture && v.x0 == w.x0 && v.y0 == w.y0 &&
            v.x1 == w.x1 && v.y1 == w.y1)
            return true;
    }
    return false;
}

bool Hidden(const Frame& frame, const DrawnWord& w, const std::vector<int>& veils)
{
    int veil = -1;
    for (int v : veils) {
        if (v > w.lastDraw) {
            veil = v;
            break;
        }
    }
    int body = 0, changed = 0, veiledPixels = 0;
    for (size_t k = 0; k < w.ink.size(); ++k) {
        if (w.ink[k].body < 128) continue;
        body += 1;
        const int by = w.finalBy[k];
        if (by >= w.firstDraw && by <= w.lastDraw) continue;
        const bool veiled = veil >= 0 && by >= veil;
        // A light added over the glyphs, or a picture they show through, moves them but puts
        // nothing over them: the finished frame judges them.
        if (!veiled && by > w.lastDraw && LitOrSeenThrough(frame, by, w.ink[k].index)) continue;
        // A plate laid over the glyphs hides them even where it is as dark as they are.
        const bool laidOver = by > w.lastDraw && by < int(frame.draws.size()) && Opaque(frame, by, w.ink[k].index);
        if (!laidOver && ChannelDistance(w.final[k], w.ink[k].drawn) < kChangedBy) continue;
        changed += 1;
        veiledPixels += veiled ? 1 : 0;
    }
    return body > 0 && (changed >= kHiddenShare * body || veiledPixels > 0);
}


}  // namespace

const char* KindName(FindingKind kind)
{
    switch (kind) {
    case CROSSED: return "crossed";
    case FAINT: return "faint";
    case COVERED: return "covered";
    case CUT: return "cut";
    case UNSEEN: return "unseen";
    }
    return "?";
}

double Median(std::vector<double>& v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

void Crop(const Frame& frame, Finding& f)
{
    f.cropX = std::max(0, f.x0 - 24);
    f.cropY = std::max(0, f.y0 - 24);
    f.cropW = std::min(kScreenW, f.x1 + 24) - f.cropX;
    f.cropH = std::min(kScreenH, f.y1 + 24) - f.cropY;
    if (f.cropW <= 0 || f.cropH <= 0) {
        f.cropW = f.cropH = 0;
        return;
    }
    // What the player sees.
    const std::vector<uint32_t>& shown = frame.seen.empty() ? frame.screen : frame.seen;
    f.crop.resize(size_t(f.cropW) * f.cropH);
    for (int y = 0; y < f.cropH; ++y) {
        for (int x = 0; x < f.cropW; ++x)
            f.crop[size_t(y) * f.cropW + x] = shown[size_t(f.cropY + y) * kScreenW + f.cropX + x];
    }
}

double LinearLight(int level)
{
    return Linear(level);
}

double Luminance(uint32_t rgb)
{
    return 0.2126 * Linear(int(rgb >> 16)) + 0.7152 * Linear(int(rgb >> 8)) + 0.0722 * Linear(int(rgb));
}

double Contrast(double la, double lb)
{
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

bool SameWord(const DrawnWord& a, const DrawnWord& b)
{
    // A word added again over itself as a pulsing glow keeps its place from frame to frame: the
    // glow's strength is no move (what it does to the ink, SameInk tells).
    const bool glow = a.blendMode == DX_BLENDMODE_ADD && b.blendMode == DX_BLENDMODE_ADD;
    return a.kind == b.kind && a.text == b.text && a.picture == b.picture && a.x0 == b.x0 && a.y0 == b.y0 &&
           a.x1 == b.x1 && a.y1 == b.y1 && a.colour == b.colour && a.blendMode == b.blendMode &&
           (glow || a.blendStrength == b.blendStrength) && a.brightR == b.brightR && a.brightG == b.brightG &&
           a.brightB == b.brightB;
}

// The word's own colour stands as it stood: a backdrop turning under it may change the edges of
// its glyphs, a fade or something drawn over it changes the glyphs themselves.
bool SameInk(const DrawnWord& a, const DrawnWord& b)
{
    if (a.ink.size() != b.ink.size() || a.final.size() != b.final.size() || a.coverSignature != b.coverSignature)
        return false;
    int body = 0, changed = 0;
    for (size_t k = 0; k < a.ink.size(); ++k) {
        if (a.ink[k].body < 200) continue;
        body += 1;
        changed += ChannelDistance(a.final[k], b.final[k]) >= kChangedBy ? 1 : 0;
    }
    return changed * 10 <= body;
}

std::string Told(const DrawnWord& w)
{
    char at[96];
    std::snprintf(at, sizeof at, " at %d,%d blend %d/%d bright %d", w.x0, w.y0, w.blendMode, w.blendStrength, w.brightR);
    return "\"" + w.text + "\"" + at;
}

}  // namespace

std::string Unsettled(const Frame& before, const Frame& now)
{
    if (before.words.size() != now.words.size())
        return std::to_string(before.words.size()) + " words, then " + std::to_string(now.words.size());
    int moving = 0;
    std::string first;
    for (size_t i = 0; i < now.words.size(); ++i) {
        if (!SameWord(before.words[i], now.words[i])) return Told(before.words[i]) + " became " + Told(now.words[i]);
        if (!SameInk(before.words[i], now.words[i])) {
            if (first.empty()) first = Told(now.words[i]);
            moving += 1;
        }
    }
    return std::to_string(moving) + " of " + std::to_string(now.words.size()) + " words change, first " + first;
}

bool Settled(const Frame& before, const Frame& now, std::vector<bool>& steady)
{
    steady.assign(now.words.size(), false);
    if (before.words.size() != now.words.size()) return false;
    int moving = 0;
    for (size_t i = 0; i < now.words.size(); ++i) {
        const DrawnWord& a = before.words[i];
        const DrawnWord& b = now.words[i];
        if (!SameWord(a, b)) return false;
        steady[i] = SameInk(a, b);
        moving += steady[i] ? 0 : 1;
    }
    return moving * 5 <= int(now.words.size()) * 2;
}

namespace {

// Whether `frame` holds a draw of the same picture (or operation and colour) under the same
// blend, strength and brightness as `r`, wherever and however turned.
bool DrawnAlikeIn(const Frame& frame, const DrawRecord& r)
{
    return std::any_of(frame.draws.begin(), frame.draws.end(), [&r](const DrawRecord& o) {
        return o.op == r.op && o.what == r.what && o.colour == r.colour && o.blendMode == r.blendMode &&
               o.blendStrength == r.blendStrength && o.bright == r.bright;
    });
}

}  // namespace

int JudgeFrame(const Frame& frame, const std::vector<bool>& steady, const std::string& screen,
               std::vector<Finding>& findings, const Frame* before)
{
    WordsOfDraw wordOfDraw;
    for (const DrawnWord& w : frame.words) {
        for (int d = w.firstDraw; d <= w.lastDraw; ++d) wordOfDraw[d].push_back(&w);
    }
    std::vector<int> veils;
    for (size_t d = 1; d < frame.draws.size(); ++d) {
        // A light added over most of the screen that comes and goes, a flash, is a veil as much
        // as a darkening is; one drawn alike frame after frame (a large ring turning behind the
        // stage) is the ground the words are read on, as one over a word alone is.
        const DrawRecord& r = frame.draws[d];
        if (r.changed < kVeilArea * kScreenW * kScreenH) continue;
        if (r.blendMode == DX_BLENDMODE_ADD && before != nullptr && DrawnAlikeIn(*before, r)) continue;
        veils.push_back(int(d));
    }
    std::vector<uint8_t> anyInk(size_t(kScreenW) * kScreenH, 0);
    for (const DrawnWord& w : frame.words) {
        for (const InkPixel& p : w.ink) anyInk[size_t(p.index)] = 1;
    }
    int judged = 0;
    for (size_t i = 0; i < frame.words.size(); ++i) {
        const DrawnWord& w = frame.words[i];
        if (i < steady.size() && !steady[i]) continue;
        const BodyBox body = BodyOf(w);
        if (body.count == 0) continue;
        if (Hidden(frame, w, veils) || Superseded(frame, i)) continue;
        judged += 1;
        Finding base;
        base.screen = screen;
        base.word = w.text;
        base.wordKey = DigitsAsHash(w.text);
        base.x0 = w.x0, base.y0 = w.y0, base.x1 = w.x1, base.y1 = w.y1;
        base.ink = w.colour;
        auto add = [&](FindingKind kind, double measure, const std::vector<int>& draws, const std::string& detail) {
            Finding f = base;
            f.kind = kind;
            f.measure = measure;
            f.detail = detail;
            Involved(frame, draws, wordOfDraw, f.pictures, f.picturesKey);
            Crop(frame, f);
            findings.push_back(std::move(f));
        };
        const std::vector<int> own = {w.firstDraw};

        // Cut: the glyphs run past the window's edge (an outline pixel past it is no loss).
        if (w.x0 <= -2 || w.y0 <= -2 || w.x1 >= kScreenW + 2 || w.y1 >= kScreenH + 2) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "ink box %d,%d..%d,%d", w.x0, w.y0, w.x1, w.y1);
            add(CUT, 0, own, detail);
        }

        // Covered: a later draw, not the word's own, changed a tenth or more of its body.
        std::vector<int> coverers;
        int bodyPixels = 0;
        for (size_t k = 0; k < w.ink.size(); ++k) {
            const InkPixel& p = w.ink[k];
            if (p.body < 128) continue;
            bodyPixels += 1;
            const int by = w.finalBy[k];
            // The same word drawn again over itself (a glow, a second pass) hides nothing; nor
            // does a light added over it or a picture it shows through, which the finished frame's
            // contrast judges.
            if (DrawnByWord(w, by, wordOfDraw)) continue;
            if (by > w.lastDraw && LitOrSeenThrough(frame, by, p.index)) continue;
            if (ChannelDistance(w.final[k], p.drawn) >= kChangedBy) coverers.push_back(by);
        }
        const int covered = int(coverers.size());
        if (covered > 0 && (covered >= kCoveredShare * bodyPixels || covered >= kCoveredGlyph)) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "%d of %d body pixels changed", int(coverers.size()), bodyPixels);
            add(COVERED, double(coverers.size()) / bodyPixels, coverers, detail);
        }

        // Faint: the ink does not stand apart from its ground, as it was drawn or as the player
        // sees it once lights, veils and the screen effect are laid over both.
        const Ground ground = GroundOf(w);
        bool lighter = true;
        const double drawnContrast = InkContrast(w, ground, lighter);
        std::vector<int> seenGroundBy;
        double seenBody = 0, seenGround = 0;
        const double seenContrast =
            SeenContrast(frame, anyInk, w, body, wordOfDraw, seenGroundBy, seenBody, seenGround);
        const bool asSeen = seenContrast >= 0 && seenContrast < drawnContrast;
        const double contrast = asSeen ? seenContrast : drawnContrast;
        const bool dimmed = Dimmed(w, asSeen ? seenBody > seenGround : lighter);
        if (contrast < (dimmed ? kDimmedContrast : kReadableContrast)) {
            std::vector<int> under;
            if (asSeen) {
                under = std::move(seenGroundBy);
            } else if (w.kind == WORD_CAPTION) {
                under.push_back(w.firstDraw);
            } else {
                for (const InkPixel& p : w.ink) {
                    if (p.body >= 128) under.push_back(p.underBy);
                }
            }
            // As seen, the most a ground of the same kind could give the glyphs as they show:
            // black under glyphs lighter than their ground, white under darker ones. Under the
            // threshold, no picture the screen puts there can mend the word.
            char best[48] = "";
            if (asSeen) {
                const bool lighter = seenBody > seenGround;
                std::snprintf(best, sizeof best, ", at most %.2f on %s", Contrast(seenBody, lighter ? 0 : 1),
                              lighter ? "black" : "white");
            }
            char detail[192];
            std::snprintf(detail, sizeof detail, "contrast %.2f%s%s (%s; ink %06X, brightness %d,%d,%d, strength %d)",
                          contrast, asSeen ? " as seen" : "", best, dimmed ? "dimmed, 2 needed" : "3 needed",
                          unsigned(w.colour), w.brightR, w.brightG, w.brightB, w.blendStrength);
            add(FAINT, contrast, under, detail);
        }

        // Crossed: a thin edge, under the word or over it, runs across half its width or height,
        // or a line is laid over its outline along its feet or heads.
        Crossing crossing = EdgeFinder(frame, w, body, wordOfDraw).Widest();
        if (crossing.span == 0 || crossing.extent < std::max(4, (crossing.span + 1) / 2)) {
            Crossing along = AlongTheGlyphs(frame, w, body, wordOfDraw);
            if (along.span > 0) crossing = std::move(along);
        }
        if (crossing.span > 0 && crossing.extent >= std::max(4, (crossing.span + 1) / 2)) {
            char detail[128];
            if (crossing.along != 0)
                std::snprintf(detail, sizeof detail, "a line %d of %d px along its %s, on row %d", crossing.extent,
                              crossing.span, crossing.along > 0 ? "feet" : "heads", crossing.y0);
            else
                std::snprintf(detail, sizeof detail, "an edge %d of %d px %s, in %d,%d..%d,%d%s", crossing.extent,
                              crossing.span, crossing.across ? "across" : "down", crossing.x0, crossing.y0,
                              crossing.x1, crossing.y1, crossing.taken > 0 ? ", taking glyph pixels" : "");
            add(CROSSED, crossing.extent, crossing.draws, detail);
        }
    }
    return judged;
}

void FindingsLog::Add(std::vector<Finding>&& found)
{
    for (Finding& f : found) {
        // Each word keeps its own row and figure: two words of one screen, kind and picture may
        // stand far apart (a locked ability among learnt ones), and one's figure must not stand
        // for the other's.
        char at[48];
        std::snprintf(at, sizeof at, "\t%d,%d", f.x0, f.y0);
        const std::string cause =
            f.screen + "\t" + KindName(f.kind) + "\t" + f.word + at + "\t" + f.picturesKey;
        auto known = byCause_.find(cause);
        if (known == byCause_.end()) {
            byCause_[cause] = rows_.size();
            rows_.push_back(std::move(f));
            continue;
        }
        // Found again in another frame: the row keeps the worst figure (the faintest contrast;
        // the largest share covered or line), with its detail and crop.
        Finding& row = rows_[known->second];
        const int times = row.times + 1;
        const bool worse = f.kind == FAINT ? f.measure < row.measure : f.measure > row.measure;
        if (worse) row = std::move(f);
        row.times = times;
    }
}

void FindingsLog::CountFrame(const std::string& screen, int words)
{
    frames_ += 1;
    words_ += words;
    screens_[screen] += 1;
}

bool FindingsLog::Write(const std::string& folder) const
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(folder) / "crops", ec);
    std::ofstream out(fs::path(folder) / "findings.tsv", std::ios::trunc);
    out << "# screen\tkind\tword\tpictures\tbox\tmeasure\tdetail\tframes\tcrop\n";
    int n = 0;
    for (const Finding& f : rows_) {
        char crop[32], box[64];
        std::snprintf(crop, sizeof crop, "crops/%04d.png", ++n);
        std::snprintf(box, sizeof box, "%d,%d..%d,%d", f.x0, f.y0, f.x1, f.y1);
        out << f.screen << '\t' << KindName(f.kind) << '\t' << f.word << '\t' << f.pictures << '\t' << box << '\t'
            << f.measure << '\t' << f.detail << '\t' << f.times << '\t' << crop << '\n';
        if (f.cropW <= 0) continue;
        const int handle = KitTest_MakePicture(f.cropW, f.cropH, 0xFF000000u);
        if (handle == -1) return false;
        for (int y = 0; y < f.cropH; ++y) {
            for (int x = 0; x < f.cropW; ++x) KitTest_SetPixel(handle, x, y, 0xFF000000u | f.crop[size_t(y) * f.cropW + x]);
        }
        const bool saved = KitTest_SavePng(handle, (fs::path(folder) / crop).c_str()) == 0;
        DeleteGraph(handle);
        if (!saved) return false;
    }
    return bool(out);
}

bool Matches(const Explained& row, const Finding& f)
{
    // The table is written in the game's own strings (Shift-JIS); findings are told in UTF-8.
    if (row.kind != f.kind || (row.ink >= 0 && uint32_t(row.ink) != f.ink)) return false;
    const std::string screen = coretest::ToUtf8(row.screen);
    if (f.screen.compare(0, screen.size(), screen) != 0) return false;
    if (std::string(row.word) != "*" && f.wordKey != coretest::ToUtf8(row.word)) return false;
    const Place& at = row.at;
    if (at.x1 > 0 && (f.x0 < at.x0 || f.y0 < at.y0 || f.x1 > at.x1 || f.y1 > at.y1)) return false;
    return f.picturesKey.find(coretest::ToUtf8(row.picture)) != std::string::npos;
}

namespace {

// A faint word fainter than the lowest contrast its row excuses; a chosen entry told from itself
// unchosen by less than the least median its row excuses.
bool BelowFloor(const Explained& row, const Finding& f)
{
    return (row.kind == FAINT || row.floor > 0) && f.kind == row.kind && f.measure < row.floor;
}

// Does the reason give `figure` as one of its figures: not a part of a longer one ("11.71", "1.712")?
bool StatesFigure(const std::string& reason, const std::string& figure)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t at = reason.find(figure); at != std::string::npos; at = reason.find(figure, at + 1)) {
        const size_t end = at + figure.size();
        const bool before = at > 0 && (digit(reason[at - 1]) || reason[at - 1] == '.');
        const bool after = end < reason.size() && digit(reason[end]);
        if (!before && !after) return true;
    }
    return false;
}

bool HoldsFor(const Explained& row, const char* run)
{
    std::istringstream runs(row.runs);
    std::string name;
    while (runs >> name) {
        if (name == run) return true;
    }
    return false;
}

}  // namespace

void CheckAgainst(const FindingsLog& log, const Explained* table, int rows, const char* run,
                  std::vector<std::string>& unexplained, std::vector<std::string>& stale)
{
    const auto told = [](const Explained& row) {
        return coretest::ToUtf8(row.screen) + ": " + KindName(row.kind) + " \"" + coretest::ToUtf8(row.word) + "\" by " +
               coretest::ToUtf8(row.picture);
    };
    std::vector<bool> used(size_t(rows), false);
    for (const Finding& f : log.Rows()) {
        bool explained = false;
        std::string under;  // the rows that would explain it but for their floor
        for (int i = 0; i < rows; ++i) {
            if (!HoldsFor(table[i], run) || !Matches(table[i], f)) continue;
            used[size_t(i)] = true;
            if (BelowFloor(table[i], f)) {
                char floor[48];
                std::snprintf(floor, sizeof floor, "; under the floor %.2f of its row", table[i].floor);
                under = floor;
                continue;
            }
            explained = true;
        }
        if (!explained) {
            char box[64];
            std::snprintf(box, sizeof box, " at %d,%d..%d,%d", f.x0, f.y0, f.x1, f.y1);
            unexplained.push_back(f.screen + ": " + KindName(f.kind) + " \"" + f.word + "\" by " + f.pictures + box + " (" +
                                  f.detail + under + ")");
        }
    }
    for (int i = 0; i < rows; ++i) {
        if (!HoldsFor(table[i], run)) continue;
        if (!used[size_t(i)]) stale.push_back(told(table[i]));
        // A faint row says how faint a word it excuses, and its reason gives that figure.
        char floor[16];
        std::snprintf(floor, sizeof floor, "%.2f", table[i].floor);
        if (table[i].kind == FAINT && (table[i].floor <= 0 || !StatesFigure(table[i].reason, floor)))
            stale.push_back(told(table[i]) + ": a faint row gives its floor, and its reason states it (" + floor + ")");
    }
}

}  // namespace legibility
