/*
 * Turns the content manifest, text files with one content file per line, into ManifestEntry
 * records: a path and, for a picture, its size and options, checked against each other and given a
 * PictureKind. ReadManifest gathers the folder's .txt files in name order and hands each text to
 * ParseManifestText. That function joins continued lines, splits them with SplitWords and reads
 * each option through ParseOption, and ReadManifest then folds repeated paths into one entry.
 * DefaultKind walks kKindRules through MatchesPattern when a line names no kind, and KindFromName
 * and KindName map between PictureKind and kKindNames by position. The first bad line stops
 * everything with a message naming its file and line.
 */
#include "Manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// Compares bytes as they are, so case counts: a path ending in ".PNG" is not taken for a picture.
bool EndsWith(const std::string& s, const char* suffix)
{
    std::string t(suffix);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Splits a line at blanks; a double-quoted run keeps its blanks (words="Game Over"), the quotes
// themselves are dropped. An unclosed quote runs to the end of the line.
std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string w;
    // `any` marks that a word has begun, so a pair of quotes with nothing between them still
    // yields an empty word; `a "b c"d` gives "a" and "b cd", since a blank only ends a word
    // outside quotes.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(w);
            w.clear();
            any = false;
        } else {
            w += c;
            any = true;
        }
    }
    // Pushes the last word, which no blank follows.
    if (any) words.push_back(w);
    return words;
}

