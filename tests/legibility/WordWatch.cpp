#include "tests/legibility/WordWatch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <unordered_map>

#include "Kit.h"
#include "KitTest.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/legibility/Marks.h"
#include "tools/gen_content/Pictures.h"

namespace legibility {

namespace {

std::string Lower(std::string s)
{
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A label's glyphs and their outline as masks over its box grown by one pixel on each side.
struct LabelMask {
    const PictureLabel* label = nullptr;
    int x0 = 0, y0 = 0, w = 0, h = 0;  // the grown box, in the picture
    std::vector<uint8_t> body, outline;
};

struct PictureInfo {
    std::string path;  // UTF-8, as listed (with #cell for a cell of a sheet)
    bool digits = false;
    int cellX = 0, cellY = 0;  // the cell's corner in the sheet
    int w = 0, h = 0;          // the picture's (or the cell's) size
    std::vector<LabelMask> labels;
};

struct Watch {
    bool on = false;
    bool inFrame = false;
    const WordsIndex* index = nullptr;
    std::vector<uint32_t> shadow;  // the screen as the last watched draw left it
    std::vector<int> owner;        // the draw that last wrote each pixel of it
    std::vector<int> laidBy;       // the same, lights added over it aside
    Frame frame;
    std::vector<DrawnWord> pending;      // the words of the draw under way
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the rows and columns it may change
    std::unordered_map<int, std::unique_ptr<PictureInfo>> pictures;  // by handle; null: no words
    std::unordered_map<int, std::string> names;                     // by handle, as findings tell them
    std::vector<uint8_t> opacity;  // per pixel, as the frame's
    // A loaded picture's alpha, by handle (empty: opaque all over).
    std::unordered_map<int, std::vector<uint8_t>> alphas;
    std::unordered_map<int, const MarkPicture*> marks;               // by handle; null: marks nothing
    bool marking = false;  // the draw under way is a mark's: its pixels are kept in frame.marks.back()
    int lastBright = 0xFFFFFF;
    bool keepDrawPixels = false;
    bool paused = false;
};

Watch& W()
{
    static Watch watch;
    return watch;
}

bool HexBit(const std::string& hex, int w, int x, int y)
{
    const int perRow = (w + 3) / 4;
    const size_t at = size_t(y) * perRow + x / 4;
    if (at >= hex.size()) return false;
    const char c = hex[at];
    const int v = c >= 'A' ? c - 'A' + 10 : c - '0';
    return (v >> (3 - x % 4)) & 1;
}

LabelMask MaskOf(const PictureLabel& l)
{
    LabelMask m;
    m.label = &l;
    m.x0 = l.x - 1;
    m.y0 = l.y - 1;
    m.w = l.w + 2;
    m.h = l.h + 2;
    m.body.assign(size_t(m.w) * m.h, 0);
    m.outline.assign(size_t(m.w) * m.h, 0);
    for (int y = 0; y < l.h; ++y) {
        for (int x = 0; x < l.w; ++x) {
            if (HexBit(l.glyphs, l.w, x, y)) m.body[size_t(y + 1) * m.w + x + 1] = 255;
        }
    }
    if (!l.outlined) return m;
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) {
            if (m.body[size_t(y) * m.w + x]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < m.w && ny < m.h && m.body[size_t(ny) * m.w + nx];
                }
            }
            if (near) m.outline[size_t(y) * m.w + x] = 255;
        }
    }
    return m;
}

const PictureInfo* InfoOf(int handle)
{
    Watch& w = W();
    auto found = w.pictures.find(handle);
    if (found != w.pictures.end()) return found->second.get();
    std::unique_ptr<PictureInfo> info;
    std::string path;
    int cell = -1;
    if (w.index != nullptr && KitTest_PictureSource(handle, path, cell)) {
        const std::string utf8 = coretest::ToUtf8(path.c_str());
        auto entry = w.index->find(Lower(utf8));
        if (entry != w.index->end()) {
            const PictureWords& pw = entry->second;
            int cw = pw.w, ch = pw.h;
            GetGraphSize(handle, &cw, &ch);
            info = std::make_unique<PictureInfo>();
            info->w = cw;
            info->h = ch;
            info->path = utf8 + (cell >= 0 ? "#" + std::to_string(cell) : "");
            info->digits = utf8.find("/Number") != std::string::npos;
            const int across = std::max(1, pw.w / std::max(1, cw));
            if (cell >= 0) {
                info->cellX = (cell % across) * cw;
                info->cellY = (cell / across) * ch;
            }
            for (const PictureLabel& l : pw.labels) {
                if (l.x + l.w <= info->cellX || l.x >= info->cellX + cw || l.y + l.h <= info->cellY ||
                    l.y >= info->cellY + ch)
                    continue;
                info->labels.push_back(MaskOf(l));
            }
            if (info->labels.empty()) info.reset();
        }
    }
    const PictureInfo* raw = info.get();
    w.pictures[handle] = std::move(info);
    return raw;
}

