#include "tests/legibility/Marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "Kit.h"
#include "KitTest.h"

namespace legibility {

namespace {

// The pictures that only ever mark a state. The selection bars and the member panel's base are
// also the rows and panels themselves: only their copy added over the chosen one marks it. The
// large ring is not one: it turns behind the screens (the camp, the map view, the command menu,
// the load list) whatever is chosen.
constexpr int kAny = -1;
constexpr MarkPicture kMarkPictures[] = {
    {"img1/Party/HPBar", kAny, "the HP gauge's fill", true},
    {"img1/Party/MPBar", kAny, "the MP gauge's fill", true},
    {"img1/Party/TPBar.png", kAny, "the TP gauge's fill", true},
    {"img1/Battle/ActBar.png", kAny, "the action gauge's fill", true},
    {"img1/Battle/HPBar.png", kAny, "the enemy's HP gauge's fill", true},
    {"img1/Town/AcsCircleS.png", kAny, "the small ring"},
    {"img1/System/Triangle.png", kAny, "the arrow"},
    {"img1/Battle/Select3.png", kAny, "the chosen command's bar"},
    {"img1/Party/PBaseHalfSel.png", kAny, "the chosen entry's light"},
    {"img1/Party/SelectCharaBase.png", kAny, "the chosen member's plate"},
    {"img1/System/ChoiceBar_", DX_BLENDMODE_ADD, "the chosen row's light"},
    {"img1/System/CharaBase1.png", DX_BLENDMODE_ADD, "the chosen member's light"},
    {"img1/Menu/NBase2.png", DX_BLENDMODE_ADD, "the chosen options row's light"},
    {"img1/Party/PBase1.png", DX_BLENDMODE_ADD, "the chosen card's light"},
    {"img1/Menu/Skill_ExpBase3.png", DX_BLENDMODE_ADD, "the learning row's light"},
    // The title's band drawn again thin and translucent under the chosen entry; laid multiplied
    // and wide behind the whole menu it is the menu's ground.
    {"img1/Title/10.png", DX_BLENDMODE_ALPHA, "the title's cursor bar"},
};
constexpr MarkPicture kCursorBox = {"", kAny, "the cursor box"};
constexpr MarkPicture kChosenLight = {"", DX_BLENDMODE_ADD, "the chosen entry's added light"};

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
// it, or its own picture laid again at its place (a cursor bar drawn translucent, then multiplied
// over itself), has written it since; a plate or a veil laid over it puts it out of the way.
bool Shows(const Frame& frame, const MarkSpot& s)
{
    const int by = frame.laidBy[size_t(s.index)];
    if (by <= s.last) return true;
    if (size_t(by) >= frame.draws.size() || size_t(s.last) >= frame.draws.size()) return false;
    const DrawRecord& over = frame.draws[size_t(by)];
    const DrawRecord& mark = frame.draws[size_t(s.last)];
    return !over.picture.empty() && over.picture == mark.picture && std::abs(over.cx - mark.cx) <= 1 &&
           std::abs(over.cy - mark.cy) <= 1;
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

const MarkPicture* BoxMark(bool filled, int blendMode, double area)
{
    if (!filled) return &kCursorBox;
    return blendMode == DX_BLENDMODE_ADD && area < kVeilArea * kScreenW * kScreenH ? &kChosenLight : nullptr;
}

bool MarksWhenDrawn(const MarkPicture& mark, int blendMode, int bright)
{
    if (bright == 0) return false;
    return mark.onlyBlend == kAny || blendMode == mark.onlyBlend;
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

namespace {

// A mark's verdict on one frame.
struct GroupVerdict {
    enum State { NOT_JUDGED, SEEN, UNSEEN, COVERED } state = NOT_JUDGED;
    int cx = 0, cy = 0;  // the middle of its draws, to know it again in the next frames
    Finding finding;     // when unseen or covered
};

// The first draw after `draw` that lays a layer over the screen (a window, a darkening), by what
// it changed or, over a screen dark already, by its size: what it covers is behind it on purpose.
// Lights added over the whole screen are not layers.
int VeilAfter(const Frame& frame, int draw)
{
    for (size_t d = size_t(draw) + 1; d < frame.draws.size(); ++d) {
        const DrawRecord& r = frame.draws[d];
        if (r.blendMode != DX_BLENDMODE_ADD && std::max(double(r.changed), r.area) >= kVeilArea * kScreenW * kScreenH)
            return int(d);
    }
    return 1 << 30;
}

void Tell(const Frame& frame, const MarkGroup& g, const std::string& screen, int x0, int y0, int x1, int y1,
          double measure, const std::string& detail, Finding& f)
{
    const DrawnMark& first = *g.draws.front();
    f.screen = screen;
    f.kind = UNSEEN;
    f.word = f.wordKey = first.what;
    f.pictures = first.picture + " (";
    for (size_t i = 0; i < g.draws.size(); ++i) {
        const DrawnMark& m = *g.draws[i];
        char state[64];
        std::snprintf(state, sizeof state, "%s %d, brightness %06X", BlendName(m.blendMode).c_str(), m.blendStrength,
                      m.bright);
        f.pictures += (i ? "; " : "") + std::string(state);
    }
    f.pictures += ")";
    // A row of the table can name a mark by how it is drawn: the same ring marks a choice in one
    // place and a cell of the floor in another.
    f.picturesKey = f.pictures;
    f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
    f.measure = measure;
    f.detail = detail;
    Crop(frame, f);
}

GroupVerdict JudgeGroup(const Frame& frame, const MarkGroup& g, const std::vector<uint32_t>& shown,
                        const std::vector<uint32_t>& unmarkedSeen, const std::string& screen)
{
    GroupVerdict v;
    int bx0 = kScreenW, by0 = kScreenH, bx1 = 0, by1 = 0;
    for (const DrawnMark* m : g.draws) {
        bx0 = std::min(bx0, m->x0), by0 = std::min(by0, m->y0), bx1 = std::max(bx1, m->x1), by1 = std::max(by1, m->y1);
    }
    v.cx = (bx0 + bx1) / 2, v.cy = (by0 + by1) / 2;
    // A mark drawn at nothing's strength is kept out of sight on purpose, for now.
    const bool atNothing = std::all_of(g.draws.begin(), g.draws.end(), [](const DrawnMark* m) {
        return m->blendMode != DX_BLENDMODE_NOBLEND && m->blendStrength == 0;
    });
    if (atNothing) return v;
    int drawnSpots = 0, coveredBy = 0;
    std::vector<double> asDrawn, asSeen;
    int x0 = kScreenW, y0 = kScreenH, x1 = 0, y1 = 0;
    for (const MarkSpot& s : g.spots) {
        const double d = DeltaE(s.under, s.drawn);
        if (d < kSeenDeltaE) continue;
        drawnSpots += 1;
        if (!Shows(frame, s)) {
            coveredBy = std::max(coveredBy, frame.laidBy[size_t(s.index)]);
            continue;
        }
        asDrawn.push_back(d);
        asSeen.push_back(DeltaE(shown[size_t(s.index)], unmarkedSeen[size_t(s.index)]));
        const int x = s.index % kScreenW, y = s.index / kScreenW;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    }
    const DrawnMark& first = *g.draws.front();
    if (drawnSpots > 0 && asSeen.empty()) {
        // Drawn, then covered whole: behind a layer laid over the screen (a page opened over a
        // menu), or a gauge under a window, it is out of the way on purpose; a cursor under what
        // is drawn after it marks nothing the player can see. The last draw over it tells.
        if (!first.cursor || coveredBy >= VeilAfter(frame, g.draws.back()->draw)) return v;
        const DrawRecord& over = frame.draws[size_t(coveredBy)];
        char detail[200];
        std::snprintf(detail, sizeof detail, "covered whole: none of the %d pixels it drew shows (%s drawn over it)",
                      drawnSpots, over.what.empty() ? over.op.c_str() : over.what.c_str());
        v.state = GroupVerdict::COVERED;
        Tell(frame, g, screen, bx0, by0, bx1, by1, 0.0, detail, v.finding);
        return v;
    }
    const int seenSpots = int(std::count_if(asSeen.begin(), asSeen.end(), [](double d) { return d >= kSeenDeltaE; }));
    const double share = asSeen.empty() ? 0.0 : double(seenSpots) / double(asSeen.size());
    if (share > kSeenShare) {
        v.state = GroupVerdict::SEEN;
        return v;
    }
    v.state = GroupVerdict::UNSEEN;
    char detail[200];
    if (asSeen.empty()) {
        std::snprintf(detail, sizeof detail, "its %d draw(s) change no pixel by delta E %.0f or more", int(g.draws.size()),
                      kSeenDeltaE);
        Tell(frame, g, screen, bx0, by0, bx1, by1, share, detail, v.finding);
    } else {
        std::snprintf(detail, sizeof detail,
                      "seen on %d of the %d pixels it shows (%.0f%%): median delta E %.1f as seen, %.1f as drawn",
                      seenSpots, int(asSeen.size()), 100.0 * share, Median(asSeen), Median(asDrawn));
        Tell(frame, g, screen, x0, y0, x1, y1, share, detail, v.finding);
    }
    return v;
}

const std::vector<uint32_t>* ShownOf(const Frame& frame, const std::vector<uint32_t>& unmarkedSeen)
{
    const std::vector<uint32_t>& shown = frame.seen.empty() ? frame.screen : frame.seen;
    if (shown.size() != size_t(kScreenW) * kScreenH || unmarkedSeen.size() != shown.size() ||
        frame.laidBy.size() != shown.size())
        return nullptr;
    return &shown;
}

}  // namespace

int MarkJudge::First(const Frame& frame, const Frame* before, const std::vector<uint32_t>& unmarkedSeen,
                     const std::string& screen)
{
    marks_.clear();
    const std::vector<uint32_t>* shown = ShownOf(frame, unmarkedSeen);
    if (shown == nullptr) return 0;
    std::vector<std::string> earlier;
    if (before != nullptr) {
        for (const MarkGroup& g : GroupMarks(*before)) earlier.push_back(Signature(g));
    }
    int judged = 0;
    for (const MarkGroup& g : GroupMarks(frame)) {
        GroupVerdict v = JudgeGroup(frame, g, *shown, unmarkedSeen, screen);
        if (v.state == GroupVerdict::NOT_JUDGED) continue;
        judged += 1;
        if (v.state == GroupVerdict::SEEN) continue;
        Followed f;
        f.picture = g.draws.front()->picture;
        f.cx = v.cx, f.cy = v.cy;
        f.shownFrames = 1;
        // Unseen while it changes from the frame before (a pulse, a turn, a fade on its way): the
        // frames of its cycle decide.
        f.pulsing = v.state == GroupVerdict::UNSEEN && before != nullptr &&
                    std::find(earlier.begin(), earlier.end(), Signature(g)) == earlier.end();
        f.finding = std::move(v.finding);
        marks_.push_back(std::move(f));
    }
    return judged;
}

bool MarkJudge::Pending() const
{
    return std::any_of(marks_.begin(), marks_.end(), [](const Followed& f) { return f.pulsing; });
}

void MarkJudge::Next(const Frame& frame, const std::vector<uint32_t>& unmarkedSeen)
{
    const std::vector<uint32_t>* shown = ShownOf(frame, unmarkedSeen);
    if (shown == nullptr) return;
    constexpr int kSamePlace = 8;  // a ring turned through integer corners wanders a pixel or two
    for (const MarkGroup& g : GroupMarks(frame)) {
        const auto followed = [&g](const Followed& f) { return f.pulsing && f.picture == g.draws.front()->picture; };
        if (std::none_of(marks_.begin(), marks_.end(), followed)) continue;
        // Judged once, whichever followed mark it turns out to be.
        const GroupVerdict v = JudgeGroup(frame, g, *shown, unmarkedSeen, "");
        for (Followed& f : marks_) {
            if (!followed(f)) continue;
            if (std::abs(v.cx - f.cx) > kSamePlace || std::abs(v.cy - f.cy) > kSamePlace) continue;
            // Out of sight on purpose on this frame (at nothing's strength, behind a layer).
            if (v.state == GroupVerdict::NOT_JUDGED) break;
            f.shownFrames += 1;
            f.seenFrames += v.state == GroupVerdict::SEEN ? 1 : 0;
            break;
        }
    }
}

void MarkJudge::ForgetPulsing()
{
    marks_.erase(std::remove_if(marks_.begin(), marks_.end(), [](const Followed& f) { return f.pulsing; }), marks_.end());
}

void MarkJudge::Finish(std::vector<Finding>& findings)
{
    for (Followed& f : marks_) {
        if (f.pulsing) {
            // Seen on most of the frames of its cycle: a player sees it.
            if (f.seenFrames * 2 > f.shownFrames) continue;
            char cycle[96];
            std::snprintf(cycle, sizeof cycle, "; it pulses or turns: seen on %d of %d frames of its cycle",
                          f.seenFrames, f.shownFrames);
            f.finding.detail += cycle;
        }
        findings.push_back(std::move(f.finding));
    }
    marks_.clear();
}

namespace {

std::string PlaceKey(const DrawRecord& r)
{
    return r.op + "|" + r.what + "|" + std::to_string(r.cx) + "," + std::to_string(r.cy);
}

std::string StateKey(const DrawRecord& r)
{
    char state[64];
    std::snprintf(state, sizeof state, "|%d/%d/%06X/%06X", r.blendMode, r.blendStrength, r.bright, r.colour);
    return PlaceKey(r) + state;
}

std::string LookKey(const DrawRecord& r)
{
    char colour[16];
    std::snprintf(colour, sizeof colour, "|%06X", r.colour);
    return r.op + "|" + r.what + colour;
}

std::set<std::string> KeysOf(const Frame& frame, std::string (*key)(const DrawRecord&))
{
    std::set<std::string> keys;
    for (size_t d = 1; d < frame.draws.size(); ++d) keys.insert(key(frame.draws[d]));
    return keys;
}

}  // namespace

bool JudgeChosen(const Frame& chosen, const Frame& chosenBefore, const Frame& unchosen, const Frame& unchosenBefore,
                 const std::string& screen, std::vector<Finding>& findings, double* median)
{
    constexpr size_t kPixels = size_t(kScreenW) * kScreenH;
    const std::vector<uint32_t>& a = chosen.seen.empty() ? chosen.screen : chosen.seen;
    const std::vector<uint32_t>& b = unchosen.seen.empty() ? unchosen.screen : unchosen.seen;
    if (median != nullptr) *median = 0;
    if (a.size() != kPixels || b.size() != kPixels || unchosen.laidBy.size() != kPixels) return true;
    const std::set<std::string> unchosenStates = KeysOf(unchosen, StateKey), unchosenLooks = KeysOf(unchosen, LookKey),
                                chosenPlaces = KeysOf(chosen, PlaceKey), steadyChosen = KeysOf(chosenBefore, StateKey),
                                steadyUnchosen = KeysOf(unchosenBefore, StateKey);
    // The unchosen frame's draws by place, to see whether each is drawn alike frame after frame.
    std::map<std::string, bool> unchosenSteady;
    for (size_t d = 1; d < unchosen.draws.size(); ++d) {
        const DrawRecord& r = unchosen.draws[d];
        auto at = unchosenSteady.emplace(PlaceKey(r), true).first;
        at->second = at->second && steadyUnchosen.count(StateKey(r)) > 0;
    }
    // The marks, each picture (box, word) at one place one mark, with the draws that made it.
    std::map<std::string, std::vector<int>> marks;
    for (size_t d = 1; d < chosen.draws.size() && d < chosen.drawPixels.size(); ++d) {
        const DrawRecord& r = chosen.draws[d];
        if (r.changed == 0 || unchosenStates.count(StateKey(r))) continue;
        // What is drawn over most of the screen is its ground or a veil, not a mark of an entry.
        if (std::max(double(r.changed), r.area) >= kVeilArea * kPixels) continue;
        auto place = unchosenSteady.find(PlaceKey(r));
        if (place != unchosenSteady.end()) {
            // Drawn otherwise at its place while chosen (a brighter row, a word in another
            // colour): a mark when drawn alike frame after frame both ways, not a pulse or a fade.
            if (place->second && steadyChosen.count(StateKey(r))) marks[PlaceKey(r)].push_back(int(d));
            continue;
        }
        // The cursor, gone with it to the other entry. What is drawn nowhere unchosen (the
        // chosen entry's help line, its preview) is about it, not a mark of it.
        if (unchosenLooks.count(LookKey(r))) marks[PlaceKey(r)].push_back(int(d));
    }
    // Each mark as the player sees it: the entry is told when one of them stands out at a glance.
    std::vector<uint8_t> in(kPixels, 0);
    double best = 0;
    size_t bestCount = 0, drawnCount = 0;
    const std::vector<int>* bestMark = nullptr;
    int x0 = 0, y0 = 0, x1 = kScreenW, y1 = kScreenH;
    for (const auto& [place, draws] : marks) {
        // What the mark drew: the pixels it changed plainly as drawn.
        std::vector<int> pixels;
        for (const int d : draws) {
            for (const MarkPixel& p : chosen.drawPixels[size_t(d)]) {
                if (in[size_t(p.index)] != 0 || DeltaE(p.under, p.drawn) < kMarkedDeltaE) continue;
                pixels.push_back(p.index);
                in[size_t(p.index)] = 1;
            }
        }
        std::vector<double> deltas;
        int mx0 = kScreenW, my0 = kScreenH, mx1 = 0, my1 = 0;
        const int last = *std::max_element(draws.begin(), draws.end());
        drawnCount += pixels.size();
        for (const int i : pixels) {
            in[size_t(i)] = 0;
            // What is drawn over the mark since hides it there (lights added over it aside): the
            // part that shows is what the player sees of it.
            if (chosen.laidBy.size() == kPixels && chosen.laidBy[size_t(i)] > last) continue;
            // The unchosen frame's own cursor laid over the entry, drawn where the chosen frame
            // drew nothing alike, is not the entry unchosen (a light added over it still lets
            // the entry show).
            const int by = unchosen.laidBy[size_t(i)];
            if (by > 0 && size_t(by) < unchosen.draws.size() && !chosenPlaces.count(PlaceKey(unchosen.draws[size_t(by)])))
                continue;
            deltas.push_back(DeltaE(a[size_t(i)], b[size_t(i)]));
            mx0 = std::min(mx0, i % kScreenW), my0 = std::min(my0, i / kScreenW);
            mx1 = std::max(mx1, i % kScreenW + 1), my1 = std::max(my1, i / kScreenW + 1);
        }
        const size_t count = deltas.size();
        const double m = Median(deltas);
        if (count > 0 && (bestMark == nullptr || m > best)) {
            best = m, bestCount = count, bestMark = &draws;
            x0 = mx0, y0 = my0, x1 = mx1, y1 = my1;
        }
    }
    if (median != nullptr) *median = best;
    if (bestMark != nullptr && best >= kChosenDeltaE) return true;
    Finding f;
    f.screen = screen;
    f.kind = UNSEEN;
    f.word = f.wordKey = "the chosen entry";
    // The marks, the one that stands out most first.
    std::vector<const std::vector<int>*> told;
    if (bestMark != nullptr) told.push_back(bestMark);
    for (const auto& [place, draws] : marks) {
        if (&draws != bestMark) told.push_back(&draws);
    }
    for (size_t k = 0; k < told.size() && k < 4; ++k) {
        const DrawRecord& r = chosen.draws[size_t(told[k]->front())];
        char state[64];
        std::snprintf(state, sizeof state, " (%s %d)", BlendName(r.blendMode).c_str(), r.blendStrength);
        f.pictures += (k ? "; " : "") + r.what + state;
        f.picturesKey += (k ? "; " : "") + r.what;
    }
    f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
    f.measure = best;
    char detail[200];
    if (bestMark == nullptr && drawnCount > 0) {
        std::snprintf(detail, sizeof detail, "against itself unchosen: its marks are covered whole (%zu pixels)",
                      drawnCount);
    } else if (bestMark == nullptr) {
        std::snprintf(detail, sizeof detail, "against itself unchosen: nothing drawn marks it");
    } else {
        std::snprintf(detail, sizeof detail,
                      "against itself unchosen: median delta E %.1f over the %zu pixels its most telling mark "
                      "shows, of %zu marks (%.0f needed)",
                      best, bestCount, marks.size(), kChosenDeltaE);
    }
    f.detail = detail;
    // The crop shows the entry chosen above itself unchosen.
    Crop(chosen, f);
    const size_t rows = size_t(f.cropH);
    f.crop.resize(2 * rows * f.cropW);
    for (size_t y = 0; y < rows; ++y) {
        for (int x = 0; x < f.cropW; ++x)
            f.crop[(rows + y) * f.cropW + x] = b[(f.cropY + y) * kScreenW + f.cropX + x];
    }
    f.cropH *= 2;
    findings.push_back(std::move(f));
    return false;
}

int JudgeMarks(const Frame& frame, const Frame* before, const std::vector<uint32_t>& unmarkedSeen,
               const std::string& screen, std::vector<Finding>& findings)
{
    MarkJudge judge;
    const int judged = judge.First(frame, before, unmarkedSeen, screen);
    judge.Finish(findings);
    return judged;
}

}  // namespace legibility
