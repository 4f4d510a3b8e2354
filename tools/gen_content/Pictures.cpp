#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Charset.h"
#include "Kit.h"
#include "KitTest.h"

namespace {

// Face name the game asks for; the platform maps it to the installed Japanese font.
constexpr const char* kFontName = "メイリオ";
constexpr int kTextPad = 8;
constexpr int kLabelSizes[] = {64, 48, 32, 24, 20, 16, 14, 12, 10, 8};

uint32_t Hsv(uint32_t hue, double s, double v)
{
    double h = (hue % 360) / 60.0;
    double c = v * s;
    double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    double m = v - c;
    auto byte = [m](double t) { return uint32_t(std::lround((t + m) * 255)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// Straight-alpha "over": src (0xRRGGBB, alpha a) onto dst (0xAARRGGBB).
void Over(uint32_t& dst, uint32_t rgb, int a)
{
    if (a <= 0) return;
    int da = int(dst >> 24);
    int outA = a + da * (255 - a) / 255;
    if (outA == 0) return;
    uint32_t out = uint32_t(outA) << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        int s = int((rgb >> shift) & 0xFF);
        int d = int((dst >> shift) & 0xFF);
        int v = (s * a + d * da * (255 - a) / 255) / outA;
        out |= uint32_t(std::min(v, 255)) << shift;
    }
    dst = out;
}

}  // namespace

uint32_t ContentHash(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

bool PictureMaker::Start(std::string& error)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetOutApplicationLogValidFlag(0);
    ChangeWindowMode(1);
    SetGraphMode(800, 600, 32, 60);
    if (DxLib_Init() == -1) {
        error = "the kit did not start";
        return false;
    }
    KitTest_SetPacing(false);
    SetDrawScreen(DX_SCREEN_BACK);
    if (Font(16) == -1) {
        error = "no font could be loaded";
        return false;
    }
    return true;
}

void PictureMaker::Stop()
{
    DxLib_End();
}

int PictureMaker::Font(int size)
{
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    int handle = CreateFontToHandle(kFontName, size, 7, 3);
    fonts_[size] = handle;
    return handle;
}

// Draws the text white on the cleared back screen and reads back its ink as coverage. Masks are
// kept: sheets and plates ask for the same words at the same sizes again and again.
const PictureMaker::TextMask& PictureMaker::RenderText(const std::string& cp932, int size)
{
    const std::string key = std::to_string(size) + ":" + cp932;
    auto cached = masks_.find(key);
    if (cached != masks_.end()) return cached->second;
    TextMask& m = masks_[key];
    ClsDrawScreen();
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    SetDrawBright(255, 255, 255);
    DrawFormatStringToHandle(kTextPad, kTextPad, GetColor(255, 255, 255), Font(size), "%s", cp932.c_str());
    // No glyph is wider than its size, and a double-byte glyph takes two bytes.
    const int scanW = std::min(800, kTextPad * 2 + int(cp932.size()) * size + size);
    const int scanH = std::min(600, kTextPad * 2 + size * 2);
    int x0 = scanW, y0 = scanH, x1 = -1, y1 = -1;
    std::vector<uint8_t> cov(size_t(scanW) * scanH);
    for (int y = 0; y < scanH; ++y) {
        for (int x = 0; x < scanW; ++x) {
            uint8_t c = uint8_t((KitTest_GetPixel(DX_SCREEN_BACK, x, y) >> 8) & 0xFF);
            cov[size_t(y) * scanW + x] = c;
            if (c != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return m;
    m.w = x1 - x0 + 1;
    m.h = y1 - y0 + 1;
    m.offsetX = x0 - kTextPad;
    m.offsetY = y0 - kTextPad;
    m.coverage.resize(size_t(m.w) * m.h);
    for (int y = 0; y < m.h; ++y) {
        for (int x = 0; x < m.w; ++x) m.coverage[size_t(y) * m.w + x] = cov[size_t(y0 + y) * scanW + x0 + x];
    }
    return m;
}

// Largest label size not above `largest` whose ink (with its outline) fits maxW x maxH.
bool PictureMaker::FitText(const std::string& cp932, int maxW, int maxH, int largest, TextMask& mask)
{
    for (int size : kLabelSizes) {
        if (size > largest) continue;
        const TextMask& m = RenderText(cp932, size);
        if (m.w > 0 && m.w + 2 <= maxW && m.h + 2 <= maxH) {
            mask = m;
            return true;
        }
    }
    return false;
}

// White text with a one-pixel dark outline, ink box's top-left at (x, y); `ink` tints the fill.
void PictureMaker::DrawLabel(Canvas& c, const std::string& cp932, const TextMask& m, int x, int y, uint32_t ink,
                             uint32_t outline, bool outlined)
{
    auto cov = [&m](int mx, int my) -> int {
        if (mx < 0 || my < 0 || mx >= m.w || my >= m.h) return 0;
        return m.coverage[size_t(my) * m.w + mx];
    };
    // The glyphs' own pixels (coverage of half or more), four to a hex digit, row after row.
    std::string glyphs;
    for (int my = 0; my < m.h; ++my) {
        for (int mx = 0; mx < m.w; mx += 4) {
            int nibble = 0;
            for (int k = 0; k < 4; ++k) nibble = nibble << 1 | (cov(mx + k, my) >= 128 ? 1 : 0);
            glyphs += "0123456789ABCDEF"[nibble];
        }
    }
    c.labels.push_back({x, y, m.w, m.h, ink, outlined, cp932, glyphs});
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        for (int my = -1; my <= m.h; ++my) {
            for (int mx = -1; mx <= m.w; ++mx) {
                int px = x + mx, py = y + my;
                if (px < 0 || py < 0 || px >= c.w || py >= c.h) continue;
                int a = 0;
                if (pass == 0) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        for (int dx = -1; dx <= 1; ++dx) a = std::max(a, cov(mx + dx, my + dy));
                    }
                    a = a * 3 / 4;
                } else {
                    a = cov(mx, my);
                }
                Over(c.px[size_t(py) * c.w + px], pass == 0 ? outline : ink, a);
            }
        }
    }
}

// The words of a picture, one line per '|', as large as fits the box (capped at `largest`),
// centred in it, or from its left edge.
void PictureMaker::DrawWords(Canvas& c, const std::string& utf8, int bx, int by, int bw, int bh, int largest,
                             uint32_t ink, WordStyle style)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t bar = utf8.find('|', start);
        lines.push_back(utf8.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    const int n = int(lines.size());
    const int lineH = bh / n;
    const int edge = style.outlined ? 2 : 0;  // the outline's pixel on either side
    // One size for every line: the largest that fits all of them.
    std::vector<std::string> cp(n);
    for (int i = 0; i < n; ++i) {
        if (!Utf8ToCp932(lines[i], cp[i])) return;
    }
    for (int size : kLabelSizes) {
        if (size > largest || size > lineH) continue;
        bool fits = true;
        for (int i = 0; i < n && fits; ++i) {
            const TextMask& m = RenderText(cp[i], size);
            fits = m.w == 0 || (m.w + edge <= bw && m.h + edge <= lineH);
        }
        if (!fits) continue;
        for (int i = 0; i < n; ++i) {
            const TextMask& m = RenderText(cp[i], size);
            if (m.w == 0) continue;
            // Lines sit on a common baseline so mixed glyph heights stay level.
            const int y = by + lineH * i + (lineH - size) / 2 + m.offsetY - std::max(0, (size - lineH) / 2);
            DrawLabel(c, cp[i], m, style.left ? bx + edge / 2 : bx + (bw - m.w) / 2, std::clamp(y, by, by + bh - m.h), ink,
                      0x000000u, style.outlined);
        }
        return;
    }
}

namespace {

double Clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// 0 below 0, 1 above 1, an S-curve between: a rise without a kink at either end.
double SmoothRise(double v)
{
    const double t = Clamp01(v);
    return t * t * (3.0 - 2.0 * t);
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is d at its centre.
double Coverage(double d)
{
    return Clamp01(0.5 - d);
}

double RoundRectDistance(double x, double y, double w, double h, double r)
{
    const double qx = std::fabs(x - w / 2) - (w / 2 - r);
    const double qy = std::fabs(y - h / 2) - (h / 2 - r);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - r;
}

double EllipseDistance(double x, double y, double cx, double cy, double rx, double ry)
{
    // Scaled distance: good near the edge, which is all the anti-aliasing needs.
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    const double k = std::sqrt(u * u + v * v);
    return (k - 1.0) * std::min(rx, ry);
}

uint32_t Mix(uint32_t a, uint32_t b, double t)
{
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double va = double((a >> shift) & 0xFF), vb = double((b >> shift) & 0xFF);
        out |= uint32_t(std::lround(va + (vb - va) * t)) << shift;
    }
    return out;
}

uint32_t Scale(uint32_t rgb, double t)
{
    return Mix(0x000000u, rgb, Clamp01(t));
}

// Luminance of a colour, 0..255.
int Luma(uint32_t rgb)
{
    return int((299 * ((rgb >> 16) & 0xFF) + 587 * ((rgb >> 8) & 0xFF) + 114 * (rgb & 0xFF)) / 1000);
}

}  // namespace

void PictureMaker::DrawPanel(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, bool opaque, const uint32_t* topFill,
                             const Gap* gap)
{
    // A light plate is one the screens write dark numbers on, low on it as often as not: it keeps
    // its colour down to its foot, and its rim is darker than it, so that tiles laid over each
    // other's ends still part.
    const bool light = topFill && Luma(*topFill) >= 160;
    const uint32_t top = topFill ? *topFill : Hsv(hue, 0.35, 0.24);
    const uint32_t bottom = topFill ? (light ? *topFill : Scale(*topFill, 0.6)) : Hsv(hue, 0.45, 0.12);
    const uint32_t border = light ? Scale(*topFill, 0.45) : Hsv(hue, 0.25, 0.85);
    const int minSide = std::min(w, h);
    const double radius = opaque ? 0.0 : std::min(8.0, minSide / 4.0);
    const double bw = minSide >= 12 ? 1.5 : 1.0;  // border width
    const int fillA = opaque ? 255 : 190;
    for (int py = 0; py < h; ++py) {
        const uint32_t fill = Mix(top, bottom, h > 1 ? double(py) / (h - 1) : 0.0);
        for (int px = 0; px < w; ++px) {
            const double d = RoundRectDistance(px + 0.5, py + 0.5, w, h, radius);
            const double cover = opaque ? 1.0 : Coverage(d);
            if (cover <= 0) continue;
            // 1 on the border band, 0 inside it and where the border is left out
            const double edge = gap && gap->Holds(x0 + px, y0 + py) ? 0.0 : Clamp01(bw + 0.5 + d);
            const uint32_t rgb = Mix(fill, border, edge);
            const int a = int(std::lround((fillA + (255 - fillA) * edge) * cover));
            Over(c.px[size_t(y0 + py) * c.w + x0 + px], rgb, a);
        }
    }
}

// Alpha falling off from the middle of the box to nothing at its right end: a band with no edge
// of its own on that side, under text the game writes past it.
void PictureMaker::FadeOutRight(Canvas& c, int x0, int y0, int w, int h)
{
    const int from = w / 2;
    for (int px = from; px < w; ++px) {
        const double keep = w - 1 > from ? double(w - 1 - px) / double(w - 1 - from) : 0.0;
        for (int py = 0; py < h; ++py) {
            uint32_t& p = c.px[size_t(y0 + py) * c.w + x0 + px];
            p = (p & 0x00FFFFFFu) | (uint32_t(std::lround((p >> 24) * keep)) << 24);
        }
    }
}

void PictureMaker::DrawBar(Canvas& c, int x0, int y0, int w, int h, uint32_t fill, uint32_t shade)
{
    for (int py = 0; py < h; ++py) {
        const uint32_t rgb = h >= 4 && py == h - 1 ? shade : fill;
        for (int px = 0; px < w; ++px) Over(c.px[size_t(y0 + py) * c.w + x0 + px], rgb, 255);
    }
}

// A light rounded border two pixels wide along the edges and nothing inside: it marks a row
// without covering what the screen writes on it. Inside `gap` it is left out.
void PictureMaker::DrawFrame(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, const Gap* gap)
{
    const uint32_t line = Hsv(hue, 0.3, 1.0);
    const double radius = std::min(6.0, std::min(w, h) / 4.0);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const double d = RoundRectDistance(px + 0.5, py + 0.5, w, h, radius);
            const double cover = Coverage(d) * Clamp01(2.5 + d);
            if (cover <= 0 || (gap && gap->Holds(x0 + px, y0 + py))) continue;
            Over(c.px[size_t(y0 + py) * c.w + x0 + px], line, int(std::lround(255 * cover)));
        }
    }
}

