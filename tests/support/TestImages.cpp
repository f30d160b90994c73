/*
 * Encodes raw pixels to PNG or JPEG in memory, makes single-colour pixel arrays, and writes bytes
 * to disk. Pixels are rows without padding, so an encoder needs Width * Height * channels bytes.
 */
#include "TestImages.h"

#include <cstdlib>
#include <png.h>

namespace TestImages
{
std::vector<unsigned char> EncodePng(int Width, int Height, const std::vector<unsigned char>& Rgba)
{
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    Image.width = png_uint_32(Width);
    Image.height = png_uint_32(Height);
    Image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t Size = 0;
    // Without a buffer this call only sets Size to the bytes needed; the second call encodes and
    // sets the size used.
    png_image_write_to_memory(&Image, nullptr, &Size, 0, Rgba.data(), 0, nullptr);
    std::vector<unsigned char> Out(Size);
    png_image_write_to_memory(&Image, Out.data(), &Size, 0, Rgba.data(), 0, nullptr);
    Out.resize(Size);
    return Out;
}

std::vector<unsigned char> EncodeJpeg(int Width, int Height, int Components, J_COLOR_SPACE InSpace,
                                      const std::vector<unsigned char>& Pixels,
                                      std::optional<J_COLOR_SPACE> FileSpace, bool bProgressive, int Quality)
{
    jpeg_compress_struct Info{};
    jpeg_error_mgr Error{};
    // Set before jpeg_create_compress, which may already report errors. The standard handler exits
    // the program on a fatal one.
    Info.err = jpeg_std_error(&Error);
    jpeg_create_compress(&Info);
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    jpeg_mem_dest(&Info, &Buffer, &Size);
    Info.image_width = JDIMENSION(Width);
    Info.image_height = JDIMENSION(Height);
    Info.input_components = Components;
    Info.in_color_space = InSpace;
    // Reads in_color_space to choose the file's colour space, so FileSpace can only overrule it
    // afterwards.
    jpeg_set_defaults(&Info);
    if (FileSpace)
    {
        jpeg_set_colorspace(&Info, *FileSpace);
    }
    jpeg_set_quality(&Info, Quality, TRUE);
    for (int I = 0; I < Info.num_components; ++I)
    {
        // Full resolution for every component. Both colour space calls above reset these factors,
        // so this must follow them.
        Info.comp_info[I].h_samp_factor = Info.comp_info[I].v_samp_factor = 1;
    }
    if (bProgressive)
    {
        jpeg_simple_progression(&Info);
    }
    jpeg_start_compress(&Info, TRUE);
    while (Info.next_scanline < Info.image_height)
    {
        // With Width 4 and 3 components, scanline 2 starts at byte 24.
        JSAMPROW Row =
            const_cast<JSAMPROW>(&Pixels[size_t(Info.next_scanline) * size_t(Width) * size_t(Components)]);
        jpeg_write_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_compress(&Info);
    std::vector<unsigned char> Out(Buffer, Buffer + Size);
    // jpeg_mem_dest allocated the buffer and leaves freeing it to the caller.
    std::free(Buffer);
    jpeg_destroy_compress(&Info);
    return Out;
}

bool WriteFile(const std::string& Path, const std::vector<unsigned char>& Bytes)
{
    FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File)
    {
        return false;
    }
    const bool bOk = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    // fclose comes first so that the file is closed even after a short write.
    return std::fclose(File) == 0 && bOk;
}

std::vector<unsigned char> Solid(int Width, int Height, std::vector<unsigned char> Pixel)
{
    std::vector<unsigned char> Out;
    for (int I = 0; I < Width * Height; ++I)
    {
        Out.insert(Out.end(), Pixel.begin(), Pixel.end());
    }
    return Out;
}
} // namespace TestImages
