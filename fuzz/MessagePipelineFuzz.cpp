// A hostile message through the whole pipeline: the segment build, lines and pages on a canvas whose size
// the first bytes choose, the widgets, and a few frames of typing and paging. Images and flipbooks named
// in the markup may load: a small content folder holds an image file, and a sprite and a flipbook asset
// are registered.
#include "QuelvanDialogueMsgTextBlock.h"

#include "core/Paths.h"
#include "object/SoftObjectPath.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

void Write(const fs::path& Path, const std::vector<unsigned char>& Bytes)
{
    FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File)
    {
        std::abort();
    }
    std::fwrite(Bytes.data(), 1, Bytes.size(), File);
    std::fclose(File);
}

// A 2 by 1 BMP: blue, red.
const std::vector<unsigned char> TinyBmp = {
    'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0,   0, 0, 1, 0, 24,  0, 0,
    0,   0,   0,  8, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0};
TObjectPtr<UQuelvanDialogueMsgTextBlock> MakeBlock()
{
    const fs::path Project = fs::path("/tmp") / ("quelvan_fuzz_message_" + std::to_string(::getpid()));
    fs::remove_all(Project);
    fs::create_directories(Project / "Content" / "UI");
    Write(Project / "Content" / "UI" / "Tiny.bmp", TinyBmp);
    FPaths::SetProjectDir(FString(Project.string()));
    static const fs::path Made = Project;
    std::atexit([] { fs::remove_all(Made); });

    UPaperSprite* Sprite = NewObject<UPaperSprite>();
    Sprite->SourceDimension = FVector2D(8.f, 8.f);
    UPaperFlipbook* Walk = NewObject<UPaperFlipbook>();
    Walk->FramesPerSecond = 10.f;
    Walk->KeyFrames = {{Sprite, 2}};
    FAssetRegistry::RegisterObject(FString("/Game/UI/Walk.Walk"), Walk);
    FAssetRegistry::RegisterObject(FString("/Game/UI/Sprite.Sprite"), Sprite);

    UQuelvanDialogueMsgTextBlock* Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    FQuelvanDialogueSegmentInfoStyle Big;
    Big.StyleName = FName("Big");
    Big.FontSize = {40};
    Big.RubyTextStyleInfo.Text = {FString("ruby")};
    Block->SegmentStyleList = {Big};
    return Block;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static bool bQuiet = (FLog::SetEcho(false), true);
    (void)bQuiet;
    static TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock();
    if (Size < 3)
    {
        return 0;
    }
    // Width and height from 0 to 1,020 units; the third byte picks the mode and the frame length.
    Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(float(Data[0]) * 4.f, float(Data[1]) * 4.f)));
    Block->bIsRichText = (Data[2] & 1) == 0;
    Block->bIsDialogueMsgText = (Data[2] & 2) == 0;
    Block->DialogueMsgSpeed = (Data[2] & 4) ? 0.f : 0.01f;
    const float FrameTime = float(Data[2] >> 3) / 60.f;
    Block->Text =
        FText::FromString(FString(std::string_view(reinterpret_cast<const char*>(Data + 3), Size - 3)));

    Block->RebuildDialogue();
    for (int32 Frame = 0; Frame < 8; ++Frame)
    {
        Block->Tick(FrameTime);
        if (Block->IsDialogueMsgPageEnd())
        {
            Block->NextDialogueMsgPage(true);
        }
    }
    CollectGarbage();
    return 0;
}