void PictureMaker::DrawOverlay(Canvas& c, int x0, int y0, int w, int h, uint32_t hue)
{
    // A thin rule near the foot, fading out to the right: the game writes over the rest.
    const uint32_t line = Hsv(hue, 0.2, 0.95);
    const int y = y0 + h - 2;
    for (int px = 0; px < w; ++px) Over(c.px[size_t(y) * c.w + x0 + px], line, int(160 * (1.0 - 0.8 * px / w)));
}

void PictureMaker::DrawEffect(Canvas& c, int x0, int y0, int w, int h, uint32_t seed, Shape shape, bool dark,
                              const uint32_t* colour, int most, bool soft)
{
    const uint32_t hue = seed % 360;
    const uint32_t tint = dark ? 0x000000u : Hsv(hue, 0.45, 1.0);
    // Ring pictures are rings of light, discs a floor's even plate of light; the rest a glow, a
    // spark with four rays, or a flare.
    const int variant = shape == Shape::Ring   ? 1
                        : shape == Shape::Disc ? 4
                        : (dark ? 0 : int((seed / 360) % 4) == 1 ? 0 : int((seed / 360) % 4));
    const double cx = w / 2.0, cy = h / 2.0;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const double u = (px + 0.5 - cx) / cx, v = (py + 0.5 - cy) / cy;
            const double r = std::sqrt(u * u + v * v);
            double glow = 0;
            switch (variant) {
                case 0:
                    glow = std::pow(Clamp01(1.0 - r), 2.0);
                    break;
                case 1: {
                    // A soft ring rises over an eighth of the radius, holds its full light from
                    // 0.56 to 0.84 of it and falls again: no edge a word's strokes could be taken
                    // for, and still a ring, dark in its middle, round what it marks. Most of what
                    // it covers it covers fully, so drawn a quarter of its size (the achievement
                    // grid's cursor) it is a band of light on its tile, not a haze of faint edges.
                    if (soft) {
                        glow = SmoothRise((r - 0.44) / 0.12) * (1.0 - SmoothRise((r - 0.84) / 0.12));
                    } else {
                        const double t = (r - 0.74) / 0.1;
                        glow = std::exp(-t * t) * Clamp01((1.0 - r) * 12.0) + 0.1 * std::pow(Clamp01(1.0 - r), 3.0);
                    }
                    break;
                }
                case 4:
                    // A face lit evenly out to a soft rim, a little brighter in its middle: a floor
                    // to stand on, with no band of light a cursor could be taken for.
                    glow = Clamp01((1.0 - r) * 5.0) * (0.8 + 0.2 * (1.0 - r * r));
                    break;
                case 2: {
                    const double rays = std::exp(-std::fabs(u) * 14.0) + std::exp(-std::fabs(v) * 14.0);
                    glow = std::pow(Clamp01(1.0 - r), 2.5) + 0.8 * rays * std::pow(Clamp01(1.0 - r), 1.5);
                    break;
                }
                default: {
                    const double t = std::sqrt(u * u * 0.35 + v * v * 4.0);
                    glow = std::pow(Clamp01(1.0 - t), 2.0) * Clamp01((1.0 - r) * 8.0) + 0.5 * std::pow(Clamp01(1.0 - r), 3.0);
                    break;
                }
            }
            glow = Clamp01(glow);
            if (glow <= 0.004) continue;
            // White at the core, the hue further out; dimmed with the alpha, so an additive blend
            // that ignores alpha still fades to nothing. A light given its colour rises only to it:
            // laid over words, it must not wash them out.
            const uint32_t peak = colour ? *colour : Mix(tint, 0xFFFFFFu, glow * glow);
            const uint32_t rgb = dark ? 0x000000u : Scale(peak, 0.35 + 0.65 * glow);
            Over(c.px[size_t(y0 + py) * c.w + x0 + px], rgb, int(std::lround(glow * (dark ? std::min(170, most) : most))));
        }
    }
}

