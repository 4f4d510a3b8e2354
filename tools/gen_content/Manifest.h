#pragma once
// The content manifest: tools/content/*.txt, one file a line (see the head of core.txt).
#include <string>
#include <vector>

enum class ContentKind { Picture, Effect, Music };

// How a picture's drawing fills its rectangle (or each of its cells).
enum class Shape { Ellipse, Rect, Ring, Triangle };

struct ManifestEntry {
    std::string path;   // UTF-8, relative, '/' separated
    std::string where;  // "file:line" for messages
    ContentKind kind = ContentKind::Picture;
    int width = 0;
    int height = 0;
    Shape shape = Shape::Ellipse;
    int cellsX = 1;
    int cellsY = 1;
    std::vector<std::string> glyphs;  // UTF-8 text of cell k
    bool iconTiles = false;           // glyphs sit on a tile instead of transparency
};

// Reads every .txt file of the folder, in name order. Returns false with a message on the first
// malformed line, unsafe path or duplicate.
bool ReadManifest(const std::string& dir, std::vector<ManifestEntry>& entries, std::string& error);

// Reads one manifest file's text (file name given for messages); appends to entries.
bool ParseManifestText(const std::string& text, const std::string& fileName, std::vector<ManifestEntry>& entries,
                       std::string& error);

// A relative path that stays inside the output folder: no leading '/', no '\\', no empty,
// "." or ".." component.
bool IsSafeRelativePath(const std::string& path);

// File name without folder and extension ("img1/Title/00.png" -> "00").
std::string ShortName(const std::string& path);
