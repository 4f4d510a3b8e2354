// A block's content manifest made real in a game folder of the test's own.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Kit.h"
#include "KitTest.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

// The block's manifest made real in a game folder of the test's own: every listed picture a
// small square, every listed sound a few silent samples. A load that fails there asks for a
// file the manifest does not list.
class BlockContent {
public:
    explicit BlockContent(const char* manifest, const char* more = nullptr)
    {
        Write(manifest);
        if (more) Write(more);
    }
    int listed = 0;

private:
    void Write(const char* manifest)
    {
        std::ifstream in(content_test::SourceDir() / "tools" / "content" / manifest);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string path;
            if (!(words >> path) || path[0] == '#') continue;
            listed++;
            if (path.size() > 4 && path.substr(path.size() - 4) == ".wav") {
                WriteSilence(path);
            } else {
                WritePicture(path);
            }
        }
    }
    // The manifest's paths are UTF-8, as the files on disk are named; the picture is saved under
    // a plain name first so the kanji of a path never go through the kit.
    void WritePicture(const std::string& path) const
    {
        const std::filesystem::path target = std::filesystem::path(dir.path()) / path;
        std::filesystem::create_directories(target.parent_path());
        const std::filesystem::path plain = std::filesystem::path(dir.path()) / "block_picture_tmp.png";
        const int picture = KitTest_MakePicture(16, 16, 0xFFC0C0FFu);
        KitTest_SavePng(picture, plain.string().c_str());
        DeleteGraph(picture, 0);
        std::filesystem::rename(plain, target);
    }
    void WriteSilence(const std::string& path) const
    {
        const size_t slash = path.rfind('/');
        dir.MakeDirs(path.substr(0, slash));
        // 16-bit mono PCM, 8 samples of silence.
        static const unsigned char kWav[] = {
            'R', 'I', 'F', 'F', 52, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
            0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 16, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        };
        std::ofstream(dir.path() + "/" + path, std::ios::binary).write(reinterpret_cast<const char*>(kWav), sizeof kWav);
    }
    coretest::ScopedGameDir dir;
};