void PictureMaker::DrawFigure(Canvas& c, const ManifestEntry& e, int x0, int y0, int w, int h, uint32_t seed)
{
    const uint32_t hue = seed % 360;
    const bool enemy = e.pictureKind == PictureKind::Enemy;
    const uint32_t body = Hsv(hue, 0.4, enemy ? 0.45 : 0.55), rim = Hsv(hue, 0.3, 0.9);
    // A portrait stands in the lowest square. An enemy is drawn centred on its place, over the
    // target ring centred 8 px below the picture's middle (about 0.6 x 0.24 of a 256 px picture
    // across): it stands in the upper half, half as large, its body ending at 0.45 of the height,
    // so that the ring's lower half and its ends show round its feet and the cursor can be told.
    const double s = enemy ? std::min(w, h) / 2.0 : std::min(w, h);
    const double bx = w / 2.0, by = enemy ? 0.45 * h - 0.9 * s : h - s;
    const int variant = int((seed / 360) % 3);
    // Signed distance of the silhouette: a head and a body.
    auto shapeDistance = [&](double x, double y) {
        if (!enemy) {
            const double head = EllipseDistance(x, y, bx, by + 0.36 * s, 0.17 * s, 0.19 * s);
            const double neck = RoundRectDistance(x - (bx - 0.07 * s), y - (by + 0.5 * s), 0.14 * s, 0.15 * s, 0.02 * s);
            const double shoulders = EllipseDistance(x, y, bx, by + 1.05 * s, 0.42 * s, 0.42 * s);
            return std::min({head, neck, shoulders});
        }
        const double bodyD = EllipseDistance(x, y, bx, by + 0.64 * s, (0.3 + 0.05 * variant) * s, 0.26 * s);
        const double head = EllipseDistance(x, y, bx, by + 0.34 * s, 0.17 * s, 0.15 * s);
        double d = std::min(bodyD, head);
        // Horns, ears or spikes: two small ellipses leaning out from the head.
        for (int side = -1; side <= 1; side += 2) {
            const double hx = bx + side * (0.12 + 0.02 * variant) * s, hy = by + (0.2 - 0.02 * variant) * s;
            d = std::min(d, EllipseDistance(x, y, hx, hy, 0.045 * s, (0.08 + 0.03 * variant) * s));
        }
        return d;
    };
    // An enemy has a bright rim. A portrait's rim light fades in over a wide band and lifts the
    // fill by a fifth at most (under 1.5:1): the screens write words over the large portraits, and
    // a bright outline would run through them as a thin line. The bust reads by its fill against
    // the dark around it.
    const double rimW = enemy ? std::max(1.0, s / 64.0) : std::max(1.5, s / 24.0);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const double d = shapeDistance(px + 0.5, py + 0.5);
            const double cover = Coverage(d);
            if (cover <= 0) continue;
            // A soft light from above: lighter at the top of the figure.
            const uint32_t shaded = Mix(body, Scale(body, 0.6), Clamp01(enemy ? (py - by) / s : double(py) / h));
            const double edge = enemy ? Clamp01(rimW + 0.5 + d) : Clamp01(1.0 + d / rimW);
            const uint32_t lit = enemy ? Mix(shaded, rim, edge) : Mix(0x000000u, shaded, 1.0 + 0.2 * edge * edge);
            Over(c.px[size_t(y0 + py) * c.w + x0 + px], lit, int(std::lround(235 * cover)));
        }
    }
    if (enemy) {
        // Two eyes that catch the light.
        for (int side = -1; side <= 1; side += 2) {
            const double ex = bx + side * 0.07 * s, ey = by + 0.34 * s, er = std::max(1.0, 0.03 * s);
            for (int py = int(ey - er - 1); py <= int(ey + er + 1); ++py) {
                for (int px = int(ex - er - 1); px <= int(ex + er + 1); ++px) {
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    const double cover = Coverage(EllipseDistance(px + 0.5, py + 0.5, ex, ey, er, er));
                    Over(c.px[size_t(y0 + py) * c.w + x0 + px], 0xFFF0A0u, int(255 * cover));
                }
            }
        }
    }
    // No name: every screen that shows a portrait or an enemy writes the name beside it.
}

