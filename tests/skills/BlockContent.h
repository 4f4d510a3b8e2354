// A block's content manifest made real in a game folder of the test's own.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "tests/core/CoreTestSupport.h"
#include "tests/tools/ContentTestHelpers.h"

// The block's manifest made real in a game folder of the test's own: every listed picture a
// small square, every listed sound a few silent samples. A load that fails there asks for a
// file the manifest does not list.
class BlockContent {
public:
    explicit BlockContent(const char* manifest)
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
                dir.WritePicture(path.c_str(), 16, 16, 0xFFC0C0FFu);
            }
        }
    }
    int listed = 0;

private:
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