// A picture's path (UTF-8, #cell for a cell of a sheet), worked out once a handle: a watched
// frame draws hundreds.
const std::string& NameOf(int handle)
{
    auto found = W().names.find(handle);
    if (found != W().names.end()) return found->second;
    std::string path, name = "(screen copy)";
    int cell = -1;
    if (KitTest_PictureSource(handle, path, cell))
        name = coretest::ToUtf8(path.c_str()) + (cell >= 0 ? "#" + std::to_string(cell) : "");
    return W().names[handle] = name;
}

int FloorInt(double v)
{
    if (!(v > -1e8)) return -100000000;
    if (!(v < 1e8)) return 100000000;
    return int(std::floor(v));
}

// Where a picture draw puts a picture w x h: its point (u, v) lands at c + e * u / w + f * v / h,
// e and f its top and left edges as drawn; back from a screen point come its fractions (s, t).
struct PlacedPicture {
    explicit PlacedPicture(const KitTest_DrawInfo& info)
        : cx(info.corners[0][0]), cy(info.corners[0][1]), ex(info.corners[1][0] - cx), ey(info.corners[1][1] - cy),
          fx(info.corners[3][0] - cx), fy(info.corners[3][1] - cy), det(ex * fy - ey * fx)
    {
    }
    // Drawn squashed to a line or a point: no pixel of it maps back.
    bool Flat() const { return !(std::fabs(det) > 1e-9); }
    void ToPicture(double x, double y, double& s, double& t) const
    {
        const double px = x - cx, py = y - cy;
        s = (px * fy - py * fx) / det;
        t = (ex * py - ey * px) / det;
    }
    void ToScreen(double u, double v, int w, int h, double& x, double& y) const
    {
        x = cx + ex * u / w + fx * v / h;
        y = cy + ey * u / w + fy * v / h;
    }
    double cx, cy, ex, ey, fx, fy, det;
};

// A loaded picture's alpha, texel by texel; empty when it is opaque all over (or has no alpha).
// Only pictures loaded from the game's files: an off-screen changes from frame to frame.
const std::vector<uint8_t>& AlphaOf(int handle)
{
    auto found = W().alphas.find(handle);
    if (found != W().alphas.end()) return found->second;
    std::vector<uint8_t> alpha;
    std::string path;
    int cell = -1, pw = 0, ph = 0;
    if (KitTest_PictureSource(handle, path, cell) && GetGraphSize(handle, &pw, &ph) == 0 && pw > 0 && ph > 0) {
        alpha.resize(size_t(pw) * ph);
        int least = 255, most = 0;
        for (int y = 0; y < ph; ++y) {
            for (int x = 0; x < pw; ++x) {
                const int a = int(KitTest_GetPixel(handle, x, y) >> 24);
                alpha[size_t(y) * pw + x] = uint8_t(a);
                least = std::min(least, a), most = std::max(most, a);
            }
        }
        if (least == 255 || most == 0) alpha.clear();
    }
    return W().alphas[handle] = std::move(alpha);
}

// How opaque a picture drawn without a blend, its transparency used, was at each pixel it
// changed: its alpha sampled as the kit does (bilinear, at the pixel's centre, clamped), through
// the draw's corners. The pixels are those `changed` lists.
void OpacityOfPicture(const KitTest_DrawInfo& info, const std::vector<int>& changed, std::vector<uint8_t>& opacity)
{
    const std::vector<uint8_t>& alpha = AlphaOf(info.handle);
    if (alpha.empty()) return;
    int pw = 0, ph = 0;
    GetGraphSize(info.handle, &pw, &ph);
    const PlacedPicture placed(info);
    if (placed.Flat()) return;
    const auto texel = [&](int x, int y) {
        return double(alpha[size_t(std::clamp(y, 0, ph - 1)) * pw + size_t(std::clamp(x, 0, pw - 1))]);
    };
    for (const int index : changed) {
        double s = 0, t = 0;
        placed.ToPicture(index % kScreenW + 0.5, index / kScreenW + 0.5, s, t);
        const double u = s * pw - 0.5, v = t * ph - 0.5;
        const int u0 = FloorInt(u), v0 = FloorInt(v);
        const double du = u - u0, dv = v - v0;
        const double a = (texel(u0, v0) * (1 - du) + texel(u0 + 1, v0) * du) * (1 - dv) +
                         (texel(u0, v0 + 1) * (1 - du) + texel(u0 + 1, v0 + 1) * du) * dv;
        opacity[size_t(index)] = uint8_t(std::clamp(int(std::lround(a)), 0, 255));
    }
}