void PictureMaker::DrawBackdrop(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, Shape shape)
{
    const uint32_t top = Hsv(hue, 0.5, 0.2), bottom = Hsv(hue, 0.6, 0.07);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int py = 0; py < h; ++py) {
        const uint32_t base = Mix(top, bottom, h > 1 ? double(py) / (h - 1) : 0.0);
        for (int px = 0; px < w; ++px) {
            if (shape == Shape::Ring) {
                // A turning layer: a faint band of spokes between two circles, clear elsewhere.
                const double u = (px + 0.5 - cx) / cx, v = (py + 0.5 - cy) / cy;
                const double r = std::sqrt(u * u + v * v);
                const double band = Clamp01((1.0 - r) * 30.0) * Clamp01((r - 0.62) * 30.0);
                if (band <= 0) continue;
                const double angle = std::atan2(v, u) * 36.0 / 3.14159265358979;
                const double spoke = std::fabs(angle - std::round(angle)) < 0.08 ? 1.0 : 0.0;
                const double edge = std::max(Clamp01(1.0 - std::fabs(r - 0.97) * 60.0), Clamp01(1.0 - std::fabs(r - 0.65) * 60.0));
                const double a = band * (40 + 90 * std::max(spoke, edge));
                Over(c.px[size_t(y0 + py) * c.w + x0 + px], Hsv(hue, 0.3, 0.8), int(a));
                continue;
            }
            // A faint diagonal lattice, every 32 pixels.
            const bool lattice = (px + py) % 32 == 0 || (px - py + 3200) % 32 == 0;
            c.px[size_t(y0 + py) * c.w + x0 + px] = 0xFF000000u | (lattice ? Mix(base, Hsv(hue, 0.3, 0.4), 0.25) : base);
        }
    }
}

