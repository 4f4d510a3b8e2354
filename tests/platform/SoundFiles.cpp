/*
 * Writes sound files for the tests into a temporary folder that is made when a SoundFolder is
 * constructed and deleted with everything in it when the object is destroyed. WriteWav builds a
 * PCM WAV file byte by byte, and WriteOgg encodes float samples through libvorbis and packs them
 * into Ogg pages. Both end in WriteBytes, which writes the finished bytes to Path(name) and
 * returns that path. If the folder cannot be made, dir_ stays empty and the destructor removes
 * nothing.
 */
#include "SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

// Writes the lowest byte first, as RIFF requires. For example, v = 0x1234 with bytes = 2 gives 34
// 12, and a sample of -1 cast to uint32_t gives FF FF at 16 bits.
void PutLe(std::string& out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; i++) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

SoundFolder::SoundFolder()
{
    // The template is relative, so the folder is made in the current working directory, and
    // mkdtemp rewrites the X's in place.
    char name[] = "soundtest_XXXXXX";
    if (mkdtemp(name)) dir_ = name;
}

SoundFolder::~SoundFolder()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing if the removal fails.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

std::string SoundFolder::Path(const std::string& name) const { return dir_ + "/" + name; }

std::string SoundFolder::WriteBytes(const std::string& name, const std::string& bytes) const
{
    std::string path = Path(name);
    FILE* f = std::fopen(path.c_str(), "wb");
    // If the file cannot be opened, the path is still returned and nothing is written.
    if (!f) return path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

std::string SoundFolder::WriteWav(const std::string& name, int rate, int channels, int bits,
                                  const std::vector<int>& samples) const
{
    // Samples are taken as already interleaved by channel, and each one is cut to bits / 8
    // little-endian bytes.
    const int bytesPerSample = bits / 8;
    std::string data;
    for (int s : samples) PutLe(data, uint32_t(s), bytesPerSample);
    std::string file = "RIFF";
    // 36 counts "WAVE" (4), the fmt chunk header and body (8 + 16) and the data chunk header (8).
    // For example, 100 mono 16-bit samples give 200 data bytes and a RIFF size of 236.
    PutLe(file, uint32_t(36 + data.size()), 4);
    file += "WAVEfmt ";
    PutLe(file, 16, 4);
    PutLe(file, 1, 2);
    PutLe(file, uint32_t(channels), 2);
    PutLe(file, uint32_t(rate), 4);
    // Byte rate and block align follow from the format: 44100 Hz stereo at 16 bits gives 176400
    // bytes a second and 4 bytes a frame.
    PutLe(file, uint32_t(rate * channels * bytesPerSample), 4);
    PutLe(file, uint32_t(channels * bytesPerSample), 2);
    PutLe(file, uint32_t(bits), 2);
    file += "data";
    PutLe(file, uint32_t(data.size()), 4);
    file += data;
    return WriteBytes(name, file);
}

std::string SoundFolder::WriteOgg(const std::string& name, int rate, int channels,
                                  const std::vector<float>& samples) const
{
    vorbis_info info;
    vorbis_info_init(&info);
    // The stream is encoded as VBR at quality 0.4. If set-up fails, an empty string comes back and
    // no file is written.
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        return std::string();
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_page page;
    auto writePage = [&out](const ogg_page& p) {
        out.append(reinterpret_cast<const char*>(p.header), size_t(p.header_len));
        out.append(reinterpret_cast<const char*>(p.body), size_t(p.body_len));
    };
    ogg_packet header, headerComment, headerCode;
    // The three Vorbis header packets go in before any audio, and the flush puts them on their own
    // pages ahead of the first audio page.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    // Takes each block the analyser has ready, runs it through analysis and the bitrate manager,
    // and emits pages as they fill.
    auto drain = [&]() {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage(page);
            }
        }
    };
    // A trailing partial frame is dropped. Frames go in 1024 at a time, so 2500 frames go in as
    // 1024, 1024 and 452, split out into one buffer per channel.
    const long frames = long(samples.size()) / channels;
    const long chunk = 1024;
    for (long done = 0; done < frames; done += chunk) {
        const long count = std::min(chunk, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, int(count));
        for (long i = 0; i < count; i++)
            for (int c = 0; c < channels; c++) buffer[c][i] = samples[size_t((done + i) * channels + c)];
        vorbis_analysis_wrote(&dsp, int(count));
        drain();
    }
    // After the zero-length write, drain emits the last blocks, and the final flush writes the
    // partial page that pageout held back.
    vorbis_analysis_wrote(&dsp, 0);  // end of stream
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) writePage(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return WriteBytes(name, out);
}
