/*
 * Writes equally sized images as one animated GIF through giflib, and reads such a file back into
 * images. Writing sends the screen descriptor, an optional loop block and then the frames into a
 * ".part" file, which is renamed to the destination after giflib has closed it. The first failure
 * stops the frame loop and its reason travels up in a string. Reading loads the whole file at once
 * and paints the frames in turn onto one canvas, copying it out after each. Image rows run bottom
 * first and GIF rows top first, so both directions flip them.
 */
#include "engine/capture/gif_file.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

// GifErrorString answers null for a code it does not know, and a std::string must not be built
// from null.
std::string GifError(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "unknown GIF error " + std::to_string(code);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

/// The looping block every browser and viewer understands ("NETSCAPE2.0", sub-block 1, the count).
bool PutLoop(GifFileType* gif, int repeat) {
    static const char kApp[] = "NETSCAPE2.0";
    // The count is sent as 16 bits, low byte first: 300 (0x012C) becomes 0x2C, 0x01, and 70000 is
    // held to 65535.
    const int count = std::clamp(repeat, 0, 0xFFFF);
    const unsigned char loop[3] = {1, static_cast<unsigned char>(count & 0xFF),
                                   static_cast<unsigned char>((count >> 8) & 0xFF)};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kApp) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

/// One frame: its delay, a palette of up to 256 colours made for it, and its pixels top row first.
bool PutFrame(GifFileType* gif, const Image& frame, int delayCentiseconds, std::string* error) {
    const auto w = static_cast<unsigned>(frame.width);
    const auto h = static_cast<unsigned>(frame.height);
    // The quantiser wants the colours as three separate planes and answers one palette index per
    // pixel, so all four buffers hold w * h entries.
    std::vector<GifByteType> r(w * h), g(w * h), b(w * h), indices(w * h);
    for (unsigned y = 0; y < h; ++y) {
        // Flips the rows: in a frame 4 high, y = 0 reads stored row 3, the top one.
        const Color32* row = frame.pixels.data() + static_cast<std::size_t>(h - 1 - y) * w;
        for (unsigned x = 0; x < w; ++x) {
            r[y * w + x] = row[x].r;
            g[y * w + x] = row[x].g;
            b[y * w + x] = row[x].b;
        }
    }
    // giflib makes palettes only in sizes that are powers of two. The map keeps its 256 entries
    // even if the quantiser lowers `colours`.
    ColorMapObject* palette = GifMakeMapObject(256, nullptr);
    if (!palette) {
        SetError(error, "out of memory for a palette");
        return false;
    }
    int colours = 256;
    bool ok = GifQuantizeBuffer(w, h, &colours, r.data(), g.data(), b.data(), indices.data(),
                                palette->Colors) == GIF_OK;
    if (!ok) SetError(error, "the frame's colours could not be reduced to a palette");

    // A graphics control block applies to the image that follows it, so it must go out just before
    // the image descriptor.
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = std::max(0, delayCentiseconds);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, frame.width, frame.height, false, palette) == GIF_OK;
    for (unsigned y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + y * w, frame.width) == GIF_OK;
    // A quantiser failure has set its own text by now; giflib's last error is used only while the
    // reason is still empty.
    if (!ok && error && error->empty()) *error = GifError(gif->Error);
    GifFreeMapObject(palette);
    return ok;
}

}  // namespace