const MarkPicture* MarkOf(int handle)
{
    auto found = W().marks.find(handle);
    if (found != W().marks.end()) return found->second;
    std::string path;
    int cell = -1;
    const MarkPicture* mark = nullptr;
    if (KitTest_PictureSource(handle, path, cell)) mark = MarkPictureOf(coretest::ToUtf8(path.c_str()));
    return W().marks[handle] = mark;
}

// The area a picture draw's corners span (the shoelace formula over the four).
double CornersArea(const KitTest_DrawInfo& info)
{
    double twice = 0;
    for (int k = 0; k < 4; ++k) {
        const auto& a = info.corners[k];
        const auto& b = info.corners[(k + 1) % 4];
        twice += a[0] * b[1] - b[0] * a[1];
    }
    return std::fabs(twice) / 2;
}

void ClipBox(int& x0, int& y0, int& x1, int& y1)
{
    x0 = std::clamp(x0, 0, kScreenW);
    x1 = std::clamp(x1, 0, kScreenW);
    y0 = std::clamp(y0, 0, kScreenH);
    y1 = std::clamp(y1, 0, kScreenH);
}

// The rows and columns a draw may change.
void DrawBounds(const KitTest_DrawInfo& info, int& x0, int& y0, int& x1, int& y1)
{
    const std::string op = info.op;
    if (op == "DrawFormatStringToHandle") {
        x0 = y0 = 1 << 30;
        x1 = y1 = -(1 << 30);
        for (int i = 0; i < info.glyphCount; ++i) {
            const KitTest_Glyph& g = info.glyphs[i];
            x0 = std::min(x0, g.x), y0 = std::min(y0, g.y);
            x1 = std::max(x1, g.x + g.w), y1 = std::max(y1, g.y + g.h);
        }
    } else if (op == "DrawBox" || op == "DrawLine" || op == "ClsDrawScreen") {
        x0 = std::min(info.x1, info.x2) - 1, x1 = std::max(info.x1, info.x2) + 1;
        y0 = std::min(info.y1, info.y2) - 1, y1 = std::max(info.y1, info.y2) + 1;
    } else {
        double a = 1e18, b = 1e18, c = -1e18, d = -1e18;
        for (const auto& p : info.corners) {
            a = std::min(a, p[0]), b = std::min(b, p[1]);
            c = std::max(c, p[0]), d = std::max(d, p[1]);
        }
        x0 = FloorInt(a) - 1, y0 = FloorInt(b) - 1, x1 = FloorInt(c) + 2, y1 = FloorInt(d) + 2;
    }
    ClipBox(x0, y0, x1, y1);
}

// The back crop of a word: its ink box grown by the margin, from the screen as it stands.
void TakeBack(DrawnWord& word, const std::vector<uint32_t>& screen, const std::vector<int>& owner)
{
    int x0 = word.x0 - DrawnWord::kMargin, y0 = word.y0 - DrawnWord::kMargin;
    int x1 = word.x1 + DrawnWord::kMargin, y1 = word.y1 + DrawnWord::kMargin;
    ClipBox(x0, y0, x1, y1);
    word.bx0 = x0, word.by0 = y0, word.bw = std::max(0, x1 - x0), word.bh = std::max(0, y1 - y0);
    const size_t n = size_t(word.bw) * word.bh;
    word.back.assign(n, 0);
    word.backBy.assign(n, -1);
    word.backKnown.assign(n, 1);
    for (int y = 0; y < word.bh; ++y) {
        for (int x = 0; x < word.bw; ++x) {
            const size_t at = size_t(word.by0 + y) * kScreenW + word.bx0 + x;
            word.back[size_t(y) * word.bw + x] = screen[at] & 0xFFFFFFu;
            word.backBy[size_t(y) * word.bw + x] = owner[at];
        }
    }
}

