// The widgets a rebuild puts on the message block's canvas and the assets its segments name.
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanFileSystem.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"
#include "QuelvanTextBlock.h"

#include "FixedFontMeasure.h"
#include "TestData.h"
#include "TestImages.h"
#include "core/Paths.h"
#include "object/SoftObjectPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
// Compared exactly with the colour parsed from '#FF0000', whose opacity has to come out as 1
// although the markup gives none.
const FLinearColor Red(1.f, 0.f, 0.f, 1.f);

// A block whose create operations can be switched off, as a subclass may do.
class USparseMsgTextBlock : public UQuelvanDialogueMsgTextBlock
{
    DECLARE_UCLASS(USparseMsgTextBlock, UQuelvanDialogueMsgTextBlock, "/Script/QuelvanUITests")

public:
    // Returning null stands for a subclass that makes no widget for a segment. With the flag off
    // the base class does the work, so the two flags can be tested one at a time or together.
    UQuelvanTextBlock* CreateTextWidget(const FQuelvanDialogueSegmentInfo& Seg) override
    {
        return bNoText ? nullptr : UQuelvanDialogueMsgTextBlock::CreateTextWidget(Seg);
    }
    UQuelvanImage* CreateImageWidget(const FQuelvanDialogueSegmentInfo& Seg) override
    {
        return bNoImage ? nullptr : UQuelvanDialogueMsgTextBlock::CreateImageWidget(Seg);
    }
    bool bNoText = false;
    bool bNoImage = false;
};

// A block whose lines are all 50 high, as a subclass may make them.
class UTallLinesMsgTextBlock : public UQuelvanDialogueMsgTextBlock
{
    DECLARE_UCLASS(UTallLinesMsgTextBlock, UQuelvanDialogueMsgTextBlock, "/Script/QuelvanUITests")

public:
    // Both the segment and the measured size are ignored, so the height of a line no longer
    // depends on its text. The counter shows how often a build asks for a height.
    void UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine, const FQuelvanDialogueSegmentInfo&,
                          FVector2D) override
    {
        InOutLine.MaxLineHeight = 50;
        ++Calls;
    }
    int32 Calls = 0;
};

