// Test seams of text and sound (not kit operations). The mixer can be run by hand so that tests
// hear exactly the frames they ask for, headless and without a clock.
#pragma once
#include <cstdint>
#include <vector>

// Height of one line box of a font handle (outline included), -1 for a handle that is no font.
int KitTest_FontLineHeight(int font);
// Glyphs rasterised so far, over all fonts: a glyph already drawn in a font comes from its cache.
int KitTest_GlyphsRasterised();

// Output rate of the mixer in frames per second; every mixed frame is stereo.
int KitTest_AudioRate();
// While held, the audio device hears silence and plays do not advance on their own; only
// KitTest_MixAudio moves them on.
void KitTest_HoldAudio(bool held);
// Mixes the next frames of every sounding play into out (frames x 2 samples, left then right).
void KitTest_MixAudio(int16_t* out, int frames);
// Source-frame position of each sounding play of a sound handle, oldest play first: the frame
// the next mixed output frame starts from. Empty for a silent or invalid handle.
std::vector<int64_t> KitTest_SoundPositions(int handle);
