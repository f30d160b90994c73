/*
 * Turns compressed bytes into pixels through the decoder of a format fixed at construction, then
 * hands them out in the layout a caller asks for. DetectImageFormat can supply the format for
 * CreateImageWrapper, and both are reached through the module object that FModuleManager loads.
 * SetCompressed decodes at once into a single BGRA image, and GetRaw and MoveRaw fail until that
 * has succeeded. MoveRaw also uses the image up, so SetCompressed has to run again before more
 * pixels can be read.
 */
#include "media/ImageWrapper.h"

#include "media/ImageDecode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using namespace ImageDecode;

// Decodes as soon as bytes arrive, so SetCompressed can tell whether they are an image at all.
class FImageWrapper final : public IImageWrapper
{
public:
    explicit FImageWrapper(EImageFormat InFormat) : Format(InFormat) {}

    bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) override
    {
        // The old image goes before the input is checked, so even a null or empty input leaves no
        // earlier pixels behind. The limit is copied in here because the decoders are handed only
        // the image; a later SetPixelLimit therefore counts from the next call.
        Image.Clear();
        Image.PixelLimit = PixelLimit;
        Image.bOverPixelLimit = false;
        if (!InCompressedData || InCompressedSize <= 0)
        {
            return false;
        }
        const FBytes Data(static_cast<const uint8*>(InCompressedData), size_t(InCompressedSize));
        switch (Format)
        {
        case EImageFormat::PNG:
            return DecodePng(Data, Image);
        case EImageFormat::JPEG:
            return DecodeJpeg(Data, Image);
        case EImageFormat::GrayscaleJPEG:
            if (!DecodeJpeg(Data, Image))
            {
                return false;
            }
            // The image stays BGRA with the luma in all three color bytes and alpha untouched, so
            // GetRaw needs no case for gray sources. Luma is worked out from the old bytes before
            // they are overwritten.
            for (size_t I = 0; I < Image.BGRA.size(); I += 4)
            {
                uint8* P = &Image.BGRA[I];
                P[0] = P[1] = P[2] = Luma(P[0], P[1], P[2]);
            }
            return true;
        case EImageFormat::BMP:
            return DecodeBmp(Data, Image);
        case EImageFormat::ICO:
            return DecodeIco(Data, Image);
        case EImageFormat::EXR:
            return DecodeExr(Data, Image);
        case EImageFormat::ICNS:
            return DecodeIcns(Data, Image);
        case EImageFormat::Invalid:
            break;
        }
        return false;
    }

    bool GetRaw(ERGBFormat InFormat, int32 InBitDepth, std::vector<uint8>& OutRawData) override
    {
        OutRawData.clear();
        if (Image.BGRA.empty() || InBitDepth != 8)
        {
            return false;
        }
        const std::vector<uint8>& Src = Image.BGRA;
        switch (InFormat)
        {
        case ERGBFormat::BGRA:
            OutRawData = Src;
            return true;
        case ERGBFormat::RGBA:
            OutRawData.resize(Src.size());
            for (size_t I = 0; I < Src.size(); I += 4)
            {
                // Swaps the first and third bytes: B, G, R, A of 10, 20, 30, 255 becomes 30, 20,
                // 10, 255.
                OutRawData[I] = Src[I + 2];
                OutRawData[I + 1] = Src[I + 1];
                OutRawData[I + 2] = Src[I];
                OutRawData[I + 3] = Src[I + 3];
            }
            return true;
        case ERGBFormat::Gray:
            OutRawData.resize(Src.size() / 4);
            for (size_t I = 0; I < OutRawData.size(); ++I)
            {
                OutRawData[I] = Luma(Src[I * 4], Src[I * 4 + 1], Src[I * 4 + 2]);
            }
            return true;
        case ERGBFormat::Invalid:
            break;
        }
        return false;
    }

    bool MoveRaw(ERGBFormat InFormat, int32 InBitDepth, std::vector<uint8>& OutRawData) override
    {
        if (InFormat == ERGBFormat::BGRA && InBitDepth == 8 && !Image.BGRA.empty())
        {
            OutRawData = std::move(Image.BGRA);
            // A moved-from vector has no promised content. Emptying it makes the next GetRaw or
            // MoveRaw return false.
            Image.BGRA = {};
            return true;
        }
        if (!GetRaw(InFormat, InBitDepth, OutRawData))
        {
            return false;
        }
        // Reached only after a successful conversion; a refused format or depth keeps the image
        // for another try.
        Image.BGRA = {};
        return true;
    }

    int32 GetWidth() const override { return Image.Width; }
    int32 GetHeight() const override { return Image.Height; }

    void SetPixelLimit(int64 InMaxPixels) override { PixelLimit = InMaxPixels; }
    bool IsOverPixelLimit() const override { return Image.bOverPixelLimit; }

