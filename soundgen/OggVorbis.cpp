/*
 * Turns a buffer of mono samples into a complete Ogg Vorbis file held in a string. EncodeOggVorbis
 * drives an Encoder, which owns the libvorbis and libogg state: the headers go out first, then the
 * samples are submitted in chunks and drained after each one, and a zero-length write ends the
 * stream. Finished packets pass into the Ogg stream, whose pages are appended to the output in
 * order.
 */
#include "soundgen/OggVorbis.h"

#include "soundgen/Dsp.h"

#include <algorithm>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace SoundGen
{

namespace
{
constexpr int STREAM_SERIAL = 0x42425342; // fixed: reproducible files
constexpr int CHUNK = 1024;

void AppendPage(std::string& out, const ogg_page& page)
{
    // The page only points into memory owned by the Ogg stream, which later calls on that stream
    // may reuse, so both parts are copied at once.
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// The encoder's state, released in reverse order of set-up.
struct Encoder
{
    vorbis_info Info{};
    vorbis_comment Comment{};
    vorbis_dsp_state Dsp{};
    vorbis_block Block{};
    ogg_stream_state Stream{};

    Encoder(float quality, const std::string& title)
    {
        vorbis_info_init(&Info);
        if (vorbis_encode_init_vbr(&Info, 1, SAMPLE_RATE, quality) != 0)
        {
            // The destructor does not run when the constructor throws, so the info set up so far
            // is cleared here.
            vorbis_info_clear(&Info);
            throw std::runtime_error("the Vorbis encoder refuses quality " + std::to_string(quality));
        }
        vorbis_comment_init(&Comment);
        vorbis_comment_add_tag(&Comment, "TITLE", title.c_str());
        vorbis_analysis_init(&Dsp, &Info);
        vorbis_block_init(&Dsp, &Block);
        ogg_stream_init(&Stream, STREAM_SERIAL);
    }
    ~Encoder()
    {
        // Block refers to Dsp, and Dsp to Info, so Info has to outlive them both.
        ogg_stream_clear(&Stream);
        vorbis_block_clear(&Block);
        vorbis_dsp_clear(&Dsp);
        vorbis_comment_clear(&Comment);
        vorbis_info_clear(&Info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void WriteHeaders(std::string& out)
    {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&Dsp, &Comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&Stream, &identification);
        ogg_stream_packetin(&Stream, &comments);
        ogg_stream_packetin(&Stream, &codebooks);
        ogg_page page;
        // Unlike pageout, flush also emits part-filled pages, so the headers end on a page
        // boundary and the audio starts on a fresh page, as the format requires.
        while (ogg_stream_flush(&Stream, &page) != 0)
        {
            AppendPage(out, page);
        }
    }

    // Encodes what the analysis has buffered and appends the finished pages.
    void Drain(std::string& out)
    {
        while (vorbis_analysis_blockout(&Dsp, &Block) == 1)
        {
            vorbis_analysis(&Block, nullptr);
            vorbis_bitrate_addblock(&Block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&Dsp, &packet) != 0)
            {
                ogg_stream_packetin(&Stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&Stream, &page) != 0)
                {
                    AppendPage(out, page);
                }
            }
        }
    }
};
} // namespace

std::string EncodeOggVorbis(const std::vector<double>& samples, float quality, const std::string& title)
{
    std::string out;
    Encoder encoder(quality, title);
    encoder.WriteHeaders(out);
    // With 2500 samples the chunks are 1024, 1024 and 452.
    for (std::size_t offset = 0; offset < samples.size(); offset += CHUNK)
    {
        const std::size_t count = std::min<std::size_t>(CHUNK, samples.size() - offset);
        float** buffer = vorbis_analysis_buffer(&encoder.Dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i)
        {
            buffer[0][i] = static_cast<float>(std::clamp(samples[offset + i], -1.0, 1.0));
        }
        vorbis_analysis_wrote(&encoder.Dsp, static_cast<int>(count));
        encoder.Drain(out);
    }
    // Without this the analysis would keep the last samples buffered, waiting for more input, and
    // no packet would carry the end-of-stream flag.
    vorbis_analysis_wrote(&encoder.Dsp, 0); // end of stream
    encoder.Drain(out);
    ogg_page page;
    while (ogg_stream_flush(&encoder.Stream, &page) != 0)
    {
        AppendPage(out, page);
    }
    return out;
}

} // namespace SoundGen