void CopyState(DrawnWord& word, const KitTest_DrawInfo& info)
{
    word.blendMode = info.blendMode;
    // Without blending the strength does nothing (the screens set it to 0 or 255 as it comes).
    word.blendStrength = info.blendMode == DX_BLENDMODE_NOBLEND ? 255 : info.blendStrength;
    word.brightR = info.brightR;
    word.brightG = info.brightG;
    word.brightB = info.brightB;
}

// The word of a text draw (its words `utf8`, as the draw's record tells them), its ink from the
// glyphs' own coverage.
void TextWord(const KitTest_DrawInfo& info, int drawIndex, const std::string& utf8)
{
    Watch& w = W();
    if (info.glyphCount == 0 || info.text == nullptr) return;
    DrawnWord word;
    word.kind = WORD_TEXT;
    word.text = utf8;
    word.firstDraw = word.lastDraw = drawIndex;
    word.colour = info.colour;
    word.x = info.x1;
    word.y = info.y1;
    CopyState(word, info);
    word.x0 = word.y0 = 1 << 30;
    word.x1 = word.y1 = -(1 << 30);
    std::unordered_map<int, std::pair<int, int>> ink;  // index -> body, outline
    for (int i = 0; i < info.glyphCount; ++i) {
        const KitTest_Glyph& g = info.glyphs[i];
        for (int y = 0; y < g.h; ++y) {
            for (int x = 0; x < g.w; ++x) {
                const int c = g.coverage[size_t(y) * g.w + x];
                if (c == 0) continue;
                const int sx = g.x + x, sy = g.y + y;
                word.x0 = std::min(word.x0, sx), word.y0 = std::min(word.y0, sy);
                word.x1 = std::max(word.x1, sx + 1), word.y1 = std::max(word.y1, sy + 1);
                if (sx < 0 || sy < 0 || sx >= kScreenW || sy >= kScreenH) continue;
                const int body = (c * g.bodyShare[size_t(y) * g.w + x] + 127) / 255;
                auto& slot = ink[sy * kScreenW + sx];
                slot.first = std::max(slot.first, body);
                slot.second = std::max(slot.second, c - body);
            }
        }
    }
    if (ink.empty()) return;
    for (const auto& [index, bo] : ink) {
        word.ink.push_back({index, uint8_t(bo.first), uint8_t(bo.second), w.shadow[index] & 0xFFFFFFu, 0,
                            w.owner[index]});
    }
    std::sort(word.ink.begin(), word.ink.end(), [](const InkPixel& a, const InkPixel& b) { return a.index < b.index; });
    TakeBack(word, w.shadow, w.owner);
    w.pending.push_back(std::move(word));
}

// The words a picture draw carries: each label mapped onto the screen through the draw's corners.
void PictureWordsOf(const KitTest_DrawInfo& info, int drawIndex)
{
    Watch& w = W();
    const PictureInfo* pic = InfoOf(info.handle);
    if (pic == nullptr) return;
    const int pw = pic->w, ph = pic->h;
    if (pw <= 0 || ph <= 0) return;
    const PlacedPicture placed(info);
    if (placed.Flat()) return;
    for (const LabelMask& m : pic->labels) {
        DrawnWord word;
        word.kind = pic->digits ? WORD_DIGITS : WORD_CAPTION;
        word.text = m.label->text;
        word.picture = pic->path;
        word.firstDraw = word.lastDraw = drawIndex;
        word.colour = m.label->ink;
        word.x = FloorInt(placed.cx);
        word.y = FloorInt(placed.cy);
        CopyState(word, info);
        // The grown box's corners on the screen.
        const double u0 = m.x0 - pic->cellX, v0 = m.y0 - pic->cellY;
        double a = 1e18, b = 1e18, c = -1e18, d = -1e18;
        for (int k = 0; k < 4; ++k) {
            const double u = u0 + (k == 1 || k == 2 ? m.w : 0), v = v0 + (k >= 2 ? m.h : 0);
            double sx = 0, sy = 0;
            placed.ToScreen(u, v, pw, ph, sx, sy);
            a = std::min(a, sx), b = std::min(b, sy), c = std::max(c, sx), d = std::max(d, sy);
        }
        word.x0 = FloorInt(a + 0.5), word.y0 = FloorInt(b + 0.5);
        word.x1 = std::max(word.x0 + 1, FloorInt(c + 0.5)), word.y1 = std::max(word.y0 + 1, FloorInt(d + 0.5));
        int x0 = word.x0, y0 = word.y0, x1 = word.x1, y1 = word.y1;
        ClipBox(x0, y0, x1, y1);
        for (int sy = y0; sy < y1; ++sy) {
            for (int sx = x0; sx < x1; ++sx) {
                double s = 0, t = 0;
                placed.ToPicture(sx + 0.5, sy + 0.5, s, t);
                const double u = s * pw, v = t * ph;
                const int mx = FloorInt(u) + pic->cellX - m.x0, my = FloorInt(v) + pic->cellY - m.y0;
                if (mx < 0 || my < 0 || mx >= m.w || my >= m.h) continue;
                const uint8_t body = m.body[size_t(my) * m.w + mx], outline = m.outline[size_t(my) * m.w + mx];
                if (body == 0 && outline == 0) continue;
                const int index = sy * kScreenW + sx;
                word.ink.push_back({index, body, outline, w.shadow[index] & 0xFFFFFFu, 0, w.owner[index]});
            }
        }
        if (word.ink.empty()) continue;
        // Digits stand on a clear cell: what lies around them is the screen; a caption's ground is
        // its picture, known once the picture is drawn (the hook's second call takes it).
        if (word.kind == WORD_DIGITS) TakeBack(word, w.shadow, w.owner);
        w.pending.push_back(std::move(word));
    }
}