private:
    EImageFormat Format;
    FImage Image;
    int64 PixelLimit = MaxPixels;
};

bool bImageWrapperModuleLoaded = false;

bool IsImageWrapperModuleName(FName ModuleName)
{
    return ModuleName == FName("ImageWrapper");
}
} // namespace

std::shared_ptr<IImageWrapper> IImageWrapperModule::CreateImageWrapper(EImageFormat InFormat)
{
    switch (InFormat)
    {
    case EImageFormat::PNG:
    case EImageFormat::JPEG:
    case EImageFormat::GrayscaleJPEG:
    case EImageFormat::BMP:
    case EImageFormat::ICO:
    case EImageFormat::EXR:
    case EImageFormat::ICNS:
        return std::make_shared<FImageWrapper>(InFormat);
    case EImageFormat::Invalid:
        break;
    }
    return nullptr;
}

EImageFormat IImageWrapperModule::DetectImageFormat(const void* Data, int64 Size) const
{
    if (!Data || Size <= 0)
    {
        return EImageFormat::Invalid;
    }
    const FBytes Bytes(static_cast<const uint8*>(Data), size_t(Size));
    // The size test comes first, so input shorter than a signature is a mismatch and is not read
    // past its end.
    const auto StartsWith = [&](std::initializer_list<uint8> Signature) {
        return Bytes.size() >= Signature.size() &&
               std::equal(Signature.begin(), Signature.end(), Bytes.begin());
    };

    if (HasPngSignature(Bytes))
    {
        return EImageFormat::PNG;
    }
    if (StartsWith({0xFF, 0xD8, 0xFF}))
    {
        return EImageFormat::JPEG;
    }
    if (StartsWith({'B', 'M'}))
    {
        return EImageFormat::BMP;
    }
    if (StartsWith({0x00, 0x00, 0x01, 0x00}))
    {
        return EImageFormat::ICO;
    }
    if (StartsWith({0x76, 0x2F, 0x31, 0x01}))
    {
        return EImageFormat::EXR;
    }
    if (StartsWith({'i', 'c', 'n', 's'}))
    {
        return EImageFormat::ICNS;
    }
    return EImageFormat::Invalid;
}

IImageWrapperModule& FModuleManager::LoadImageWrapperModule(FName ModuleName)
{
    if (!IsImageWrapperModuleName(ModuleName))
    {
        std::fprintf(stderr, "Fatal: there is no module named '%s'\n",
                     ModuleName.ToString().ToUtf8().c_str());
        std::abort();
    }
    // Built on the first valid request and shared by later ones, so the returned reference stays
    // good until the program exits.
    static IImageWrapperModule Module;
    bImageWrapperModuleLoaded = true;
    return Module;
}

// Answers false for an unknown name, where loading it would abort, so it can be asked first.
bool FModuleManager::IsModuleLoaded(FName ModuleName)
{
    return bImageWrapperModuleLoaded && IsImageWrapperModuleName(ModuleName);
}