// Gives every test an empty project folder, a message block of fixed size and one registered asset
// of each kind that a segment can name. The project folder and the asset registry are global, so
// whatever SetUp changes there TearDown has to put back.
class CanvasBuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProjectDir = std::filesystem::path(::testing::TempDir()) / "quelvan_canvas_test";
        // The folder name is the same for every test, so files left by a run that stopped half way
        // are removed before the folders are made.
        std::filesystem::remove_all(ProjectDir);
        std::filesystem::create_directories(ProjectDir / "Content" / "UI");
        FPaths::SetProjectDir(FString(ProjectDir.string()));

        Screen = NewObject<UCanvasPanel>();
        // The canvas is only the outer here. The block isn't added to it as a child, and the one
        // test that needs a block on screen does that itself.
        Block = NewObject<UQuelvanDialogueMsgTextBlock>(Screen.Get());
        // No layout pass runs in most of these tests, so the size the block wraps its lines
        // against is set by hand.
        Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(560.f, 400.f)));

        Texture = UTexture2D::CreateTransient(64, 32);
        Sprite = NewObject<UPaperSprite>();
        Sprite->SourceTexture = Texture.Get();
        // The sprite covers 32 of the 64 columns of its texture and the full 32 rows. This gives
        // the region from (0, 0) to (0.5, 1) that the flipbook test expects.
        Sprite->SourceDimension = FVector2D(32.f, 32.f);
        Material = NewObject<UMaterial>();
        Sound = NewObject<USoundWave>();
        Flipbook = NewObject<UPaperFlipbook>();
        Flipbook->FramesPerSecond = 10.f;
        Flipbook->KeyFrames = {{Sprite.Get(), 2}};
        Register("/Game/UI/Sprite.Sprite", Sprite);
        Register("/Game/UI/Material.Material", Material);
        Register("/Game/UI/Texture.Texture", Texture);
        Register("/Game/Audio/Beep.Beep", Sound);
        Register("/Game/UI/Walk.Walk", Flipbook);
    }
    void TearDown() override
    {
        // Runs over the recorded paths, so an asset that a test registers through Register is
        // taken out here as well and can't be found by a later test.
        for (const FString& Path : Registered)
        {
            FAssetRegistry::Unregister(Path);
        }
        FPaths::SetProjectDir(FString("./"));
        std::filesystem::remove_all(ProjectDir);
        // The references to the block and its canvas are dropped before the collection, since an
        // object still referred to by a member would outlive it.
        Block = nullptr;
        Screen = nullptr;
        CollectGarbage();
    }

    void Register(const char* Path, UObject* Object)
    {
        // The path is recorded first and the stored copy is handed to the registry, so TearDown
        // unregisters exactly the same string.
        Registered.emplace_back(Path);
        FAssetRegistry::RegisterObject(Registered.back(), Object);
    }

    void Rebuild(const char* Markup)
    {
        // Setting the text and rebuilding are done in one go, without waiting for a frame, so the
        // lines and widgets can be read as soon as this returns.
        Block->Text = FText::FromString(FString(Markup));
        Block->RebuildDialogue();
    }

    // The result refers into the block's own line list, so it must be fetched again after a
    // rebuild. An index out of range throws and fails the test instead of reading past the end.
    const FQuelvanDialogueBlockInfo& BlockAt(size_t LineIndex, size_t BlockIndex) const
    {
        return Block->GetLineInfoList().at(LineIndex).DialogueBlockInfoList.at(BlockIndex);
    }
    // Gives null when the block has no widget or one of another class, so a test checks the kind
    // of widget and its presence in one step.
    template <typename T> T* WidgetAt(size_t LineIndex, size_t BlockIndex) const
    {
        return Cast<T>(BlockAt(LineIndex, BlockIndex).Widget.Get());
    }

    // Keeps text sizes independent of the installed fonts for as long as the fixture lives. At the
    // default size a character is 10 wide, which is where widths such as 40 for four letters come
    // from.
    FScopedFixedFontMeasure FixedMetrics;
    std::filesystem::path ProjectDir;
    TObjectPtr<UCanvasPanel> Screen;
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block;
    TObjectPtr<UTexture2D> Texture;
    TObjectPtr<UPaperSprite> Sprite;
    TObjectPtr<UMaterial> Material;
    TObjectPtr<USoundWave> Sound;
    TObjectPtr<UPaperFlipbook> Flipbook;
    std::vector<FString> Registered;
};
} // namespace

