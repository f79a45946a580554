/*
 * Encodes mono float samples into Ogg Vorbis or MP3 files. writeOgg feeds the Vorbis encoder in
 * chunks and passes its packets through an Ogg stream, writing pages as they fill, while writeMp3
 * encodes the whole sound in memory and writes it at once. Both return false with a message in
 * error and release their encoder state before returning.
 */
#include "Encode.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cstdlib>
#include <fstream>

namespace soundsynth {

namespace {

// A page's header and body are separate buffers owned by the Ogg stream, valid only until its next
// call, so they are written out at once.
void writePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool writeOgg(const std::string& path, const std::vector<float>& samples, int rate, std::string& error) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        error = path + ": cannot write";
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // One channel, with 0.3 as the VBR quality on the library's scale of -0.1 to 1. The info
    // struct needs clearing even when this call refuses.
    if (vorbis_encode_init_vbr(&info, 1, rate, 0.3f) != 0) {
        vorbis_info_clear(&info);
        error = "the vorbis encoder refused the format";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial keeps the files identical from build to build.
    ogg_stream_init(&stream, 0x5eed);

    // A Vorbis stream opens with three header packets in this order. The flush that follows forces
    // them onto pages of their own, because audio must begin on a fresh page.
    ogg_packet head, headComment, headCode;
    vorbis_analysis_headerout(&dsp, &comment, &head, &headComment, &headCode);
    ogg_stream_packetin(&stream, &head);
    ogg_stream_packetin(&stream, &headComment);
    ogg_stream_packetin(&stream, &headCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) writePage(out, page);

    constexpr size_t kChunk = 4096;
    bool done = false;
    // Since at never passes samples.size(), the subtraction cannot wrap. 10000 samples go in as
    // 4096, 4096, 1808 and then 0; an empty vector goes straight to the zero pass.
    for (size_t at = 0; !done;) {
        const size_t n = std::min(kChunk, samples.size() - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + at, samples.begin() + at + n, buffer[0]);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // zero marks the end
        at += n;
        // One chunk may complete several blocks or none, so the encoder is drained before more
        // samples go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here: the block goes to the bitrate manager, which hands out the
            // finished packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage(out, page);
                    if (ogg_page_eos(&page)) done = true;
                }
            }
        }
        if (n == 0) done = true;
    }
    while (ogg_stream_flush(&stream, &page)) writePage(out, page);

    // The block and dsp state refer to info, so info is cleared last. Packets and pages only point
    // into this state and need no clearing.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) error = path + ": write failed";
    return static_cast<bool>(out);
}

bool writeMp3(const std::string& path, const std::vector<float>& samples, int rate, std::string& error) {
    lame_t lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, rate);
    // Equal input and output rates keep LAME from choosing a lower rate and resampling.
    lame_set_out_samplerate(lame, rate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, 5);
    // The settings take effect only here, so this must follow the setters and precede encoding.
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        error = "the mp3 encoder refused the format";
        return false;
    }
    // LAME's worst case for the samples, and room for the flush.
    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * 7200);
    const int n = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                                bytes.data(), static_cast<int>(bytes.size()));
    // A negative n is an error code, not a byte count, so the flush is skipped rather than given a
    // pointer before the buffer.
    const int tail = n < 0 ? -1 : lame_encode_flush(lame, bytes.data() + n, static_cast<int>(bytes.size()) - n);
    lame_close(lame);
    if (n < 0 || tail < 0) {
        error = path + ": mp3 encoding failed";
        return false;
    }
    // The file is opened only after encoding has succeeded, so an encoder failure does not
    // truncate an existing file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), n + tail);
    if (!out) error = path + ": cannot write";
    return static_cast<bool>(out);
}

}  // namespace soundsynth
