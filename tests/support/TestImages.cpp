#include "TestImages.h"

#include <cstdio>
#include <jpeglib.h>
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
    png_image_write_to_memory(&Image, nullptr, &Size, 0, Rgba.data(), 0, nullptr);
    std::vector<unsigned char> Out(Size);
    png_image_write_to_memory(&Image, Out.data(), &Size, 0, Rgba.data(), 0, nullptr);
    Out.resize(Size);
    return Out;
}

std::vector<unsigned char> EncodeJpeg(int Width, int Height, const std::vector<unsigned char>& Rgb,
                                      int Quality)
{
    jpeg_compress_struct Info{};
    jpeg_error_mgr Err{};
    Info.err = jpeg_std_error(&Err);
    jpeg_create_compress(&Info);
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    jpeg_mem_dest(&Info, &Buffer, &Size);
    Info.image_width = JDIMENSION(Width);
    Info.image_height = JDIMENSION(Height);
    Info.input_components = 3;
    Info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, Quality, TRUE);
    jpeg_start_compress(&Info, TRUE);
    while (Info.next_scanline < Info.image_height)
    {
        JSAMPROW Row =
            const_cast<unsigned char*>(Rgb.data()) + size_t(Info.next_scanline) * size_t(Width) * 3;
        jpeg_write_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_compress(&Info);
    std::vector<unsigned char> Out(Buffer, Buffer + Size);
    jpeg_destroy_compress(&Info);
    free(Buffer);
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