// The parts of a text between its separators; empty parts are kept.
std::vector<std::string> SplitAt(const std::string& s, char separator)
{
    // Always returns at least one part: "" gives {""}, and "1,,2" gives {"1", "", "2"}, so a
    // missing number reaches ParseInt as an empty text and fails there.
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// Accepts 1 to 5 decimal digits and nothing else, no sign or blank: the cap keeps the value at
// most 99999, far inside int, and every number an option takes is therefore zero or more.
bool ParseInt(const std::string& s, int& out)
{
    if (s.empty() || s.size() > 5) return false;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// Six hexadecimal digits, RRGGBB.
bool ParseRgb(const std::string& v, uint32_t& rgb)
{
    // The check beforehand leaves stoul only six hexadecimal digits, so "FF8000" becomes 0xFF8000
    // and the result fits 24 bits.
    if (v.size() != 6 || v.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    rgb = uint32_t(std::stoul(v, nullptr, 16));
    return true;
}

// Applies one option word to the entry; on a word it cannot read it sets `why` and returns false,
// leaving fields it has already written. Options act in line order, so a later shape word replaces
// an earlier one: "opaque ring" ends as a ring that is still marked opaque.
bool ParseOption(const std::string& word, ManifestEntry& e, std::string& why)
{
    if (word == "opaque") {
        e.shape = Shape::Rect;
        e.opaque = true;
    } else if (word == "ring") {
        e.shape = Shape::Ring;
    } else if (word == "disc") {
        e.shape = Shape::Disc;
    } else if (word == "soft") {
        e.soft = true;
    } else if (word == "triangle") {
        e.shape = Shape::Triangle;
    } else if (word.rfind("cells=", 0) == 0) {
        // cells=4x2 gives a sheet of 4 columns and 2 rows; a text without 'x', or either count
        // below 1, is refused.
        std::string v = word.substr(6);
        size_t x = v.find('x');
        if (x == std::string::npos || !ParseInt(v.substr(0, x), e.cellsX) || !ParseInt(v.substr(x + 1), e.cellsY) ||
            e.cellsX < 1 || e.cellsY < 1) {
            why = "bad cells: " + word;
            return false;
        }
    } else if (word.rfind("mark=", 0) == 0) {
        // WxH, or WxH+X+Y
        std::string v = word.substr(5);
        size_t x = v.find('x');
        size_t plus = v.find('+');
        size_t plus2 = plus == std::string::npos ? std::string::npos : v.find('+', plus + 1);
        // The height runs from after the 'x' up to the first '+'. For "12x8+3+4", x is 2, plus 4
        // and plus2 6, so the height is the one character "8", markX is "3" and markY "4"; for
        // "12x8" the height runs to the end.
        const std::string height = v.substr(x == std::string::npos ? 0 : x + 1,
                                            plus == std::string::npos ? std::string::npos : plus - x - 1);
        // Once a '+' appears both corner numbers must follow; "12x8+3" fails for want of the
        // second '+'.
        const bool placed = plus != std::string::npos;
        if (x == std::string::npos || !ParseInt(v.substr(0, x), e.markW) || !ParseInt(height, e.markH) ||
            e.markW < 1 || e.markH < 1 ||
            (placed && (plus2 == std::string::npos || !ParseInt(v.substr(plus + 1, plus2 - plus - 1), e.markX) ||
                        !ParseInt(v.substr(plus2 + 1), e.markY)))) {
            why = "bad mark size: " + word;
            return false;
        }
    } else if (word.rfind("points=", 0) == 0) {
        const std::string v = word.substr(7);
        if (v == "right") e.pointing = Pointing::Right;
        else if (v == "left") e.pointing = Pointing::Left;
        else if (v == "up") e.pointing = Pointing::Up;
        else if (v == "down") e.pointing = Pointing::Down;
        else {
            why = "unknown direction: " + word;
            return false;
        }
    } else if (word.rfind("kind=", 0) == 0) {
        if (!KindFromName(word.substr(5), e.pictureKind)) {
            why = "unknown kind: " + word;
            return false;
        }
        // Recorded so that DefaultKind is not applied later, and so that a repeated line may
        // differ only in whether it names a kind.
        e.kindGiven = true;
    } else if (word.rfind("words=", 0) == 0) {
        e.words = word.substr(6);
        if (e.words.empty()) {
            why = "empty words";
            return false;
        }
    } else if (word.rfind("at=", 0) == 0) {
        // Each at= word appends one more group of label boxes, so the groups keep the order of the
        // words on the line; the eighth number, the count, is optional and stays 0 when left out.
        std::vector<std::string> v = SplitAt(word.substr(3), ',');
        ManifestEntry::Boxes b;
        if ((v.size() != 7 && v.size() != 8) || !ParseInt(v[0], b.x) || !ParseInt(v[1], b.y) ||
            !ParseInt(v[2], b.w) || !ParseInt(v[3], b.h) || !ParseInt(v[4], b.dx) || !ParseInt(v[5], b.dy) ||
            !ParseInt(v[6], b.perRow) || (v.size() == 8 && !ParseInt(v[7], b.count)) || b.w < 1 || b.h < 1 ||
            b.perRow < 1) {
            why = "bad label boxes: " + word;
            return false;
        }
        e.at.push_back(b);
    } else if (word.rfind("area=", 0) == 0) {
        std::vector<std::string> v = SplitAt(word.substr(5), ',');
        if (v.size() != 4 || !ParseInt(v[0], e.areaX) || !ParseInt(v[1], e.areaY) || !ParseInt(v[2], e.areaW) ||
            !ParseInt(v[3], e.areaH) || e.areaW < 1 || e.areaH < 1) {
            why = "bad area: " + word;
            return false;
        }
    } else if (word.rfind("gap=", 0) == 0) {
        std::vector<std::string> v = SplitAt(word.substr(4), ',');
        if (v.size() != 4 || !ParseInt(v[0], e.gapX) || !ParseInt(v[1], e.gapY) || !ParseInt(v[2], e.gapW) ||
            !ParseInt(v[3], e.gapH) || e.gapW < 1 || e.gapH < 1) {
            why = "bad gap: " + word;
            return false;
        }
    } else if (word == "fade=right") {
        e.fadeRight = true;
    } else if (word == "align=left") {
        e.alignLeft = true;
    } else if (word == "outline=none") {
        e.outlined = false;
    } else if (word.rfind("step=", 0) == 0) {
        if (!ParseInt(word.substr(5), e.step) || e.step < 1) {
            why = "bad step: " + word;
            return false;
        }
    } else if (word.rfind("top=", 0) == 0) {
        if (!ParseInt(word.substr(4), e.glyphTop)) {
            why = "bad top: " + word;
            return false;
        }
    } else if (word.rfind("colour=", 0) == 0) {
        if (!ParseRgb(word.substr(7), e.colour)) {
            why = "bad colour (RRGGBB): " + word;
            return false;
        }
        e.colourGiven = true;
    } else if (word.rfind("ink=", 0) == 0) {
        if (!ParseRgb(word.substr(4), e.ink)) {
            why = "bad ink (RRGGBB): " + word;
            return false;
        }
    } else if (word.rfind("size=", 0) == 0) {
        if (!ParseInt(word.substr(5), e.wordSize) || e.wordSize < 8 || e.wordSize > 64) {
            why = "bad word size (8..64): " + word;
            return false;
        }
    } else if (word.rfind("alpha=", 0) == 0) {
        if (!ParseInt(word.substr(6), e.alpha) || e.alpha < 1 || e.alpha > 255) {
            why = "bad alpha (1..255): " + word;
            return false;
        }
    } else if (word.rfind("glyphs=", 0) == 0 || word.rfind("icons=", 0) == 0) {
        // One field serves both words and the first letter tells them apart; whichever of glyphs=
        // and icons= comes last decides iconTiles and the glyph list.
        e.iconTiles = word[0] == 'i';
        // glyphs=0|1|2 gives three glyphs, one per cell in order; nothing after '=' still yields
        // one empty glyph.
        e.glyphs = SplitAt(word.substr(word.find('=') + 1), '|');
    } else {
        why = "unknown option: " + word;
        return false;
    }
    return true;
}

}  // namespace

namespace {

// One row of kKindRules: a MatchesPattern pattern and the kind a matching path takes.
struct KindRule {
    const char* pattern;
    PictureKind kind;
};

// First match wins. Folders hold one kind of picture each where they can; names pick out the
// rest. A picture that matches nothing is a panel, or a glow when it is a ring.
constexpr KindRule kKindRules[] = {
    {"*Shadow*", PictureKind::Effect},
    {"img*/Spell/*", PictureKind::Effect},
    {"img*/Effect/*", PictureKind::Effect},
    {"img*/Title/11.png", PictureKind::Effect},
    {"img*/Title/00.png", PictureKind::Backdrop},
    {"img*/Title/02.png", PictureKind::Backdrop},
    {"img*/Title/03.png", PictureKind::Backdrop},
    {"img*/Title/04.png", PictureKind::Backdrop},
    {"img*/Dungeon/F*/P?.png", PictureKind::Effect},  // floor ambience and its particles
    {"img*/Dungeon/F*/G?.png", PictureKind::Tile},
    {"img*/Dungeon/WalkBase.png", PictureKind::Tile},
    {"*GridBase*", PictureKind::Overlay},
    {"img*/Dungeon/Chara.png", PictureKind::Portrait},
    {"img*/Dungeon/Pc??.png", PictureKind::Portrait},  // the party's walking sprites
    {"*Particle*", PictureKind::Effect},
    {"*Glow*", PictureKind::Effect},
    {"*Circle*", PictureKind::Effect},
    {"*Flash*", PictureKind::Effect},
    {"img*/Battle/GameOver03.png", PictureKind::Effect},
    {"img*/Chara/*", PictureKind::Portrait},
    {"img*/Enemy/*", PictureKind::Enemy},
    {"*/BG*", PictureKind::Backdrop},
    {"*Back.png", PictureKind::Backdrop},
    {"*BackGradation*", PictureKind::Backdrop},
    {"*Tile*", PictureKind::Tile},
    {"img*/Map/*", PictureKind::Tile},
    {"*EventSymbol*", PictureKind::Icon},
    {"*Icon*", PictureKind::Icon},
    {"*Symbol*", PictureKind::Icon},
    {"*Triangle*", PictureKind::Mark},
    {"*Arrow*", PictureKind::Mark},
    {"*Cursor*", PictureKind::Mark},
    {"img*/Menu/Status_RBExplain*", PictureKind::Overlay},
    {"img*/Menu/Status_Other4.png", PictureKind::Overlay},
    {"*ChoiceBar*", PictureKind::Panel},
    {"*MenuBar*", PictureKind::Panel},
    {"*RemoveEquipBar*", PictureKind::Panel},
    {"*Bar.png", PictureKind::Bar},
    {"*Bar?.png", PictureKind::Bar},
    {"*BaseLine*", PictureKind::Bar},
    {"*Gauge*", PictureKind::Bar},
    {"img*/Menu/Status_Other2.png", PictureKind::Bar},
};

// Indexed by the value of PictureKind, so its order must follow the enum's: KindFromName casts the
// position to the kind, and KindName reads the name at the kind's value.
constexpr const char* kKindNames[] = {"panel", "bar",      "overlay", "caption", "effect", "portrait",
                                      "enemy", "backdrop", "tile",    "icon",    "mark",   "frame"};

}  // namespace

bool MatchesPattern(const std::string& path, const std::string& pattern)
{
    // Greedy match with one back-tracking point, enough for '*' alone.
    size_t p = 0, s = 0, star = std::string::npos, mark = 0;
    // Each step either takes a '*', matches one character ('?' takes any one), or, after a
    // mismatch, lets the latest '*' swallow one more character and tries again from there.
    while (s < path.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = s;
        } else if (p < pattern.size() && (pattern[p] == path[s] || pattern[p] == '?')) {
            ++p, ++s;
        } else if (star != std::string::npos) {
            p = star + 1;
            s = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Stars left at the pattern's end match an empty tail, so "*Shadow*" also matches a path that
    // ends in "Shadow"; any other pattern text left over means the path ran out first.
    return p == pattern.size();
}

PictureKind DefaultKind(const std::string& path, Shape shape)
{
    // Order decides overlaps: "img1/Chara/Shadow.png" meets "*Shadow*" first and is an Effect, not
    // a Portrait, and "ChoiceBar.png" is a Panel because "*ChoiceBar*" precedes "*Bar.png".
    for (const KindRule& r : kKindRules) {
        if (MatchesPattern(path, r.pattern)) return r.kind;
    }
    // With no rule matched, the drawn shape decides: rings and discs are lights, triangles are
    // marks, everything else a panel.
    if (shape == Shape::Ring || shape == Shape::Disc) return PictureKind::Effect;
    if (shape == Shape::Triangle) return PictureKind::Mark;
    return PictureKind::Panel;
}

bool KindFromName(const std::string& name, PictureKind& kind)
{
    for (size_t i = 0; i < std::size(kKindNames); ++i) {
        if (name == kKindNames[i]) {
            kind = PictureKind(i);
            return true;
        }
    }
    return false;
}

const char* KindName(PictureKind kind)
{
    // No range check: kind must be one of the declared enumerators.
    return kKindNames[size_t(kind)];
}

bool IsSafeRelativePath(const std::string& path)
{
    // Backslashes are refused outright, so '/' is the only separator the loop below has to split
    // at.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // `<=` lets a trailing '/' produce one more, empty, part: "a/" and "a//b" are refused, as are
    // "." and ".." anywhere in the path.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string ShortName(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    // A dot at the very start is not an extension: ".png" stays whole, while "img1/Title/00.png"
    // gives "00".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Appends one entry per content line; a blank or '#' line adds none. On the first bad line it sets
// error to "file:line: reason" and returns false, keeping the entries already appended.
bool ParseManifestText(const std::string& text, const std::string& fileName, std::vector<ManifestEntry>& entries,
                       std::string& error)
{
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Kept before continuation lines are read, so a message for an entry spread over several
        // lines names the line it starts on.
        const int firstLine = lineNo;
        // Drops the carriage return of a CRLF file, so files saved either way read alike.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line ending in a backslash goes on in the next one, whose leading blanks are dropped:
        // long word lists stay readable. A blank before the backslash keeps two options apart.
        std::string next;
        while (!line.empty() && line.back() == '\\' && std::getline(in, next)) {
            ++lineNo;
            if (!next.empty() && next.back() == '\r') next.pop_back();
            line.pop_back();
            // find_first_not_of gives npos on an all-blank line, and min with the size then takes
            // an empty tail. A last line ending in a backslash with nothing after it keeps the
            // backslash, since getline fails before it is removed.
            line += next.substr(std::min(next.size(), next.find_first_not_of(" \t")));
        }
        std::vector<std::string> words = SplitWords(line);
        // A '#' only counts at the start of the first word; elsewhere it is an ordinary character.
        if (words.empty() || words[0][0] == '#') continue;

        ManifestEntry e;
        e.path = words[0];
        e.where = fileName + ":" + std::to_string(firstLine);
        std::string why;
        if (!IsSafeRelativePath(e.path)) {
            why = "path must be relative and stay inside the content folder";
        } else if (EndsWith(e.path, ".png")) {
            e.kind = ContentKind::Picture;
            if (words.size() < 3 || !ParseInt(words[1], e.width) || !ParseInt(words[2], e.height) || e.width < 1 ||
                e.height < 1 || e.width > 4096 || e.height > 4096) {
                why = "a picture needs a width and a height of 1..4096";
            }
            // ParseOption's result is not needed here: the loop stops as soon as it fills why.
            // Every check below also runs only while why is empty, so the message is the first
            // problem found.
            for (size_t i = 3; why.empty() && i < words.size(); ++i) ParseOption(words[i], e, why);
            // Each cell must be whole: a 96 x 32 picture with cells=3x1 has 32 x 32 cells, while
            // cells=5x1 is refused.
            if (why.empty() && (e.width % e.cellsX != 0 || e.height % e.cellsY != 0)) {
                why = "the size does not divide into the cells";
            }
            if (why.empty() && e.glyphs.size() > size_t(e.cellsX) * size_t(e.cellsY)) {
                why = "more glyphs than cells";
            }
            if (why.empty() && !e.at.empty() && e.words.empty()) why = "label boxes without words";
            // A step must fit its cell: in that 96-wide, three-cell sheet the step can be at most
            // 32.
            if (why.empty() && e.step > 0 && (e.glyphs.empty() || e.iconTiles || e.step > e.width / e.cellsX)) {
                why = "a step is for the glyphs of a digit sheet, at most a cell wide";
            }
            if (why.empty() && e.glyphTop >= 0 && (e.glyphs.empty() || e.iconTiles || e.glyphTop >= e.height / e.cellsY)) {
                why = "a top is for the glyphs of a digit sheet, inside a cell";
            }
            // A centred mark (corner -1) counts as if at 0, so only its size is held against the
            // picture. A placed one must end inside it: mark=12x8+3+4 needs a width of at least 15
            // and a height of at least 12.
            const int markRight = (e.markX < 0 ? 0 : e.markX) + e.markW;
            const int markBottom = (e.markY < 0 ? 0 : e.markY) + e.markH;
            if (why.empty() && (markRight > e.width || markBottom > e.height || (e.markW > 0 && e.cellsX * e.cellsY > 1))) {
                why = "a mark must fit one picture that is not a sheet";
            }
            // Area and gap are measured against one cell, so with 32-wide cells areaX 4 allows
            // areaW up to 28; left unset, both are all zero and pass.
            if (why.empty() && (e.areaX + e.areaW > e.width / e.cellsX || e.areaY + e.areaH > e.height / e.cellsY)) {
                why = "the area must fit the picture (each cell of a sheet)";
            }
            if (why.empty() && (e.gapX + e.gapW > e.width / e.cellsX || e.gapY + e.gapH > e.height / e.cellsY)) {
                why = "the gap must fit the picture (each cell of a sheet)";
            }
            // The kind is settled here, before the checks that depend on it, so a derived kind and
            // a named one are judged alike.
            if (!e.kindGiven) e.pictureKind = DefaultKind(e.path, e.shape);
            if (why.empty() && e.gapW > 0 && e.pictureKind != PictureKind::Panel && e.pictureKind != PictureKind::Frame) {
                why = "a gap is for a panel or a frame";
            }
            if (why.empty() && e.colourGiven && e.pictureKind != PictureKind::Bar && e.pictureKind != PictureKind::Panel &&
                e.pictureKind != PictureKind::Effect) {
                why = "a colour is for a bar, a panel or a light";
            }
            if (why.empty() && e.alpha != 255 && e.pictureKind != PictureKind::Effect) why = "an alpha is for a light";
            if (why.empty() && e.soft && (e.shape != Shape::Ring || e.pictureKind != PictureKind::Effect))
                why = "soft is for a ring of light";
            if (why.empty() && e.shape == Shape::Disc && e.pictureKind != PictureKind::Effect) why = "a disc is a light";
            if (why.empty() && e.wordSize > 0 && e.words.empty() && !e.iconTiles) why = "a size is for words";
            if (why.empty() && e.ink != 0xFFFFFF && e.words.empty()) why = "an ink is for words";
        } else if (EndsWith(e.path, ".wav") || EndsWith(e.path, ".ogg")) {
            // A sound line may carry its path alone; .wav is an effect and .ogg music.
            e.kind = EndsWith(e.path, ".wav") ? ContentKind::Effect : ContentKind::Music;
            if (words.size() != 1) why = "a sound takes no size or options";
        } else {
            why = "unknown file type (.png, .wav or .ogg)";
        }
        if (!why.empty()) {
            error = e.where + ": " + why;
            return false;
        }
        entries.push_back(std::move(e));
    }
    return true;
}

// entries gains every file's entries and is then replaced by the folded list, so anything it held
// on the call is folded in as well.
bool ReadManifest(const std::string& dir, std::vector<ManifestEntry>& entries, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code form does not throw: a missing or unreadable folder leaves the loop empty and
    // is reported from ec just after.
    for (const fs::directory_entry& d : fs::directory_iterator(dir, ec)) {
        if (d.is_regular_file() && d.path().extension() == ".txt") files.push_back(d.path());
    }
    if (ec) {
        error = "cannot read the manifest folder " + dir + ": " + ec.message();
        return false;
    }
    if (files.empty()) {
        error = "no .txt manifest in " + dir;
        return false;
    }
    // Sorting gives the name order, which fixes both which line counts as first for a repeated
    // path and the order of the result.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves `in` failed, so it is reported rather than read as
        // empty.
        if (!in) {
            error = "cannot read " + f.string();
            return false;
        }
        if (!ParseManifestText(text.str(), f.filename().string(), entries, error)) return false;
    }
    // Two subsystems may both load one file: the same line twice is one file, two different
    // descriptions of it are an error. One line may add words or a kind the other leaves out.
    std::map<std::string, size_t> first;
    std::vector<ManifestEntry> unique;
    // `first` maps each path to its slot in `unique`, which keeps the order of first appearance;
    // later lines for the same path are compared against that slot and then dropped.
    for (ManifestEntry& e : entries) {
        auto it = first.find(e.path);
        if (it == first.end()) {
            first.emplace(e.path, unique.size());
            unique.push_back(std::move(e));
            continue;
        }
        ManifestEntry& kept = unique[it->second];
        // Kind and words clash only when both lines give them and they differ; a line that leaves
        // one out agrees with any value.
        const bool kindsClash = kept.kindGiven && e.kindGiven && kept.pictureKind != e.pictureKind;
        const bool wordsClash = !kept.words.empty() && !e.words.empty() && kept.words != e.words;
        if (kept.width != e.width || kept.height != e.height || kept.shape != e.shape || kept.cellsX != e.cellsX ||
            kept.cellsY != e.cellsY || kept.glyphs != e.glyphs || kept.iconTiles != e.iconTiles || kindsClash ||
            wordsClash || kept.markW != e.markW || kept.markH != e.markH || kept.markX != e.markX ||
            kept.markY != e.markY || kept.pointing != e.pointing || kept.areaX != e.areaX || kept.areaY != e.areaY ||
            kept.areaW != e.areaW || kept.areaH != e.areaH || kept.gapX != e.gapX || kept.gapY != e.gapY ||
            kept.gapW != e.gapW || kept.gapH != e.gapH || kept.fadeRight != e.fadeRight ||
            kept.alignLeft != e.alignLeft || kept.outlined != e.outlined || kept.step != e.step ||
            kept.glyphTop != e.glyphTop || kept.colourGiven != e.colourGiven || kept.colour != e.colour ||
            kept.alpha != e.alpha || kept.soft != e.soft || kept.ink != e.ink ||
            (kept.wordSize > 0 && e.wordSize > 0 && kept.wordSize != e.wordSize)) {
            // The message points at the later line and names the first one, whose `where` the kept
            // entry keeps.
            error = e.where + ": " + e.path + " differs from its line at " + kept.where;
            return false;
        }
        // Fills what the first line left out from the later one; at= boxes are taken only when the
        // first line had none, and a word size of 0 counts as not given.
        if (e.kindGiven && !kept.kindGiven) {
            kept.pictureKind = e.pictureKind;
            kept.kindGiven = true;
        }
        if (kept.words.empty()) kept.words = e.words;
        if (kept.at.empty()) kept.at = e.at;
        if (kept.wordSize == 0) kept.wordSize = e.wordSize;
    }
    entries = std::move(unique);
    return true;
}