TEST_F(CanvasBuildTest, TextWidgetsAreStyledFromTheirSegment)
{
    // Justification is a property of the block and not of the markup, so it has to be set before
    // the rebuild that copies it to the text widgets.
    Block->Justification = ETextJustify::Center;
    Rebuild("<text color='#FF0000' shadowColor='#00FF00' shadowOffset='(2,3)' fontSize='30' "
            "ruby.text='ルビ' ruby.color='#0000FF' ruby.fontSize='12'>word</text>");
    const UQuelvanTextBlock* Text = WidgetAt<UQuelvanTextBlock>(0, 0);
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->GetText().ToString(), FString("word"));
    EXPECT_EQ(Text->GetColorAndOpacity().GetSpecifiedColor(), Red);
    EXPECT_EQ(Text->GetShadowColorAndOpacity(), FLinearColor(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(Text->GetShadowOffset(), FVector2D(2.f, 3.f));
    EXPECT_EQ(Text->GetFont().Size, 30);
    EXPECT_EQ(Text->GetJustification(), ETextJustify::Center);
    EXPECT_EQ(Text->GetVisibility(), ESlateVisibility::HitTestInvisible);
    // With auto size the slot follows the text's own measure. Image slots work differently and
    // carry an explicit size.
    EXPECT_TRUE(Cast<UCanvasPanelSlot>(Text->GetSlot())->GetAutoSize());
    // Widgets have the block's outer as outer and names of their own.
    EXPECT_EQ(Text->GetOuter(), Screen.Get());
    EXPECT_TRUE(Text->GetName().StartsWith(FString("QuelvanTextBlock_")));

    // The ruby text is a second widget of the same block, with a text, colour and font size of its
    // own. It isn't an entry in the line, so it is reached through the block it belongs to.
    const auto* Ruby = Cast<UQuelvanTextBlock>(BlockAt(0, 0).RubyTextWidget.Get());
    ASSERT_NE(Ruby, nullptr);
    EXPECT_EQ(Ruby->GetText().ToString(), FString("ルビ"));
    EXPECT_EQ(Ruby->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(Ruby->GetFont().Size, 12);
    EXPECT_EQ(Ruby->GetVisibility(), ESlateVisibility::HitTestInvisible);
}

TEST_F(CanvasBuildTest, TypedMessageStartsEmptyAndHidden)
{
    // The flag is read during the build, so it is set before the rebuild and changing it later
    // needs another one.
    Block->bIsDialogueMsgText = true;
    Rebuild("<text ruby.text='r'>word</text><img/><pfb filePath='/Game/UI/Walk.Walk'/>");
    const UQuelvanTextBlock* Text = WidgetAt<UQuelvanTextBlock>(0, 0);
    ASSERT_NE(Text, nullptr);
    EXPECT_TRUE(Text->GetText().IsEmpty());
    // The block keeps the full text while its widget is still empty, so there is something to
    // reveal from. Images have no partial state and start hidden instead.
    EXPECT_EQ(BlockAt(0, 0).MsgText, FString("word"));
    EXPECT_TRUE(Cast<UTextBlock>(BlockAt(0, 0).RubyTextWidget.Get())->GetText().IsEmpty());
    EXPECT_EQ(WidgetAt<UQuelvanImage>(0, 1)->GetVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(WidgetAt<UQuelvanFlipbookWidget>(0, 2)->GetVisibility(), ESlateVisibility::Hidden);

    // The same tags are built again as a plain message. Without the text in front, the image is
    // now block 0 and the flipbook block 1.
    Block->bIsDialogueMsgText = false;
    Rebuild("<img/><pfb filePath='/Game/UI/Walk.Walk'/>");
    EXPECT_EQ(WidgetAt<UQuelvanImage>(0, 0)->GetVisibility(), ESlateVisibility::HitTestInvisible);
    EXPECT_EQ(WidgetAt<UQuelvanFlipbookWidget>(0, 1)->GetVisibility(), ESlateVisibility::HitTestInvisible);
}

TEST_F(CanvasBuildTest, ImagePathNamesASpriteAMaterialOrAnImageFile)
{
    // The odd size of 3 by 2 identifies the decoded file. Its texture is made during the load, so
    // there is no pointer to compare with as there is for the registered assets.
    ASSERT_TRUE(TestImages::WriteFile((ProjectDir / "Content" / "UI" / "Photo.png").string(),
                                      TestImages::EncodePng(3, 2, TestImages::Solid(3, 2, {9, 8, 7, 255}))));
    struct FCase
    {
        const char* Markup;
        // Receives the resource of the image's brush, which is null when nothing was loaded.
        std::function<bool(const UObject*)> Shows;
    };
    const FCase Cases[] = {
        {"<img filePath='/Game/UI/Sprite.Sprite'/>", [&](const UObject* R) { return R == Sprite.Get(); }},
        // The path is tried under "/Game/" as well.
        {"<img filePath='/UI/Sprite.Sprite'/>", [&](const UObject* R) { return R == Sprite.Get(); }},
        {"<mat filePath='/Game/UI/Material.Material'/>",
         [&](const UObject* R) { return R == Material.Get(); }},
        {"<img filePath='/Game/UI/Texture.Texture'/>", [&](const UObject* R) { return R == Texture.Get(); }},
        {"<img filePath='/Game/UI/Photo.png'/>",
         [](const UObject* R)
         {
             const auto* T = Cast<UTexture2D>(R);
             return T && T->GetSizeX() == 3 && T->GetSizeY() == 2;
         }},
        // Nothing loads: the default brush.
        {"<img filePath='/Game/UI/None.None'/>", [](const UObject* R) { return R == nullptr; }},
    };
    for (const FCase& C : Cases)
    {
        Rebuild(C.Markup);
        const UQuelvanImage* Image = WidgetAt<UQuelvanImage>(0, 0);
        ASSERT_NE(Image, nullptr) << C.Markup;
        EXPECT_TRUE(C.Shows(Image->GetBrush().GetResourceObject())) << C.Markup;
        // The whole resource is drawn, and the slot keeps the canvas default size.
        EXPECT_FALSE(Image->GetBrush().GetUVRegion().bIsValid) << C.Markup;
        // The slot doesn't take its size from the resource: the 3 by 2 photo and the 64 by 32
        // texture both end up in a slot of 100 by 30.
        EXPECT_EQ(Cast<UCanvasPanelSlot>(Image->GetSlot())->GetSize(), FVector2D(100.f, 30.f)) << C.Markup;
    }
    // The size attribute acts on the slot and on the space taken in the line, both 40 by 20. The
    // brush still reports the 64 by 32 of the texture, so the picture is scaled and not cropped.
    Rebuild("<img filePath='/Game/UI/Texture.Texture' size='(40, 20)' color='#FF0000'/>");
    const UQuelvanImage* Image = WidgetAt<UQuelvanImage>(0, 0);
    EXPECT_EQ(Image->GetBrush().ImageSize, FVector2D(64.f, 32.f));
    EXPECT_EQ(Cast<UCanvasPanelSlot>(Image->GetSlot())->GetSize(), FVector2D(40.f, 20.f));
    EXPECT_EQ(Image->GetColorAndOpacity(), Red);
    EXPECT_EQ(BlockAt(0, 0).BlockSize, FVector2D(40.f, 20.f));
}

TEST_F(CanvasBuildTest, ImagesOfOneFileShareOneTextureAndEmptyScansShowNothing)
{
    ASSERT_TRUE(TestImages::WriteFile((ProjectDir / "Content" / "UI" / "Photo.png").string(),
                                      TestImages::EncodePng(3, 2, TestImages::Solid(3, 2, {9, 8, 7, 255}))));
    const std::vector<unsigned char> Empty = TestData::Read("jpeg_16384x4096_no_scan_data_eoi.jpg");
    ASSERT_TRUE(TestImages::WriteFile((ProjectDir / "Content" / "UI" / "Empty.jpg").string(), Empty));
    Rebuild("<img filePath='/Game/UI/Photo.png'/><img filePath='/Game/UI/Empty.jpg'/>"
            "<img filePath='/Game/UI/Photo.png'/><img filePath='/Game/UI/Empty.jpg'/>"
            "<img filePath='/Game/UI/Photo.png'/><img filePath='/Game/UI/Photo.png'/>");
    std::vector<const UObject*> Shown;
    // The images are gathered across lines, in reading order, so the test doesn't depend on where
    // the row of six wraps.
    for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
    {
        for (const FQuelvanDialogueBlockInfo& B : Line.DialogueBlockInfoList)
        {
            // A file that gives no picture still has its image widget. It adds a null to the list
            // and keeps the later positions in step with the markup.
            if (const UQuelvanImage* Image = Cast<UQuelvanImage>(B.Widget.Get()))
            {
                Shown.push_back(Image->GetBrush().GetResourceObject());
            }
        }
    }
    ASSERT_EQ(Shown.size(), 6u);
    // Needed for the comparison below to mean something: if the first entry were null, a build
    // that loaded nothing at all would match the expected list.
    ASSERT_NE(Shown[0], nullptr);
    EXPECT_EQ(Shown, (std::vector<const UObject*>{Shown[0], nullptr, Shown[0], nullptr, Shown[0], Shown[0]}));
}

TEST_F(CanvasBuildTest, StyleAssetsApplyInOrderSoTheSpriteWins)
{
    FQuelvanDialogueSegmentInfoStyle Icon;
    Icon.StyleName = FName("Icon");
    Icon.Texture2D = FSoftObjectPath(FString("/Game/UI/Texture.Texture"));
    Icon.Material = FSoftObjectPath(FString("/Game/UI/Material.Material"));
    Icon.PaperSprite = FSoftObjectPath(FString("/Game/UI/Sprite.Sprite"));
    Icon.DialogueSound = FSoftObjectPath(FString("/Game/Audio/Beep.Beep"));
    Icon.PaperFlipbook = FSoftObjectPath(FString("/Game/UI/Walk.Walk"));
    // The style list must be in place before the rebuild, because the markup refers to the style
    // by name while it is being built.
    Block->SegmentStyleList = {Icon};
    // One style serves two kinds of tag. The image takes its picture from the texture, material
    // and sprite entries, the flipbook tag takes the flipbook entry.
    Rebuild("<img style='Icon'/><pfb style='Icon'/>");
    const UQuelvanImage* Image = WidgetAt<UQuelvanImage>(0, 0);
    EXPECT_EQ(Image->GetBrush().GetResourceObject(), Sprite.Get());
    // The texture came first and set the brush size.
    EXPECT_EQ(Image->GetBrush().ImageSize, FVector2D(64.f, 32.f));
    EXPECT_EQ(WidgetAt<UQuelvanFlipbookWidget>(0, 1)->PaperFlipbook.Get(), Flipbook.Get());
    EXPECT_EQ(Block->GetSegmentInfoList()[0].DialogueSound.Get(), Sound.Get());
}

TEST_F(CanvasBuildTest, FlipbookShowsItsFirstFrameWithoutPlaying)
{
    Rebuild("<pfb filePath='/Game/UI/Walk.Walk' size='(16, 16)'/>");
    const FQuelvanDialogueBlockInfo& B = BlockAt(0, 0);
    // The generated name joins the block's own name, the kind of widget and a number, so it
    // changes when the block is named differently.
    EXPECT_EQ(B.Name.ToString(), Block->GetName() + FString(".PaperFlipbookWidget0"));
    const UQuelvanFlipbookWidget* Widget = WidgetAt<UQuelvanFlipbookWidget>(0, 0);
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->CurrentKeyFrameIndex, 0);
    EXPECT_EQ(Widget->GetCurrentAnimationDuration(), 0.f);
    // The brush holds the atlas texture and not the sprite, so the part that belongs to the sprite
    // has to be given as a region.
    EXPECT_EQ(Widget->GetBrush().GetResourceObject(), Texture.Get());
    // The sprite is the left half of its atlas.
    EXPECT_EQ(Widget->GetBrush().GetUVRegion(), FBox2D(FVector2D(0.f, 0.f), FVector2D(0.5f, 1.f)));
    EXPECT_EQ(B.BlockSize, FVector2D(16.f, 16.f));
    EXPECT_EQ(Block->GetLineInfoList()[0].LineWidth, 16);
}

TEST_F(CanvasBuildTest, SegmentSoundsResolveWhenTheirBlocksArePlaced)
{
    // The four segments cover a full path, a path that resolves only with "/Game" put in front, a
    // path that names nothing, and no sound at all. A failed load leaves null and doesn't stop the
    // segments after it.
    Rebuild("<text sound='/Game/Audio/Beep.Beep'>a</text><text sound='/Audio/Beep.Beep'>b</text>"
            "<text sound='/Game/Audio/Missing.Missing'>c</text><text>d</text>");
    const auto& Segs = Block->GetSegmentInfoList();
    EXPECT_EQ(Segs[0].DialogueSound.Get(), Sound.Get());
    EXPECT_EQ(Segs[1].DialogueSound.Get(), Sound.Get());
    EXPECT_EQ(Segs[2].DialogueSound.Get(), nullptr);
    EXPECT_EQ(Segs[3].DialogueSound.Get(), nullptr);
}

TEST_F(CanvasBuildTest, RebuildingLeavesOneSetOfWidgets)
{
    Rebuild("<text ruby.text='r'>one two three four five six seven</text><img/>");
    const int32 Children = Block->GetChildrenCount();
    // A weak pointer is copied out, because the reference from BlockAt doesn't last beyond the
    // rebuild and a strong one would keep the old widget alive.
    const TWeakObjectPtr<UWidget> Old = BlockAt(0, 0).Widget;
    Block->RebuildDialogue();
    // Equal counts mean that the old text, ruby and image widgets left the canvas before the new
    // ones were added.
    EXPECT_EQ(Block->GetChildrenCount(), Children);
    // Removing a widget from the canvas doesn't destroy it. Only after a collection does the weak
    // pointer show whether something still refers to it.
    CollectGarbage();
    EXPECT_FALSE(Old.IsValid());
    for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
    {
        for (const FQuelvanDialogueBlockInfo& B : Line.DialogueBlockInfoList)
        {
            EXPECT_TRUE(B.Widget.IsValid());
            EXPECT_TRUE(Block->HasChild(B.Widget.Get()));
        }
    }
}

TEST_F(CanvasBuildTest, MissingWidgetsKeepTextBlocksButDropImages)
{
    TObjectPtr<USparseMsgTextBlock> Sparse = NewObject<USparseMsgTextBlock>(Screen.Get());
    Sparse->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(560.f, 400.f)));
    Sparse->bNoText = true;
    Sparse->bNoImage = true;
    Sparse->Text = FText::FromString(FString("<text>ab</text><img/><text>cd</text>"));
    Sparse->RebuildDialogue();
    ASSERT_EQ(Sparse->GetLineInfoList().size(), 1u);
    const auto& Blocks = Sparse->GetLineInfoList()[0].DialogueBlockInfoList;
    ASSERT_EQ(Blocks.size(), 3u);
    EXPECT_EQ(Blocks[0].MsgText, FString("ab"));
    EXPECT_FALSE(Blocks[0].Widget.IsValid());
    // "cd" comes directly after "ab", so the image that got no widget left no block between them.
    EXPECT_EQ(Blocks[1].MsgText, FString("cd"));
    // The text without a widget still takes its place in the line.
    EXPECT_EQ(Sparse->GetLineInfoList()[0].LineWidth, 40);
    EXPECT_EQ(Sparse->GetTextLength(), 4);
    EXPECT_EQ(Sparse->GetChildrenCount(), 0);
}

