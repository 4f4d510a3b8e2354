// Small sound files written by the tests themselves, in a folder of their own under the working
// directory (the kit takes game paths relative to it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SoundFolder {
public:
    SoundFolder();
    ~SoundFolder();
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;
    // Relative path of a file in the folder.
    std::string Path(const std::string& name) const;
    // PCM WAV; samples interleaved by channel, in the file's own bit depth (8-bit unsigned, 16-bit signed).
    std::string WriteWav(const std::string& name, int rate, int channels, int bits, const std::vector<int>& samples) const;
    // Ogg Vorbis of float samples in -1..1, interleaved by channel; empty on an encoder failure.
    std::string WriteOgg(const std::string& name, int rate, int channels, const std::vector<float>& samples) const;
    std::string WriteBytes(const std::string& name, const std::string& bytes) const;

private:
    std::string dir_;
};
