#pragma once
// Placeholder sounds: effects as short two-note tones (WAV), music as a quiet looping chord
// (Ogg Vorbis). Both derive their pitches from the file's path, so each file sounds different.
#include <cstdint>
#include <string>
#include <vector>

std::vector<uint8_t> MakeEffectWav(const std::string& path);
// Empty when the encoder fails.
std::vector<uint8_t> MakeMusicOgg(const std::string& path);