// A word drawn again where the same word stands (a list draws its highlighted row twice, a
// number is drawn over itself as a glow, a picker writes a name again over the light it laid on
// the panel) stands on what lay there just before it, but for its earlier copies: where they
// still show (their glyphs and the soft rim around them), on what lay under the first of them;
// where something else was laid over them since, on what is not known apart from them.
void GroundOfRedrawn(DrawnWord& word, const std::vector<DrawnWord>& earlier)
{
    const DrawnWord* first = nullptr;
    std::vector<std::pair<int, int>> copies;
    for (const DrawnWord& e : earlier) {
        if (e.kind != word.kind || e.text != word.text || e.picture != word.picture || e.x0 != word.x0 ||
            e.y0 != word.y0 || e.x1 != word.x1 || e.y1 != word.y1)
            continue;
        if (first == nullptr) first = &e;
        copies.push_back({e.firstDraw, e.lastDraw});
    }
    if (first == nullptr) return;
    const auto byCopy = [&copies](int by) {
        return std::any_of(copies.begin(), copies.end(), [by](const auto& c) { return by >= c.first && by <= c.second; });
    };
    std::unordered_map<int, const InkPixel*> under;
    for (const InkPixel& p : first->ink) under[p.index] = &p;
    for (InkPixel& p : word.ink) {
        auto found = under.find(p.index);
        if (found == under.end()) continue;
        const InkPixel& f = *found->second;
        p.underKnown = byCopy(p.underBy) || (p.underBy == f.underBy && p.under == f.under);
        p.under = f.under;
        p.underBy = f.underBy;
    }
    if (word.kind == WORD_CAPTION || first->bx0 != word.bx0 || first->by0 != word.by0 || first->bw != word.bw ||
        first->bh != word.bh)
        return;
    for (size_t at = 0; at < word.back.size(); ++at) {
        const bool changed = word.backBy[at] != first->backBy[at] || word.back[at] != first->back[at];
        if (!byCopy(word.backBy[at]) && changed) {
            word.backKnown[at] = 0;
            continue;
        }
        word.back[at] = first->back[at];
        word.backBy[at] = first->backBy[at];
        word.backKnown[at] = first->backKnown[at];
    }
}

