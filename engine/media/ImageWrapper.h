#pragma once

#include "core/Name.h"
#include "core/Types.h"

#include <memory>
#include <type_traits>
#include <vector>

enum class EImageFormat : int8
{
    Invalid = -1,
    PNG = 0,
    JPEG,
    GrayscaleJPEG,
    BMP,
    ICO,
    EXR,
    ICNS,
};

enum class ERGBFormat : int8
{
    Invalid = -1,
    RGBA = 0,
    BGRA = 1,
    Gray = 2,
};

// Decodes one compressed image of a fixed format. Nothing here throws; bad data answers false.
class IImageWrapper
{
public:
    virtual ~IImageWrapper() = default;

    // Decodes the bytes at once; false (and nothing kept) when they are not a decodable image of the
    // wrapper's format, or when the image is larger than 16384 on a side or 2^26 pixels in all.
    virtual bool SetCompressed(const void* InCompressedData, int64 InCompressedSize) = 0;
    // Width*Height*4 bytes for RGBA or BGRA, Width*Height for Gray (luma); only 8 bits per channel.
    // False, with the output emptied, for any other depth or when no image was accepted.
    virtual bool GetRaw(ERGBFormat InFormat, int32 InBitDepth, std::vector<uint8>& OutRawData) = 0;
    // Like GetRaw, but BGRA at 8 bits hands the decoded pixels over instead of copying them; the
    // wrapper then holds no pixels (its width and height stay). Other layouts are converted, and the
    // decoded pixels released.
    virtual bool MoveRaw(ERGBFormat InFormat, int32 InBitDepth, std::vector<uint8>& OutRawData) = 0;
    // 0 until an image was accepted.
    virtual int32 GetWidth() const = 0;
    virtual int32 GetHeight() const = 0;

    // SetCompressed refuses, before decoding its pixels, an image of more pixels than this (a caller's
    // budget; the limit above always holds), and IsOverPixelLimit then answers true.
    virtual void SetPixelLimit(int64 InMaxPixels) = 0;
    virtual bool IsOverPixelLimit() const = 0;
};

class IImageWrapperModule
{
public:
    // A new wrapper for the format; null for Invalid. GrayscaleJPEG keeps only the luma of a JPEG.
    std::shared_ptr<IImageWrapper> CreateImageWrapper(EImageFormat InFormat);
    // Looks at the leading signature only; Invalid when none matches. A JPEG is always JPEG here.
    EImageFormat DetectImageFormat(const void* Data, int64 Size) const;
};

// Engine modules by name. Only "ImageWrapper" exists; it is built into the engine, so loading it
// only marks it loaded.
class FModuleManager
{
public:
    // Asking for a module that does not exist is a programming error: it is logged as fatal and the
    // program aborts, as a failed check would.
    template <typename T> static T& LoadModuleChecked(FName ModuleName)
    {
        static_assert(std::is_same_v<T, IImageWrapperModule>, "the engine has only the ImageWrapper module");
        return LoadImageWrapperModule(ModuleName);
    }
    // True once the module was loaded.
    static bool IsModuleLoaded(FName ModuleName);

private:
    static IImageWrapperModule& LoadImageWrapperModule(FName ModuleName);
};
