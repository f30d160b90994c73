#include "media/ImageDecode.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

namespace ImageDecode
{
namespace
{
// A progressive file of thousands of tiny scans would keep the decoder busy for minutes.
constexpr int MaxScans = 500;

struct FJpegDecoder
{
    jpeg_decompress_struct Info;
    jpeg_error_mgr Error;
    jpeg_progress_mgr Progress;
    std::jmp_buf Jump;
};

FJpegDecoder& DecoderOf(j_common_ptr Info)
{
    return *static_cast<FJpegDecoder*>(Info->client_data);
}

[[noreturn]] void OnJpegError(j_common_ptr Info)
{
    std::longjmp(DecoderOf(Info).Jump, 1);
}

void OnJpegMessage(j_common_ptr Info, int Level)
{
    // libjpeg pads scan data that runs out (at the end of the file, or at a marker such as the end
    // marker right after the scan header) with gray and only warns about it; that is no image.
    if (Level < 0 && (Info->err->msg_code == JWRN_JPEG_EOF || Info->err->msg_code == JWRN_HIT_MARKER))
    {
        OnJpegError(Info);
    }
}

void OnJpegOutput(j_common_ptr /*Info*/) {}

void OnJpegProgress(j_common_ptr Info)
{
    if (reinterpret_cast<j_decompress_ptr>(Info)->input_scan_number > MaxScans)
    {
        OnJpegError(Info);
    }
}

// Finds the end marker after the first scan, so that a cut-off file is refused before libjpeg
// allocates anything for its size. Stray bytes between segments are skipped as libjpeg skips them.
bool HasEndAfterFirstScan(FBytes Data)
{
    if (Data.size() < 4 || Data[0] != 0xFF || Data[1] != 0xD8)
    {
        return false;
    }
    size_t Pos = 2;
    for (;;)
    {
        while (Pos < Data.size() && Data[Pos] != 0xFF)
        {
            ++Pos;
        }
        while (Pos < Data.size() && Data[Pos] == 0xFF)
        {
            ++Pos;
        }
        if (Pos >= Data.size())
        {
            return false;
        }
        const uint8 Marker = Data[Pos++];
        if (Marker == 0xDA)
        {
            break;
        }
        if (Marker == 0xD9)
        {
            return false;
        }
        const bool bStandalone = Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7);
        if (!bStandalone && Marker != 0x00)
        {
            if (Data.size() - Pos < 2)
            {
                return false;
            }
            Pos += size_t(Data[Pos]) << 8 | Data[Pos + 1];
        }
    }
    for (size_t I = Data.size() - 1; I > Pos; --I)
    {
        if (Data[I] == 0xD9 && Data[I - 1] == 0xFF)
        {
            return true;
        }
    }
    return false;
}

// libjpeg reports errors by longjmp, so the two functions that call into it hold no C++ objects.
bool ReadJpegHeader(FJpegDecoder& D, FBytes Data)
{
    if (setjmp(D.Jump))
    {
        return false;
    }
    jpeg_create_decompress(&D.Info);
    D.Progress.progress_monitor = OnJpegProgress;
    D.Info.progress = &D.Progress;
    jpeg_mem_src(&D.Info, Data.data(), static_cast<unsigned long>(Data.size()));
    jpeg_read_header(&D.Info, TRUE);
    switch (D.Info.jpeg_color_space)
    {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr:
        D.Info.out_color_space = JCS_EXT_BGRA;
        return true;
    case JCS_CMYK:
    case JCS_YCCK:
        D.Info.out_color_space = JCS_CMYK;
        return true;
    default:
        return false;
    }
}

// Decodes the first row into FirstRow (Width * 4 bytes) before the image is allocated, so scan data that
// is missing from the start costs no more than its header.
bool StartJpegPixels(FJpegDecoder& D, uint8* FirstRow)
{
    if (setjmp(D.Jump))
    {
        return false;
    }
    jpeg_start_decompress(&D.Info);
    if (D.Info.output_width != D.Info.image_width || D.Info.output_height != D.Info.image_height ||
        D.Info.output_components != 4)
    {
        return false;
    }
    JSAMPROW Row = FirstRow;
    return jpeg_read_scanlines(&D.Info, &Row, 1) == 1;
}

// The rows after the first.
bool ReadJpegPixels(FJpegDecoder& D, uint8* Pixels)
{
    if (setjmp(D.Jump))
    {
        return false;
    }
    const size_t Stride = size_t(D.Info.output_width) * 4;
    while (D.Info.output_scanline < D.Info.output_height)
    {
        JSAMPROW Row = Pixels + D.Info.output_scanline * Stride;
        if (jpeg_read_scanlines(&D.Info, &Row, 1) != 1)
        {
            return false;
        }
    }
    jpeg_finish_decompress(&D.Info);
    return true;
}

void CmykToBgra(std::vector<uint8>& Pixels, bool bAdobeInverted)
{
    for (size_t I = 0; I < Pixels.size(); I += 4)
    {
        // Adobe files store 255 - ink; bring the others to that form too.
        const uint8 Flip = bAdobeInverted ? 0 : 255;
        const uint32 C = Pixels[I] ^ Flip;
        const uint32 M = Pixels[I + 1] ^ Flip;
        const uint32 Y = Pixels[I + 2] ^ Flip;
        const uint32 K = Pixels[I + 3] ^ Flip;
        Pixels[I] = uint8((Y * K + 127) / 255);
        Pixels[I + 1] = uint8((M * K + 127) / 255);
        Pixels[I + 2] = uint8((C * K + 127) / 255);
        Pixels[I + 3] = 255;
    }
}
} // namespace

bool DecodeJpeg(FBytes Data, FImage& Out)
{
    Out.Clear();
    if (!HasEndAfterFirstScan(Data))
    {
        return false;
    }
    FJpegDecoder D{};
    D.Info.err = jpeg_std_error(&D.Error);
    D.Error.error_exit = OnJpegError;
    D.Error.emit_message = OnJpegMessage;
    D.Error.output_message = OnJpegOutput;
    D.Info.client_data = &D;
    std::vector<uint8> FirstRow;
    bool bOk = ReadJpegHeader(D, Data) && IsAcceptableSize(D.Info.image_width, D.Info.image_height) &&
               FitsPixelLimit(Out, D.Info.image_width, D.Info.image_height);
    if (bOk)
    {
        FirstRow.resize(size_t(D.Info.image_width) * 4);
        bOk = StartJpegPixels(D, FirstRow.data()) &&
              AllocateImage(Out, D.Info.image_width, D.Info.image_height);
    }
    if (bOk)
    {
        std::copy(FirstRow.begin(), FirstRow.end(), Out.BGRA.begin());
        bOk = ReadJpegPixels(D, Out.BGRA.data());
    }
    if (bOk && D.Info.out_color_space == JCS_CMYK)
    {
        CmykToBgra(Out.BGRA, D.Info.saw_Adobe_marker);
    }
    // Safe after a failed create too: it frees only what was made.
    jpeg_destroy_decompress(&D.Info);
    if (!bOk)
    {
        Out.Clear();
    }
    return bOk;
}
} // namespace ImageDecode