void Hook(const KitTest_DrawInfo& info, bool after)
{
    Watch& w = W();
    if (!w.on || w.paused) return;
    if (!after) w.lastBright = info.brightR << 16 | info.brightG << 8 | info.brightB;
    const bool clear = std::strcmp(info.op, "ClsDrawScreen") == 0;
    if (clear && !after) return;
    if (clear) {
        // The buffers are kept from frame to frame: a watched run draws many.
        const uint32_t* px = KitTest_ScreenPixels();
        w.shadow.assign(px, px + size_t(kScreenW) * kScreenH);
        w.frame.draws.clear();
        w.frame.drawPixels.clear();
        w.frame.words.clear();
        w.frame.marks.clear();
        w.marking = false;
        w.owner.assign(size_t(kScreenW) * kScreenH, 0);
        w.opacity.assign(size_t(kScreenW) * kScreenH, 255);
        w.laidBy.assign(size_t(kScreenW) * kScreenH, 0);
        DrawRecord clear;
        clear.op = "ClsDrawScreen";
        w.frame.draws.push_back(std::move(clear));
        w.inFrame = true;
        return;
    }
    if (!w.inFrame) return;
    if (!after) {
        const int drawIndex = int(w.frame.draws.size());
        DrawRecord record;
        record.op = info.op;
        const bool text = std::strcmp(info.op, "DrawFormatStringToHandle") == 0;
        const bool box = std::strcmp(info.op, "DrawBox") == 0;
        if (info.handle >= 0 && !text) {
            record.picture = NameOf(info.handle);
            record.what = record.picture;
            record.x = FloorInt(info.corners[0][0]);
            record.y = FloorInt(info.corners[0][1]);
            double sx = 0, sy = 0;
            for (const auto& corner : info.corners) sx += corner[0], sy += corner[1];
            record.cx = FloorInt(sx / 4 + 0.5), record.cy = FloorInt(sy / 4 + 0.5);
            record.area = CornersArea(info);
        } else {
            record.x = info.x1;
            record.y = info.y1;
            record.cx = box ? (info.x1 + info.x2) / 2 : info.x1;
            record.cy = box ? (info.y1 + info.y2) / 2 : info.y1;
            record.what = text && info.text != nullptr ? coretest::ToUtf8(info.text) : std::string(info.op);
            if (box && info.fill == 0) record.what += " outline";
            if (box) record.area = double(info.x2 - info.x1) * (info.y2 - info.y1);
            record.colour = info.colour & 0xFFFFFFu;
        }
        record.blendMode = info.blendMode;
        record.blendStrength = info.blendMode == DX_BLENDMODE_NOBLEND ? 255 : info.blendStrength;
        record.bright = info.brightR << 16 | info.brightG << 8 | info.brightB;
        w.frame.draws.push_back(std::move(record));
        DrawBounds(info, w.x0, w.y0, w.x1, w.y1);
        w.pending.clear();
        w.marking = false;
        const DrawRecord& r = w.frame.draws.back();
        const MarkPicture* mark = nullptr;
        if (info.handle >= 0 && !text) mark = MarkOf(info.handle);
        else if (box) mark = BoxMark(info.fill != 0, r.blendMode, r.area);
        if (mark != nullptr && MarksWhenDrawn(*mark, r.blendMode, r.bright)) {
            DrawnMark m;
            char colour[16];
            std::snprintf(colour, sizeof colour, " %06X", r.colour);
            m.picture = box ? r.what + colour : r.picture;
            m.what = mark->what;
            m.cursor = !mark->gauge;
            m.draw = drawIndex;
            m.blendMode = r.blendMode;
            m.blendStrength = r.blendStrength;
            m.bright = r.bright;
            m.x0 = w.x0, m.y0 = w.y0, m.x1 = w.x1, m.y1 = w.y1;
            m.area = r.area;
            w.frame.marks.push_back(std::move(m));
            w.marking = true;
        }
        if (text) TextWord(info, drawIndex, w.frame.draws.back().what);
        else if (info.handle >= 0) PictureWordsOf(info, drawIndex);
        return;
    }
    const int drawIndex = int(w.frame.draws.size()) - 1;
    const uint32_t* px = KitTest_ScreenPixels();
    const int n = w.x1 - w.x0;
    // A picture drawn without a blend but with its transparency used may let what lay under it show.
    const bool seeThrough = info.handle >= 0 && info.trans != 0 && info.blendMode == DX_BLENDMODE_NOBLEND &&
                            std::strcmp(info.op, "DrawFormatStringToHandle") != 0;
    std::vector<int> seenThrough;
    const bool adding = w.frame.draws[size_t(drawIndex)].blendMode == DX_BLENDMODE_ADD;
    std::vector<MarkPixel>* kept = nullptr;
    if (w.keepDrawPixels) {
        w.frame.drawPixels.resize(w.frame.draws.size());
        kept = &w.frame.drawPixels[size_t(drawIndex)];
    }
    int changed = 0;
    for (int y = w.y0; y < w.y1 && n > 0; ++y) {
        const size_t row = size_t(y) * kScreenW + w.x0;
        if (std::memcmp(&px[row], &w.shadow[row], size_t(n) * 4) == 0) continue;
        for (int x = 0; x < n; ++x) {
            if (px[row + x] == w.shadow[row + x]) continue;
            if (w.marking) {
                w.frame.marks.back().pixels.push_back(
                    {int(row) + x, w.shadow[row + x] & 0xFFFFFFu, px[row + x] & 0xFFFFFFu});
            }
            if (kept != nullptr) kept->push_back({int(row) + x, w.shadow[row + x] & 0xFFFFFFu, px[row + x] & 0xFFFFFFu});
            w.shadow[row + x] = px[row + x];
            w.owner[row + x] = drawIndex;
            w.opacity[row + x] = 255;
            if (seeThrough) seenThrough.push_back(int(row) + x);
            if (!adding) w.laidBy[row + x] = drawIndex;
            changed += 1;
        }
    }
    if (!seenThrough.empty()) OpacityOfPicture(info, seenThrough, w.opacity);
    w.frame.draws[size_t(drawIndex)].changed = changed;
    w.marking = false;
    for (DrawnWord& word : w.pending) {
        for (InkPixel& p : word.ink) p.drawn = w.shadow[p.index] & 0xFFFFFFu;
        if (word.kind == WORD_CAPTION) {
            // The picture's own ground around the words, the words' pixels left unknown.
            TakeBack(word, w.shadow, w.owner);
            for (const InkPixel& p : word.ink) {
                const int x = p.index % kScreenW - word.bx0, y = p.index / kScreenW - word.by0;
                if (x >= 0 && y >= 0 && x < word.bw && y < word.bh) word.backKnown[size_t(y) * word.bw + x] = 0;
            }
        }
        GroundOfRedrawn(word, w.frame.words);
        w.frame.words.push_back(std::move(word));
    }
    w.pending.clear();
}