void PictureMaker::DrawTile(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, bool opaque)
{
    const uint32_t fill = Hsv(hue, 0.25, 0.45), edgeColour = Hsv(hue, 0.2, 0.8);
    const double cx = w / 2.0, cy = h / 2.0;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            uint32_t& dst = c.px[size_t(y0 + py) * c.w + x0 + px];
            if (opaque) Over(dst, Hsv(hue, 0.4, 0.1), 255);
            // The diamond through the sides' midpoints, in pixels from its edge.
            const double k = std::fabs(px + 0.5 - cx) / cx + std::fabs(py + 0.5 - cy) / cy;
            const double d = (k - 1.0) * std::min(cx, cy) / 1.414;
            const double cover = Coverage(d);
            if (cover <= 0) continue;
            Over(dst, Mix(fill, edgeColour, Clamp01(1.5 + d)), int(255 * cover));
        }
    }
}

void PictureMaker::DrawMark(Canvas& c, int x0, int y0, int w, int h, uint32_t hue, Pointing pointing)
{
    // An arrow head in a light colour with a dark edge, worked out as if it pointed right: along
    // is the distance from its base towards its tip, across the distance from one side.
    const uint32_t fill = Hsv(hue, 0.25, 1.0), edgeColour = 0x202020u;
    const bool upright = pointing == Pointing::Up || pointing == Pointing::Down;
    const double length = upright ? h : w, breadth = upright ? w : h;
    const double len = std::sqrt(breadth * breadth / 4.0 + length * length);
    const double bw = std::max(1.0, std::min(w, h) / 16.0);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            double along = px + 0.5, across = py + 0.5;
            if (pointing == Pointing::Left) along = w - along;
            if (upright) {
                along = pointing == Pointing::Down ? py + 0.5 : h - (py + 0.5);
                across = px + 0.5;
            }
            const double dTop = (-(breadth / 2.0) * along + length * across) / len;
            const double dBottom = (-(breadth / 2.0) * along + length * (breadth - across)) / len;
            const double d = -std::min({dTop, dBottom, along});
            const double cover = Coverage(d);
            if (cover <= 0) continue;
            Over(c.px[size_t(y0 + py) * c.w + x0 + px], Mix(fill, edgeColour, Clamp01(bw + 0.5 + d)), int(255 * cover));
        }
    }
}

