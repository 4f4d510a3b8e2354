#include "tests/legibility/Marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "Kit.h"
#include "KitTest.h"

namespace legibility {

namespace {

// The pictures that only ever mark a state. The selection bars and the member panel's base are
// also the rows and panels themselves: only their copy added over the chosen one marks it. The
// large ring is not one: it turns behind the screens (the camp, the map view, the command menu,
// the load list) whatever is chosen.
constexpr MarkPicture kMarkPictures[] = {
    {"img1/Party/HPBar", false, "the HP gauge's fill"},
    {"img1/Party/MPBar", false, "the MP gauge's fill"},
    {"img1/Party/TPBar.png", false, "the TP gauge's fill"},
    {"img1/Battle/ActBar.png", false, "the action gauge's fill"},
    {"img1/Battle/HPBar.png", false, "the enemy's HP gauge's fill"},
    {"img1/Town/AcsCircleS.png", false, "the small ring"},
    {"img1/System/Triangle.png", false, "the arrow"},
    {"img1/Battle/Select3.png", false, "the chosen command's bar"},
    {"img1/Party/PBaseHalfSel.png", false, "the chosen entry's light"},
    {"img1/Party/SelectCharaBase.png", false, "the chosen member's plate"},
    {"img1/System/ChoiceBar_", true, "the chosen row's light"},
    {"img1/System/CharaBase1.png", true, "the chosen member's light"},
};

struct Lab {
    double l, a, b;
};

double LabF(double t)
{
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

Lab ToLab(uint32_t rgb)
{
    const double r = LinearLight(int((rgb >> 16) & 0xFF)), g = LinearLight(int((rgb >> 8) & 0xFF)),
                 b = LinearLight(int(rgb & 0xFF));
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// One pixel of a mark: what lay under its first draw there and what its last draw there left.
struct MarkSpot {
    int index;
    uint32_t under, drawn;
    int last;  // the mark's last draw that changed it
};

// The draws of one picture at one place in a frame (a light drawn again growing over itself, a
// ring's two turning copies): one mark to the player.
struct MarkGroup {
    std::vector<const DrawnMark*> draws;
    std::vector<MarkSpot> spots;  // in index order
};

bool Centred(const DrawnMark& a, const DrawnMark& b)
{
    const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    return cx >= a.x0 && cx < a.x1 && cy >= a.y0 && cy < a.y1;
}

std::vector<MarkGroup> GroupMarks(const Frame& frame)
{
    std::vector<MarkGroup> groups;
    for (const DrawnMark& m : frame.marks) {
        // A fill of nothing (an empty gauge) or a draw wholly off the screen draws no mark.
        if (m.area < 1.0 || m.x0 >= m.x1 || m.y0 >= m.y1) continue;
        MarkGroup* group = nullptr;
        for (MarkGroup& g : groups) {
            const DrawnMark& first = *g.draws.front();
            if (first.picture == m.picture && (Centred(first, m) || Centred(m, first))) group = &g;
        }
        if (group == nullptr) {
            groups.emplace_back();
            group = &groups.back();
        }
        group->draws.push_back(&m);
    }
    for (MarkGroup& g : groups) {
        std::unordered_map<int, size_t> at;
        for (const DrawnMark* m : g.draws) {
            for (const MarkPixel& p : m->pixels) {
                auto found = at.find(p.index);
                if (found == at.end()) {
                    at[p.index] = g.spots.size();
                    g.spots.push_back({p.index, p.under, p.drawn, m->draw});
                } else {
                    g.spots[found->second].drawn = p.drawn;
                    g.spots[found->second].last = m->draw;
                }
            }
        }
        std::sort(g.spots.begin(), g.spots.end(), [](const MarkSpot& a, const MarkSpot& b) { return a.index < b.index; });
    }
    return groups;
}

// Whether the mark still shows at a spot at the end of the frame: nothing but lights added over
// it has written it since (a plate or a veil laid over it puts it out of the way).
bool Shows(const Frame& frame, const MarkSpot& s)
{
    return frame.laidBy[size_t(s.index)] <= s.last;
}

// The pixel without the mark: what its draws added taken off what stands there now. Where a
// light added over the mark since fills a channel, it would have filled it without the mark too.
uint32_t WithoutMark(uint32_t now, const MarkSpot& s, bool lightOver)
{
    uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int n = int((now >> shift) & 0xFF);
        const int c = lightOver && n == 255 ? 255 : n - int((s.drawn >> shift) & 0xFF) + int((s.under >> shift) & 0xFF);
        out |= uint32_t(std::clamp(c, 0, 255)) << shift;
    }
    return out;
}

std::string BlendName(int mode)
{
    switch (mode) {
    case DX_BLENDMODE_NOBLEND: return "opaque";
    case DX_BLENDMODE_ALPHA: return "alpha";
    case DX_BLENDMODE_ADD: return "added";
    case DX_BLENDMODE_SUB: return "subtracted";
    case DX_BLENDMODE_MUL: return "multiplied";
    default: return "blend " + std::to_string(mode);
    }
}

// How a mark is drawn, to know it again in the frame before: a change is a fade or a pulse.
std::string Signature(const MarkGroup& g)
{
    std::string s = g.draws.front()->picture;
    for (const DrawnMark* m : g.draws) {
        char part[96];
        std::snprintf(part, sizeof part, "|%d/%d/%06X/%.0f", m->blendMode, m->blendStrength, m->bright, m->area);
        s += part;
    }
    return s;
}

}  // namespace

const MarkPicture* MarkPictureOf(const std::string& path)
{
    for (const MarkPicture& m : kMarkPictures) {
        if (path.compare(0, std::char_traits<char>::length(m.path), m.path) == 0) return &m;
    }
    return nullptr;
}

bool MarksWhenDrawn(const MarkPicture& mark, int blendMode, int bright)
{
    if (bright == 0) return false;
    return !mark.addedOnly || blendMode == DX_BLENDMODE_ADD;
}

double DeltaE(uint32_t a, uint32_t b)
{
    const Lab p = ToLab(a), q = ToLab(b);
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

void Unmarked(const Frame& frame, std::vector<uint32_t>& out)
{
    out = frame.screen;
    if (out.size() != size_t(kScreenW) * kScreenH || frame.owner.size() != out.size() || frame.laidBy.size() != out.size())
        return;
    // Taken away from the last drawn down: a light added over another mark is taken off first.
    std::vector<MarkGroup> groups = GroupMarks(frame);
    std::vector<std::pair<int, const MarkSpot*>> spots;
    for (const MarkGroup& g : groups) {
        for (const MarkSpot& s : g.spots) spots.push_back({s.last, &s});
    }
    std::stable_sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [last, s] : spots) {
        if (!Shows(frame, *s)) continue;
        const bool lightOver = frame.owner[size_t(s->index)] != s->last;
        out[size_t(s->index)] = WithoutMark(out[size_t(s->index)], *s, lightOver);
    }
}

void SeeUnmarked(const Frame& frame, int drawn, const std::function<void()>& effect,
                 std::vector<uint32_t>& unmarkedSeen)
{
    const int bright = LastDrawBright();
    const int seen = MakeScreen(kScreenW, kScreenH, 0);
    GetDrawScreenGraph(0, 0, kScreenW, kScreenH, seen, 1);
    std::vector<uint32_t> unmarked;
    Unmarked(frame, unmarked);
    for (size_t i = 0; i < unmarked.size(); ++i) {
        if (unmarked[i] != frame.screen[i])
            KitTest_SetPixel(drawn, int(i % kScreenW), int(i / kScreenW), 0xFF000000u | unmarked[i]);
    }
    // The effect runs under the draw state the frame left, as it did over the frame itself.
    const auto Restore = [bright] {
        SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
        SetDrawBright((bright >> 16) & 0xFF, (bright >> 8) & 0xFF, bright & 0xFF);
    };
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    DrawGraph(0, 0, drawn, 0);
    Restore();
    effect();
    const uint32_t* px = KitTest_ScreenPixels();
    unmarkedSeen.resize(size_t(kScreenW) * kScreenH);
    for (size_t i = 0; i < unmarkedSeen.size(); ++i) unmarkedSeen[i] = px[i] & 0xFFFFFFu;
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    SetDrawBright(255, 255, 255);
    DrawGraph(0, 0, seen, 0);
    Restore();
    DeleteGraph(seen);
}

int JudgeMarks(const Frame& frame, const Frame* before, const std::vector<uint32_t>& unmarkedSeen,
               const std::string& screen, std::vector<Finding>& findings)
{
    const std::vector<uint32_t>& shown = frame.seen.empty() ? frame.screen : frame.seen;
    if (shown.size() != size_t(kScreenW) * kScreenH || unmarkedSeen.size() != shown.size() ||
        frame.laidBy.size() != shown.size())
        return 0;
    std::vector<std::string> earlier;
    if (before != nullptr) {
        for (const MarkGroup& g : GroupMarks(*before)) earlier.push_back(Signature(g));
    }
    int judged = 0;
    for (const MarkGroup& g : GroupMarks(frame)) {
        // A mark drawn at nothing's strength is kept out of sight on purpose, for now.
        const bool atNothing = std::all_of(g.draws.begin(), g.draws.end(), [](const DrawnMark* m) {
            return m->blendMode != DX_BLENDMODE_NOBLEND && m->blendStrength == 0;
        });
        if (atNothing) continue;
        int drawnSpots = 0;
        std::vector<double> asDrawn, asSeen;
        int x0 = kScreenW, y0 = kScreenH, x1 = 0, y1 = 0;
        for (const MarkSpot& s : g.spots) {
            const double d = DeltaE(s.under, s.drawn);
            if (d < kSeenDeltaE) continue;
            drawnSpots += 1;
            if (!Shows(frame, s)) continue;
            asDrawn.push_back(d);
            asSeen.push_back(DeltaE(shown[size_t(s.index)], unmarkedSeen[size_t(s.index)]));
            const int x = s.index % kScreenW, y = s.index / kScreenW;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
        // Drawn, then covered whole by what is drawn after it: not shown, not judged.
        if (drawnSpots > 0 && asSeen.empty()) continue;
        const int seenSpots = int(std::count_if(asSeen.begin(), asSeen.end(), [](double d) { return d >= kSeenDeltaE; }));
        const double share = asSeen.empty() ? 0.0 : double(seenSpots) / double(asSeen.size());
        judged += 1;
        if (share > kSeenShare) continue;
        // Unseen while it changes from the frame before: a fade or a pulse on its way.
        const std::string signature = Signature(g);
        if (before != nullptr && std::find(earlier.begin(), earlier.end(), signature) == earlier.end()) {
            judged -= 1;
            continue;
        }
        const DrawnMark& first = *g.draws.front();
        if (asSeen.empty()) {
            for (const DrawnMark* m : g.draws) {
                x0 = std::min(x0, m->x0), y0 = std::min(y0, m->y0), x1 = std::max(x1, m->x1), y1 = std::max(y1, m->y1);
            }
        }
        Finding f;
        f.screen = screen;
        f.kind = UNSEEN;
        f.word = f.wordKey = first.what;
        f.picturesKey = first.picture;
        f.pictures = first.picture + " (";
        for (size_t i = 0; i < g.draws.size(); ++i) {
            const DrawnMark& m = *g.draws[i];
            char state[64];
            std::snprintf(state, sizeof state, "%s %d, brightness %06X", BlendName(m.blendMode).c_str(), m.blendStrength,
                          m.bright);
            f.pictures += (i ? "; " : "") + std::string(state);
        }
        f.pictures += ")";
        f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
        f.measure = share;
        char detail[200];
        if (asSeen.empty()) {
            std::snprintf(detail, sizeof detail, "its %d draw(s) change no pixel by delta E %.0f or more",
                          int(g.draws.size()), kSeenDeltaE);
        } else {
            std::snprintf(detail, sizeof detail,
                          "seen on %d of the %d pixels it shows (%.0f%%): median delta E %.1f as seen, %.1f as drawn",
                          seenSpots, int(asSeen.size()), 100.0 * share, Median(asSeen), Median(asDrawn));
        }
        f.detail = detail;
        Crop(frame, f);
        findings.push_back(std::move(f));
    }
    return judged;
}

}  // namespace legibility