std::string SheetOf(const std::string& picture)
{
    return picture.substr(0, picture.find('#'));
}

// Digits drawn one after another from one sheet along a row, each right beside the last, are one
// number. Two figures written in turn a column apart (a held count and its price) are two.
bool Continues(const DrawnWord& a, const DrawnWord& b)
{
    constexpr int kDigitGap = 8;
    return a.kind == WORD_DIGITS && b.kind == WORD_DIGITS && b.firstDraw == a.lastDraw + 1 &&
           SheetOf(a.picture) == SheetOf(b.picture) && std::abs(a.y0 - b.y0) <= 1 && b.x0 <= a.x1 + kDigitGap &&
           b.x1 >= a.x0 - kDigitGap && a.blendMode == b.blendMode && a.blendStrength == b.blendStrength &&
           a.brightR == b.brightR && a.brightG == b.brightG && a.brightB == b.brightB;
}

void Merge(DrawnWord& a, const DrawnWord& b)
{
    // Right-aligned numbers are drawn from their last digit.
    a.text = b.x0 < a.x0 ? b.text + a.text : a.text + b.text;
    a.lastDraw = b.lastDraw;
    a.ink.insert(a.ink.end(), b.ink.begin(), b.ink.end());
    // Kept in index order, as a word's ink is looked up by its pixels.
    std::stable_sort(a.ink.begin(), a.ink.end(), [](const InkPixel& p, const InkPixel& q) { return p.index < q.index; });
    const int x0 = std::min(a.bx0, b.bx0), y0 = std::min(a.by0, b.by0);
    const int x1 = std::max(a.bx0 + a.bw, b.bx0 + b.bw), y1 = std::max(a.by0 + a.bh, b.by0 + b.bh);
    std::vector<uint32_t> back(size_t(x1 - x0) * (y1 - y0), 0);
    std::vector<int> by(back.size(), -1);
    std::vector<uint8_t> known(back.size(), 0);
    // The earlier digit's crop holds what lay there before the number; the later one's only
    // adds what the earlier did not reach.
    for (const DrawnWord* part : {static_cast<const DrawnWord*>(&a), &b}) {
        for (int y = 0; y < part->bh; ++y) {
            for (int x = 0; x < part->bw; ++x) {
                const size_t from = size_t(y) * part->bw + x;
                const size_t to = size_t(part->by0 + y - y0) * (x1 - x0) + part->bx0 + x - x0;
                if (known[to] || !part->backKnown[from]) continue;
                back[to] = part->back[from];
                by[to] = part->backBy[from];
                known[to] = 1;
            }
        }
    }
    a.bx0 = x0, a.by0 = y0, a.bw = x1 - x0, a.bh = y1 - y0;
    a.back = std::move(back);
    a.backBy = std::move(by);
    a.backKnown = std::move(known);
    a.x0 = std::min(a.x0, b.x0), a.y0 = std::min(a.y0, b.y0);
    a.x1 = std::max(a.x1, b.x1), a.y1 = std::max(a.y1, b.y1);
    a.x = std::min(a.x, b.x);
}

}  // namespace