TEST_F(CanvasBuildTest, WidgetsOfABlockOnScreenAreBuiltAtOnce)
{
    Screen->AddChildToCanvas(Block);
    // Builds the native side of the canvas and the block. From here on the block is live, and
    // widgets added by a rebuild must get their native part straight away instead of at the next
    // TakeWidget.
    Screen->TakeWidget();
    ASSERT_TRUE(Block->GetCachedWidget());
    Rebuild("<img filePath='/Game/UI/Sprite.Sprite'/><pfb filePath='/Game/UI/Walk.Walk'/>");
    const UQuelvanImage* Image = WidgetAt<UQuelvanImage>(0, 0);
    ASSERT_NE(Image->GetNativeImage(), nullptr);
    EXPECT_EQ(Image->GetNativeImage()->Brush.GetResourceObject(), Sprite.Get());
    // A sprite set as the brush resource is drawn over its full range, unlike the flipbook, whose
    // brush is limited to a region of the atlas.
    EXPECT_EQ(Image->GetNativeImage()->Brush.GetDrawnUVRegion(),
              FBox2D(FVector2D(0.f, 0.f), FVector2D(1.f, 1.f)));
    const UQuelvanFlipbookWidget* Flip = WidgetAt<UQuelvanFlipbookWidget>(0, 1);
    ASSERT_NE(Flip->GetNativeImage(), nullptr);
    EXPECT_EQ(Flip->GetNativeImage()->Brush.GetResourceObject(), Texture.Get());
}

TEST_F(CanvasBuildTest, NativeOverridesOfTheBuildOperationsAreCalled)
{
    TObjectPtr<UTallLinesMsgTextBlock> Tall = NewObject<UTallLinesMsgTextBlock>(Screen.Get());
    Tall->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(560.f, 400.f)));
    Tall->Text = FText::FromString(FString("<text>one two</text><br/><text>three</text>"));
    Tall->RebuildDialogue();
    // One call per measured piece: "one", " ", "two", then "three".
    EXPECT_EQ(Tall->Calls, 4);
    ASSERT_EQ(Tall->GetLineInfoList().size(), 2u);
    EXPECT_EQ(Tall->GetLineInfoList()[0].MaxLineHeight, 50);
    // The overridden height reaches the layout: 50 of the 65 units above the second line are the
    // height of the first.
    EXPECT_EQ(Tall->GetLineInfoList()[1].Position.Y, 10.f + 50.f + 5.f);
}