void PictureMaker::DrawIcon(Canvas& c, int x0, int y0, int w, int h, uint32_t seed, bool symbol, bool opaque)
{
    DrawPanel(c, x0, y0, w, h, seed % 360, opaque);
    if (!symbol) return;
    // A clear mark in the middle: a disc, a diamond, a star or a cross.
    const uint32_t ink = Hsv(seed % 360, 0.45, 1.0);
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.3;
    const int variant = int((seed / 360) % 4);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            const double x = px + 0.5 - cx, y = py + 0.5 - cy;
            double d = 0;
            switch (variant) {
                case 0: d = std::sqrt(x * x + y * y) - r; break;
                case 1: d = (std::fabs(x) + std::fabs(y) - r * 1.2) / 1.414; break;
                case 2: {
                    const double a = std::atan2(y, x), rr = std::sqrt(x * x + y * y);
                    d = rr - r * (0.6 + 0.5 * std::pow(std::fabs(std::cos(a * 2.5)), 3.0));
                    break;
                }
                default: d = std::min(std::max(std::fabs(x) - r * 0.3, std::fabs(y) - r), std::max(std::fabs(y) - r * 0.3, std::fabs(x) - r)); break;
            }
            const double cover = Coverage(d);
            if (cover > 0) Over(c.px[size_t(y0 + py) * c.w + x0 + px], ink, int(255 * cover));
        }
    }
}