WordsIndex ReadWordsIndex(const std::string& contentFolder)
{
    WordsIndex index;
    std::ifstream in(contentFolder + "/" + kWordsIndexFile);
    std::string line;
    PictureWords* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag;
        fields >> tag;
        if (tag == "P") {
            std::string path;
            PictureWords pw;
            fields >> path >> pw.w >> pw.h >> pw.cellsX >> pw.cellsY;
            current = &index[Lower(path)];
            *current = pw;
        } else if (tag == "L" && current != nullptr) {
            PictureLabel l;
            std::string ink;
            int outlined = 0;
            fields >> l.x >> l.y >> l.w >> l.h >> ink >> outlined >> l.glyphs;
            l.ink = uint32_t(std::stoul(ink, nullptr, 16));
            l.outlined = outlined != 0;
            std::getline(fields, l.text);
            if (!l.text.empty() && l.text[0] == ' ') l.text.erase(0, 1);
            current->labels.push_back(l);
        }
    }
    return index;
}

void StartWatching(const WordsIndex* index)
{
    Watch& w = W();
    w.on = true;
    w.inFrame = false;
    w.index = index;
    w.pictures.clear();
    w.names.clear();
    w.alphas.clear();
    w.marks.clear();
    w.marking = false;
    w.pending.clear();
    KitTest_SetDrawHook(Hook);
}

void StopWatching()
{
    Watch& w = W();
    KitTest_SetDrawHook(nullptr);
    w.on = false;
    w.inFrame = false;
    w.pictures.clear();
    w.names.clear();
    w.alphas.clear();
    w.frame = Frame();
    w.shadow = std::vector<uint32_t>();
    w.owner = std::vector<int>();
    w.opacity = std::vector<uint8_t>();
    w.marks.clear();
    w.marking = false;
    w.laidBy = std::vector<int>();
    w.keepDrawPixels = false;
    w.paused = false;
}

void SeeFrame(Frame& frame)
{
    const uint32_t* px = KitTest_ScreenPixels();
    frame.seen.resize(size_t(kScreenW) * kScreenH);
    for (size_t i = 0; i < frame.seen.size(); ++i) frame.seen[i] = px[i] & 0xFFFFFFu;
}

void KeepDrawPixels(bool keep)
{
    W().keepDrawPixels = keep;
}

void PauseWatching(bool paused)
{
    W().paused = paused;
    if (paused) W().inFrame = false;
}

int LastDrawBright()
{
    return W().lastBright;
}

bool Watching()
{
    return W().on;
}

bool TakeFrame(Frame& out)
{
    Watch& w = W();
    if (!w.on || !w.inFrame) return false;
    const uint32_t* px = KitTest_ScreenPixels();
    out.screen.resize(size_t(kScreenW) * kScreenH);
    for (size_t i = 0; i < out.screen.size(); ++i) out.screen[i] = px[i] & 0xFFFFFFu;
    out.owner = w.owner;
    out.opacity = w.opacity;
    out.laidBy = w.laidBy;
    std::vector<DrawnWord> words;
    for (DrawnWord& word : w.frame.words) {
        if (!words.empty() && Continues(words.back(), word)) Merge(words.back(), word);
        else words.push_back(std::move(word));
    }
    for (DrawnWord& word : words) {
        word.final.resize(word.ink.size());
        word.finalBy.resize(word.ink.size());
        std::set<int> by;
        for (size_t i = 0; i < word.ink.size(); ++i) {
            word.final[i] = out.screen[word.ink[i].index];
            word.finalBy[i] = w.owner[word.ink[i].index];
            by.insert(word.finalBy[i]);
        }
        word.coverSignature = 1469598103934665603ULL;
        for (int d : by) {
            const DrawRecord& r = w.frame.draws[size_t(d)];
            // A light added over the word pulses as it likes; a fade darkens or veils.
            if (r.blendMode == DX_BLENDMODE_ADD) continue;
            // Not where it stands: sparks and dust drifting over a word do not fade it.
            const std::string told = r.op + "|" + r.picture + "|" + std::to_string(r.blendMode) + "/" +
                                     std::to_string(r.blendStrength) + "/" + std::to_string(r.bright);
            for (unsigned char c : told) word.coverSignature = (word.coverSignature ^ c) * 1099511628211ULL;
        }
    }
    out.words = std::move(words);
    out.marks.swap(w.frame.marks);
    w.frame.marks.clear();
    out.draws.swap(w.frame.draws);
    w.frame.draws.clear();
    out.drawPixels.swap(w.frame.drawPixels);
    out.drawPixels.resize(out.draws.size());
    w.frame.drawPixels.clear();
    w.frame.words.clear();
    w.inFrame = false;
    return true;
}

}  // namespace legibility
