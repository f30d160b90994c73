/*
 * Fuzz target that tries the input as each of seven image formats and aborts when a wrapper
 * accepts the data but then gives no pixels or a wrong amount of them.
 */
#include "media/ImageWrapper.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Hands the bytes to every format's wrapper; an accepted image must give exactly its pixels back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static IImageWrapperModule& Module =
        FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
    static constexpr EImageFormat Formats[] = {
        EImageFormat::PNG, EImageFormat::JPEG, EImageFormat::GrayscaleJPEG, EImageFormat::BMP,
        EImageFormat::ICO, EImageFormat::EXR,  EImageFormat::ICNS};
    // The answer is dropped: detection only has to survive the bytes.
    Module.DetectImageFormat(Data, int64(Size));
    for (EImageFormat Format : Formats)
    {
        std::shared_ptr<IImageWrapper> Wrapper = Module.CreateImageWrapper(Format);
        if (!Wrapper->SetCompressed(Data, int64(Size)))
        {
            continue;
        }
        const size_t Pixels = size_t(Wrapper->GetWidth()) * size_t(Wrapper->GetHeight());
        std::vector<uint8> Raw;
        // BGRA takes four bytes a pixel and gray one, so a 3 by 2 image must give 24 bytes, then
        // 6.
        if (Pixels == 0 || !Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw) || Raw.size() != Pixels * 4 ||
            !Wrapper->GetRaw(ERGBFormat::Gray, 8, Raw) || Raw.size() != Pixels)
        {
            std::abort();
        }
    }
    return 0;
}