// One picture, or one cell of a sheet, in the style of its kind; `words` are written on it.
void PictureMaker::DrawKind(Canvas& c, const ManifestEntry& e, int x0, int y0, int w, int h, const std::string& key,
                            const std::string& words)
{
    const uint32_t seed = ContentHash(key);
    const uint32_t hue = seed % 360;
    const int largest = e.wordSize > 0 ? e.wordSize : std::min(32, h * 3 / 5);
    // The gap is placed like the area, from the corner of the picture (or of its cell).
    Gap gapBox;
    gapBox.x0 = x0 - e.areaX + e.gapX, gapBox.y0 = y0 - e.areaY + e.gapY;
    gapBox.x1 = gapBox.x0 + e.gapW, gapBox.y1 = gapBox.y0 + e.gapH;
    const Gap* gap = e.gapW > 0 ? &gapBox : nullptr;
    switch (e.pictureKind) {
        case PictureKind::Panel:
            DrawPanel(c, x0, y0, w, h, hue, e.opaque, e.colourGiven ? &e.colour : nullptr, gap);
            break;
        case PictureKind::Bar:
            if (e.colourGiven) DrawBar(c, x0, y0, w, h, e.colour, Scale(e.colour, 0.65));
            else DrawBar(c, x0, y0, w, h, Hsv(hue, 0.55, 0.85), Hsv(hue, 0.6, 0.55));
            break;
        case PictureKind::Frame:
            DrawFrame(c, x0, y0, w, h, hue, gap);
            break;
        case PictureKind::Overlay:
            DrawOverlay(c, x0, y0, w, h, hue);
            if (!words.empty()) DrawWords(c, words, x0 + 4, y0, std::min(w - 8, 80), h, 16, e.ink, StyleOf(e));
            return;
        case PictureKind::Caption:
            // Labels placed by at= come after; a caption alone without words shows a rule.
            if (words.empty() && e.at.empty()) DrawOverlay(c, x0, y0, w, h, hue);
            if (!words.empty()) {
                DrawWords(c, words, x0 + 2, y0 + 1, w - 4, h - 2, std::min(64, h * 3 / 5), e.ink, StyleOf(e));
            }
            return;
        case PictureKind::Effect:
            DrawEffect(c, x0, y0, w, h, seed, e.shape, e.path.find("Shadow") != std::string::npos,
                       e.colourGiven ? &e.colour : nullptr, e.alpha, e.soft);
            if (!words.empty()) DrawWords(c, words, x0 + w / 10, y0 + h / 5, w - w / 5, h - 2 * (h / 5), 64, Hsv(hue, 0.15, 1.0));
            return;
        case PictureKind::Portrait:
        case PictureKind::Enemy:
            DrawFigure(c, e, x0, y0, w, h, seed);
            return;
        case PictureKind::Backdrop:
            DrawBackdrop(c, x0, y0, w, h, hue, e.shape);
            return;
        case PictureKind::Tile:
            DrawTile(c, x0, y0, w, h, hue, e.opaque);
            break;
        case PictureKind::Icon:
            DrawIcon(c, x0, y0, w, h, seed, words.empty(), e.opaque);
            break;
        case PictureKind::Mark:
            if (e.markW > 0) {
                const int mx = e.markX >= 0 ? e.markX : (w - e.markW) / 2;
                const int my = e.markY >= 0 ? e.markY : (h - e.markH) / 2;
                DrawMark(c, x0 + mx, y0 + my, e.markW, e.markH, hue, e.pointing);
            } else {
                DrawMark(c, x0, y0, w, h, hue, e.pointing);
            }
            return;
    }
    if (e.fadeRight) FadeOutRight(c, x0, y0, w, h);
    if (!words.empty()) {
        const int pad = std::min(6, std::min(w, h) / 8);
        DrawWords(c, words, x0 + pad, y0 + 1, w - 2 * pad, h - 2, largest, e.ink, StyleOf(e));
    }
}

void PictureMaker::DrawGlyphCells(Canvas& c, const ManifestEntry& e)
{
    const int cw = e.width / e.cellsX, ch = e.height / e.cellsY;
    // The width a digit stands in: the step the screens draw the digits at, where a sheet gives
    // one, or else its cell. A digit wider than the step would reach into the next digit and into
    // whatever a screen writes one step after a number's last cell.
    const int span = e.step > 0 ? e.step : cw;
    // Digit sheets share one size and one baseline, so a dot sits low like a decimal point: the
    // largest size at which all ten digits fit their span, placed by the digits' common ink box.
    int size = 0;
    int inkTop = 0, inkHeight = 0;
    for (size = ch * 2; size >= 6; --size) {
        int top = 1 << 20, bottom = -(1 << 20), widest = 0;
        for (char d = '0'; d <= '9'; ++d) {
            const TextMask& m = RenderText(std::string(1, d), size);
            if (m.w == 0) continue;
            top = std::min(top, m.offsetY);
            bottom = std::max(bottom, m.offsetY + m.h);
            widest = std::max(widest, m.w);
        }
        if (widest > 0 && widest + 2 <= span && bottom - top + 2 <= ch - std::max(0, e.glyphTop)) {
            inkTop = top;
            inkHeight = bottom - top;
            break;
        }
    }
    for (int k = 0; k < e.cellsX * e.cellsY; ++k) {
        const int x0 = (k % e.cellsX) * cw, y0 = (k / e.cellsX) * ch;
        if (size_t(k) >= e.glyphs.size() || e.glyphs[k].empty()) continue;
        std::string cp932;
        if (!Utf8ToCp932(e.glyphs[k], cp932)) continue;

        TextMask m;
        int x = 0, y = 0;
        if (size >= 6) {
            m = RenderText(cp932, size);
            // The dot is drawn as a decimal point or one dot of a colon, its cell overlapping the
            // digit before it, so it sits near the left of its cell: in the gap after that digit
            // rather than on the one after it. With a step the glyphs keep their cells' first
            // column clear (a screen puts what comes before a number right up to its first cell)
            // and end by the next step; the dot stands a fifth of a step in.
            const int in = e.step > 0 ? 1 : 0;
            if (e.glyphs[k] == ".") {
                x = std::max(1 + in, (e.step > 0 ? span / 5 + 1 : cw / 4 + 1) - m.w / 2);
            } else {
                x = std::max(1 + in, (span - m.w) / 2 + in);
            }
            // Centred in the cell, or with the digits' common ink box (its outline row above it)
            // starting at the sheet's top row.
            y = (e.glyphTop >= 0 ? e.glyphTop + 1 : (ch - inkHeight) / 2) - inkTop + m.offsetY;
            // Glyphs reaching past the digits (a dot's overshoot) are kept in the cell; taller ones
            // get their own smaller size below.
            if (m.w == 0 || m.w + 2 > cw || m.h + 2 > ch) {
                m.w = 0;
            } else {
                y = std::clamp(y, 1, ch - m.h - 1);
                // With a top row given, a glyph taller than the digits (the slash) that would
                // rise above it is drawn smaller below it like the rest.
                if (e.glyphTop >= 0 && y - 1 < e.glyphTop) m.w = 0;
            }
        }
        if (m.w == 0) {
            const int top = std::max(0, e.glyphTop);
            if (!FitText(cp932, cw - 2, ch - top, ch, m)) continue;
            x = (cw - m.w) / 2;
            y = top + 1 + (ch - top - 2 - m.h) / 2;
        }
        DrawLabel(c, cp932, m, x0 + x, y0 + y, 0xFFFFFFu, 0x000000u);
    }
}

