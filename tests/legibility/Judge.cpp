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

double Median(std::vector<double>& v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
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

std::string NameOfDraw(const Frame& frame, int draw, const std::unordered_map<int, const DrawnWord*>& wordOfDraw)
{
    if (draw < 0 || draw >= int(frame.draws.size())) return "(unknown)";
    const DrawRecord& d = frame.draws[size_t(draw)];
    auto w = wordOfDraw.find(draw);
    if (d.op == "DrawFormatStringToHandle") return w != wordOfDraw.end() ? "text \"" + w->second->text + "\"" : "text";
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
void Involved(const Frame& frame, const std::vector<int>& draws, const std::unordered_map<int, const DrawnWord*>& wordOfDraw,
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

// Is the word dimmed on purpose: drawn darker or fainter than it is, or greyed?
bool Dimmed(const DrawnWord& w)
{
    if (std::min({w.brightR, w.brightG, w.brightB}) < 230) return true;
    if (w.blendMode == DX_BLENDMODE_ALPHA && w.blendStrength < 230) return true;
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
// outline is there to carry the glyphs over a ground as light as they are).
double InkContrast(const DrawnWord& w, const Ground& g)
{
    std::vector<double> body, outline;
    for (int pass = 0; pass < 2 && body.empty(); ++pass) {
        const int least = pass == 0 ? 200 : 128;
        for (const InkPixel& p : w.ink) {
            if (p.body >= least) body.push_back(Contrast(Luminance(p.drawn), GroundLum(g, p)));
        }
    }
    for (const InkPixel& p : w.ink) {
        if (p.outline >= 200 && p.body < 56) outline.push_back(Contrast(Luminance(p.drawn), GroundLum(g, p)));
    }
    // An outline of a few pixels does not carry a word: it must ring a good part of the glyphs.
    const double outlineContrast = outline.size() * 2 >= body.size() ? Median(outline) : 0;
    return std::max(Median(body), outlineContrast);
}

// A line through the body's rows (or columns): the longest run of pixels of the ground that
// differ sharply, the same way, from the pixels just beyond the line on both sides.
struct Line {
    int length = 0;
    int at = 0;
    int thickness = 0;
    bool across = true;  // a row (else a column)
    std::vector<int> draws;
};

Line LongestLine(const DrawnWord& w, const std::vector<double>& backLum, const BodyBox& b, bool across)
{
    Line best;
    best.across = across;
    auto known = [&w](int x, int y) {
        const int cx = x - w.bx0, cy = y - w.by0;
        return cx >= 0 && cy >= 0 && cx < w.bw && cy < w.bh && w.backKnown[size_t(cy) * w.bw + cx];
    };
    auto lum = [&w, &backLum](int x, int y) { return backLum[size_t(y - w.by0) * w.bw + (x - w.bx0)]; };
    // Rows (or columns) of the line; along: the other axis.
    const int lo = across ? b.y0 : b.x0, hi = across ? b.y1 : b.x1;
    const int alo = across ? b.x0 : b.y0, ahi = across ? b.x1 : b.y1;
    for (int r = lo; r < hi; ++r) {
        for (int t = 1; t <= 3 && r + t <= hi; ++t) {
            int run = 0, bestRun = 0;
            std::vector<int> draws, bestDraws;
            for (int a = alo; a < ahi; ++a) {
                auto at = [&](int k) { return across ? std::pair<int, int>{a, k} : std::pair<int, int>{k, a}; };
                const auto [bx, by] = at(r - 1);
                const auto [ax, ay] = at(r + t);
                bool line = known(bx, by) && known(ax, ay);
                double sum = 0, lmin = 1, lmax = 0;
                for (int k = r; k < r + t && line; ++k) {
                    const auto [x, y] = at(k);
                    if (!known(x, y)) {
                        line = false;
                        break;
                    }
                    const double l = lum(x, y);
                    sum += l;
                    lmin = std::min(lmin, l);
                    lmax = std::max(lmax, l);
                }
                if (line) {
                    const double mid = sum / t, above = lum(bx, by), below = lum(ax, ay);
                    const bool even = Contrast(lmax, lmin) < 1.25;
                    const bool lighter = mid > above && mid > below, darker = mid < above && mid < below;
                    line = even && (lighter || darker) && Contrast(mid, above) >= kLineContrast &&
                           Contrast(mid, below) >= kLineContrast;
                }
                if (line) {
                    run += 1;
                    const auto [x, y] = at(r);
                    draws.push_back(w.backBy[size_t(y - w.by0) * w.bw + (x - w.bx0)]);
                    if (run > bestRun) {
                        bestRun = run;
                        bestDraws = draws;
                    }
                } else {
                    run = 0;
                    draws.clear();
                }
            }
            if (bestRun > best.length) {
                best.length = bestRun;
                best.at = r;
                best.thickness = t;
                best.draws = bestDraws;
            }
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

bool Hidden(const DrawnWord& w, const std::vector<int>& veils)
{
    int veil = -1;
    for (int v : veils) {
        if (v > w.lastDraw) {
            veil = v;
            break;
        }
    }
    int body = 0, changed = 0, veiled = 0;
    for (size_t k = 0; k < w.ink.size(); ++k) {
        if (w.ink[k].body < 128) continue;
        body += 1;
        const int by = w.finalBy[k];
        if (by >= w.firstDraw && by <= w.lastDraw) continue;
        if (ChannelDistance(w.final[k], w.ink[k].drawn) < kChangedBy) continue;
        changed += 1;
        veiled += veil >= 0 && by >= veil ? 1 : 0;
    }
    return body > 0 && (changed >= kHiddenShare * body || veiled > 0);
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
    f.crop.resize(size_t(f.cropW) * f.cropH);
    for (int y = 0; y < f.cropH; ++y) {
        for (int x = 0; x < f.cropW; ++x)
            f.crop[size_t(y) * f.cropW + x] = frame.screen[size_t(f.cropY + y) * kScreenW + f.cropX + x];
    }
}

}  // namespace

const char* KindName(FindingKind kind)
{
    switch (kind) {
    case CROSSED: return "crossed";
    case FAINT: return "faint";
    case COVERED: return "covered";
    case CUT: return "cut";
    }
    return "?";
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

int JudgeFrame(const Frame& frame, const std::vector<bool>& steady, const std::string& screen,
               std::vector<Finding>& findings)
{
    std::unordered_map<int, const DrawnWord*> wordOfDraw;
    for (const DrawnWord& w : frame.words) {
        for (int d = w.firstDraw; d <= w.lastDraw; ++d) wordOfDraw.emplace(d, &w);
    }
    std::vector<int> veils;
    for (size_t d = 1; d < frame.draws.size(); ++d) {
        if (frame.draws[d].changed >= kVeilArea * kScreenW * kScreenH) veils.push_back(int(d));
    }
    int judged = 0;
    for (size_t i = 0; i < frame.words.size(); ++i) {
        const DrawnWord& w = frame.words[i];
        if (i < steady.size() && !steady[i]) continue;
        const BodyBox body = BodyOf(w);
        if (body.count == 0) continue;
        if (Hidden(w, veils) || Superseded(frame, i)) continue;
        judged += 1;
        Finding base;
        base.screen = screen;
        base.word = w.text;
        base.wordKey = DigitsAsHash(w.text);
        base.x0 = w.x0, base.y0 = w.y0, base.x1 = w.x1, base.y1 = w.y1;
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
            if (by >= w.firstDraw && by <= w.lastDraw) continue;
            // The same word drawn again over itself (a glow, a second pass) hides nothing.
            auto other = wordOfDraw.find(by);
            if (other != wordOfDraw.end() && other->second->text == w.text && other->second->x0 == w.x0 &&
                other->second->y0 == w.y0)
                continue;
            if (ChannelDistance(w.final[k], p.drawn) >= kChangedBy) coverers.push_back(by);
        }
        const int covered = int(coverers.size());
        if (covered > 0 && (covered >= kCoveredShare * bodyPixels || covered >= kCoveredGlyph)) {
            char detail[96];
            std::snprintf(detail, sizeof detail, "%d of %d body pixels changed", int(coverers.size()), bodyPixels);
            add(COVERED, double(coverers.size()) / bodyPixels, coverers, detail);
        }

        // Faint: the ink does not stand apart from its ground.
        const Ground ground = GroundOf(w);
        const double contrast = InkContrast(w, ground);
        const bool dimmed = Dimmed(w);
        if (contrast < (dimmed ? kDimmedContrast : kReadableContrast)) {
            std::vector<int> under;
            if (w.kind == WORD_CAPTION) {
                under.push_back(w.firstDraw);
            } else {
                for (const InkPixel& p : w.ink) {
                    if (p.body >= 128) under.push_back(p.underBy);
                }
            }
            char detail[96];
            std::snprintf(detail, sizeof detail, "contrast %.2f (%s)", contrast, dimmed ? "dimmed, 2 needed" : "3 needed");
            add(FAINT, contrast, under, detail);
        }

        // Crossed: a line of the ground runs through the body's rows or columns, half its length.
        std::vector<double> backLum(w.back.size());
        for (size_t k = 0; k < w.back.size(); ++k) backLum[k] = Luminance(w.back[k]);
        for (bool across : {true, false}) {
            const Line line = LongestLine(w, backLum, body, across);
            const int span = across ? body.x1 - body.x0 : body.y1 - body.y0;
            if (line.length >= std::max(4, (span + 1) / 2)) {
                char detail[96];
                std::snprintf(detail, sizeof detail, "%s %d, %d px thick, %d of %d px long", across ? "row" : "column",
                              line.at, line.thickness, line.length, span);
                add(CROSSED, line.length, line.draws, detail);
                break;
            }
        }
    }
    return judged;
}

void FindingsLog::Add(std::vector<Finding>&& found)
{
    for (Finding& f : found) {
        const std::string cause = f.screen + "\t" + KindName(f.kind) + "\t" + f.wordKey + "\t" + f.picturesKey;
        auto at = byCause_.find(cause);
        if (at != byCause_.end()) {
            rows_[at->second].times += 1;
            continue;
        }
        byCause_[cause] = rows_.size();
        rows_.push_back(std::move(f));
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
    if (row.kind != f.kind) return false;
    const std::string screen = coretest::ToUtf8(row.screen);
    if (f.screen.compare(0, screen.size(), screen) != 0) return false;
    if (std::string(row.word) != "*" && f.wordKey != coretest::ToUtf8(row.word)) return false;
    return f.picturesKey.find(coretest::ToUtf8(row.picture)) != std::string::npos;
}

namespace {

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
    std::vector<bool> used(size_t(rows), false);
    for (const Finding& f : log.Rows()) {
        bool explained = false;
        for (int i = 0; i < rows; ++i) {
            if (!HoldsFor(table[i], run) || !Matches(table[i], f)) continue;
            used[size_t(i)] = true;
            explained = true;
        }
        if (!explained) {
            char box[64];
            std::snprintf(box, sizeof box, " at %d,%d..%d,%d", f.x0, f.y0, f.x1, f.y1);
            unexplained.push_back(f.screen + ": " + KindName(f.kind) + " \"" + f.word + "\" by " + f.pictures + box + " (" +
                                  f.detail + ")");
        }
    }
    for (int i = 0; i < rows; ++i) {
        if (HoldsFor(table[i], run) && !used[size_t(i)])
            stale.push_back(coretest::ToUtf8(table[i].screen) + ": " + KindName(table[i].kind) + " \"" +
                            coretest::ToUtf8(table[i].word) + "\" by " + coretest::ToUtf8(table[i].picture));
    }
}

}  // namespace legibility