bool WriteGif(const std::filesystem::path& path, const GifAnimation& gif, std::string* error) {
    if (gif.frames.empty() || gif.frames.front().Empty()) {
        SetError(error, "no frames to write");
        return false;
    }
    const Image& first = gif.frames.front();
    // The file declares one screen size for all its frames. This is checked before anything is
    // opened, so a refused call makes no partial file.
    for (const Image& f : gif.frames) {
        if (f.width != first.width || f.height != first.height) {
            SetError(error, "the frames differ in size");
            return false;
        }
    }
    // The partial file shares the destination's folder, so the final step is a rename and not a
    // copy between file systems.
    std::filesystem::path partial = path;
    partial += ".part";
    int code = 0;
    GifFileType* file = EGifOpenFileName(partial.c_str(), false, &code);
    if (!file) {
        SetError(error, "cannot open " + partial.string() + " for writing: " + GifError(code));
        return false;
    }
    std::string reason;
    // The loop and control extensions belong to GIF89a. The version goes out with the screen
    // descriptor, so it must be chosen before that call.
    EGifSetGifVersion(file, true);
    bool ok = EGifPutScreenDesc(file, first.width, first.height, 8, 0, nullptr) == GIF_OK;
    // A negative repeat leaves the loop block out, which is how a GIF says to play once.
    if (ok && gif.repeat >= 0) ok = PutLoop(file, gif.repeat);
    if (!ok) reason = GifError(file->Error);
    for (std::size_t i = 0; ok && i < gif.frames.size(); ++i)
        ok = PutFrame(file, gif.frames[i], gif.delayCentiseconds, &reason);
    // Closing writes the trailer and flushes: a full disk shows here.
    if (EGifCloseFile(file, &code) != GIF_OK && ok) {
        // Reached only when all went well up to the close, so the reason of an earlier failure is
        // not overwritten.
        ok = false;
        reason = GifError(code);
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(partial, path, ec);
        // giflib makes the file for its owner alone; a capture is for passing on.
        if (!ec)
            std::filesystem::permissions(
                path,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                ec);
        if (ec) {
            ok = false;
            reason = "cannot move the file into place: " + ec.message();
        }
    }
    if (!ok) {
        std::filesystem::remove(partial, ec);
        SetError(error, "cannot write " + path.string() + ": " + reason);
    }
    return ok;
}

bool ReadGif(const std::filesystem::path& path, GifAnimation& out, std::string* error) {
    int code = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &code);
    if (!file) {
        SetError(error, "cannot open " + path.string() + ": " + GifError(code));
        return false;
    }
    if (DGifSlurp(file) != GIF_OK) {
        SetError(error, "cannot read " + path.string() + ": " + GifError(file->Error));
        DGifCloseFile(file, &code);
        return false;
    }
    // `out` is replaced only after the whole file has been read, so a failed read leaves the
    // caller's animation as it was.
    out = GifAnimation{};
    out.repeat = -1;
    Image canvas(file->SWidth, file->SHeight, {0, 0, 0, 255});
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& saved = file->SavedImages[i];
        // The loop count sits in the block after the application name, so blocks are looked at in
        // pairs and the loop ends one short.
        for (int e = 0; e + 1 < saved.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = saved.ExtensionBlocks[e];
            const ExtensionBlock& next = saved.ExtensionBlocks[e + 1];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount >= 3 && next.Bytes[0] == 1)
                out.repeat = next.Bytes[1] | (next.Bytes[2] << 8);
        }
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        // There is one delay for the whole animation: the last frame with a control block decides
        // it.
        if (DGifSavedExtensionToGCB(file, i, &control) == GIF_OK) out.delayCentiseconds = control.DelayTime;
        const GifImageDesc& desc = saved.ImageDesc;
        const ColorMapObject* palette = desc.ColorMap ? desc.ColorMap : file->SColorMap;
        // A frame with neither a palette of its own nor a global one is left out, so `frames` can
        // be shorter than ImageCount.
        if (!palette) continue;
        for (int y = 0; y < desc.Height; ++y) {
            for (int x = 0; x < desc.Width; ++x) {
                const int index = saved.RasterBits[y * desc.Width + x];
                // A skipped pixel keeps what is on the canvas: an earlier frame's colour, or the
                // black it began with.
                if (index == control.TransparentColor || index >= palette->ColorCount) continue;
                const GifColorType c = palette->Colors[index];
                canvas.SetPixel(desc.Left + x, file->SHeight - 1 - (desc.Top + y),
                                {c.Red, c.Green, c.Blue, 255});
            }
        }
        out.frames.push_back(canvas);
    }
    DGifCloseFile(file, &code);
    return true;
}

}  // namespace engine