bool PictureMaker::Make(const ManifestEntry& e, const std::string& outPath, std::string& error)
{
    Canvas c;
    c.w = e.width;
    c.h = e.height;
    c.px.assign(size_t(c.w) * c.h, 0);
    const int ax = e.areaX, ay = e.areaY, aw = e.areaW, ah = e.areaH;
    if (!e.glyphs.empty() && !e.iconTiles) {
        DrawGlyphCells(c, e);  // digit sheets: glyphs on transparency
    } else if (e.cellsX * e.cellsY > 1 || e.iconTiles) {
        // Sheets: each cell in the picture's style, with its label when the line gives one.
        const int cw = e.width / e.cellsX, ch = e.height / e.cellsY;
        for (int k = 0; k < e.cellsX * e.cellsY; ++k) {
            const std::string label = size_t(k) < e.glyphs.size() ? e.glyphs[k] : std::string();
            DrawKind(c, e, (k % e.cellsX) * cw + ax, (k / e.cellsX) * ch + ay, aw > 0 ? aw : cw, ah > 0 ? ah : ch,
                     e.path + "#" + std::to_string(k), label);
        }
    } else if (!e.at.empty()) {
        DrawKind(c, e, ax, ay, aw > 0 ? aw : c.w, ah > 0 ? ah : c.h, e.path, std::string());
        // Separate labels in their own boxes ('|' between them), each group taking its share.
        size_t start = 0;
        bool more = true;
        for (size_t g = 0; g < e.at.size() && more; ++g) {
            const ManifestEntry::Boxes& b = e.at[g];
            for (int k = 0; more && (b.count == 0 || k < b.count); ++k) {
                const size_t bar = e.words.find('|', start);
                const std::string label = e.words.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
                const int bx = b.x + b.dx * (k % b.perRow), by = b.y + b.dy * (k / b.perRow);
                if (!label.empty() && bx >= 0 && by >= 0 && bx + b.w <= c.w && by + b.h <= c.h) {
                    DrawWords(c, label, bx, by, b.w, b.h, e.wordSize > 0 ? e.wordSize : std::min(24, b.h * 3 / 4), e.ink,
                              StyleOf(e));
                }
                more = bar != std::string::npos;
                start = bar + 1;
            }
        }
    } else {
        DrawKind(c, e, ax, ay, aw > 0 ? aw : c.w, ah > 0 ? ah : c.h, e.path, e.words);
    }
    if (!Save(c, outPath)) {
        error = "cannot write " + outPath;
        return false;
    }
    if (!c.labels.empty()) {
        char line[160];
        std::snprintf(line, sizeof line, " %d %d %d %d\n", c.w, c.h, e.cellsX, e.cellsY);
        wordsIndex_ += "P " + e.path + line;
        for (const Label& l : c.labels) {
            std::string utf8;
            if (!Cp932ToUtf8(l.cp932, utf8)) continue;
            std::snprintf(line, sizeof line, "L %d %d %d %d %06X %d ", l.x, l.y, l.w, l.h, unsigned(l.ink & 0xFFFFFFu),
                          l.outlined ? 1 : 0);
            wordsIndex_ += line + l.glyphs + " " + utf8 + "\n";
        }
    }
    return true;
}

bool PictureMaker::Save(const Canvas& c, const std::string& outPath)
{
    int handle = KitTest_MakePicture(c.w, c.h, 0);
    if (handle == -1) return false;
    for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) KitTest_SetPixel(handle, x, y, c.px[size_t(y) * c.w + x]);
    }
    int result = KitTest_SavePng(handle, outPath.c_str());
    DeleteGraph(handle);
    return result == 0;
}
