#include "Manifest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

bool EndsWith(const std::string& s, const char* suffix)
{
    std::string t(suffix);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

std::vector<std::string> SplitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

std::vector<std::string> SplitBars(const std::string& s)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = s.find('|', start);
        parts.push_back(s.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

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

bool ParseOption(const std::string& word, ManifestEntry& e, std::string& why)
{
    if (word == "opaque") {
        e.shape = Shape::Rect;
    } else if (word == "ring") {
        e.shape = Shape::Ring;
    } else if (word == "triangle") {
        e.shape = Shape::Triangle;
    } else if (word.rfind("cells=", 0) == 0) {
        std::string v = word.substr(6);
        size_t x = v.find('x');
        if (x == std::string::npos || !ParseInt(v.substr(0, x), e.cellsX) || !ParseInt(v.substr(x + 1), e.cellsY) ||
            e.cellsX < 1 || e.cellsY < 1) {
            why = "bad cells: " + word;
            return false;
        }
    } else if (word.rfind("glyphs=", 0) == 0 || word.rfind("icons=", 0) == 0) {
        e.iconTiles = word[0] == 'i';
        e.glyphs = SplitBars(word.substr(word.find('=') + 1));
    } else {
        why = "unknown option: " + word;
        return false;
    }
    return true;
}

}  // namespace

bool IsSafeRelativePath(const std::string& path)
{
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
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
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool ParseManifestText(const std::string& text, const std::string& fileName, std::vector<ManifestEntry>& entries,
                       std::string& error)
{
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0][0] == '#') continue;

        ManifestEntry e;
        e.path = words[0];
        e.where = fileName + ":" + std::to_string(lineNo);
        std::string why;
        if (!IsSafeRelativePath(e.path)) {
            why = "path must be relative and stay inside the content folder";
        } else if (EndsWith(e.path, ".png")) {
            e.kind = ContentKind::Picture;
            if (words.size() < 3 || !ParseInt(words[1], e.width) || !ParseInt(words[2], e.height) || e.width < 1 ||
                e.height < 1 || e.width > 4096 || e.height > 4096) {
                why = "a picture needs a width and a height of 1..4096";
            }
            for (size_t i = 3; why.empty() && i < words.size(); ++i) ParseOption(words[i], e, why);
            if (why.empty() && (e.width % e.cellsX != 0 || e.height % e.cellsY != 0)) {
                why = "the size does not divide into the cells";
            }
            if (why.empty() && e.glyphs.size() > size_t(e.cellsX) * size_t(e.cellsY)) {
                why = "more glyphs than cells";
            }
        } else if (EndsWith(e.path, ".wav") || EndsWith(e.path, ".ogg")) {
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

bool ReadManifest(const std::string& dir, std::vector<ManifestEntry>& entries, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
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
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            error = "cannot read " + f.string();
            return false;
        }
        if (!ParseManifestText(text.str(), f.filename().string(), entries, error)) return false;
    }
    // Two subsystems may both load one file: the same line twice is one file, two different
    // descriptions of it are an error.
    std::map<std::string, const ManifestEntry*> seen;
    std::vector<ManifestEntry> unique;
    for (const ManifestEntry& e : entries) {
        auto [it, added] = seen.emplace(e.path, &e);
        if (added) continue;
        const ManifestEntry& first = *it->second;
        if (first.width != e.width || first.height != e.height || first.shape != e.shape ||
            first.cellsX != e.cellsX || first.cellsY != e.cellsY || first.glyphs != e.glyphs ||
            first.iconTiles != e.iconTiles) {
            error = e.where + ": " + e.path + " differs from its line at " + first.where;
            return false;
        }
    }
    std::set<std::string> kept;
    for (ManifestEntry& e : entries) {
        if (kept.insert(e.path).second) unique.push_back(std::move(e));
    }
    entries = std::move(unique);
    return true;
}
