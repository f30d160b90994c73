// The event parameter structures' defaults and the appliers that push them onto the dialogue widget's
// parts.
#include "DialogueFixture.h"
#include "QuelvanDialogueWidgetAppliers.h"

#include "media/Texture.h"
#include "ui/TextBlock.h"

#include <cstring>
#include <new>

namespace
{
// One row of the defaults table. Param has the shared base type, so copying a derived structure
// into it keeps just the base part; fields that belong to a derived structure have to be checked
// on an object of its own type.
struct FVisibilityDefaults
{
    const char* Struct;
    FQuelvanDialogueEventWidgetImplementParameters Param;
    // The expected default of bControlParentVisibility, the one shared switch that differs between
    // the structures.
    bool bParent;
};
} // namespace

// The shared fields are checked through the table and the fields of single structures after it. A
// change to a default alters events that leave the field unset, so it should be deliberate.
TEST(DialogueParametersTest, EachStructureHasItsVisibilitySwitchesAndTheSharedDefaults)
{
    // The two text structures start with the parent switch on, so showing or hiding a text also
    // reaches its parent panel unless the event says otherwise. The other four start with it off.
    const FVisibilityDefaults Cases[] = {
        {"text block", FQuelvanDialogueEventTextBlockParameters(), true},
        {"message", FQuelvanDialogueEventDialogueMsgTextParameters(), true},
        {"image", FQuelvanDialogueEventImageParameters(), false},
        {"flipbook", FQuelvanDialogueEventFlipbookParameters(), false},
        {"wait click", FQuelvanDialogueEventWaitClickParameters(), false},
        {"user widget", FQuelvanDialogueEventUserWidgetParameters(), false},
    };
    for (const FVisibilityDefaults& Case : Cases)
    {
        EXPECT_EQ(Case.Param.bControlParentVisibility, Case.bParent) << Case.Struct;
        EXPECT_FALSE(Case.Param.bControlOuterUserWidgetVisibility) << Case.Struct;
        EXPECT_TRUE(Case.Param.RenderTransform.IsIdentity()) << Case.Struct;
        EXPECT_EQ(Case.Param.RenderTransformPivot, FVector2D(0.5f, 0.5f)) << Case.Struct;
        // Both switches start off, so the identity transform and the centre pivot above are not
        // pushed onto a widget until an event asks for it.
        EXPECT_FALSE(Case.Param.bRenderTransform || Case.Param.bRenderTransformPivot) << Case.Struct;
        EXPECT_FALSE(Case.Param.UserWidget) << Case.Struct;
    }
    // The colours are read from fresh objects of the full types, since the table's base copies no
    // longer carry them.
    EXPECT_EQ(FQuelvanDialogueEventTextBlockParameters().ColorAndOpacity, FSlateColor(FLinearColor::White));
    EXPECT_EQ(FQuelvanDialogueEventFlipbookParameters().ColorAndOpacity, FSlateColor(FLinearColor::White));

    const FQuelvanDialogueEventImageParameters Image;
    EXPECT_FALSE(Image.bBrush || Image.bUVRegion || Image.bColorAndOpacity);
    // The valid flag starts on although the region switch starts off, so an event that turns the
    // region on needs to supply just the corners.
    EXPECT_TRUE(Image.bUVRegionIsValid);

    const FQuelvanDialogueEventUserWidgetParameters UserWidget;
    EXPECT_TRUE(UserWidget.bUseRootUserWidget);
    EXPECT_FALSE(UserWidget.bPlayUserWidgetAnimation);
    EXPECT_EQ(UserWidget.NumLoopsToPlay, 1);
    EXPECT_EQ(UserWidget.PlayMode, EUMGSequencePlayMode::Forward);
    EXPECT_FLOAT_EQ(UserWidget.PlaybackSpeed, 1.f);

    const FQuelvanDialogueEventSoundParameters Sound;
    EXPECT_EQ(Sound.SoundSpawnMethod, EQuelvanDialogueEventSoundSpawnMethod::SpawnSound2D);
    EXPECT_FLOAT_EQ(Sound.VolumeMultiplier, 1.f);
    EXPECT_FLOAT_EQ(Sound.PitchMultiplier, 1.f);
    EXPECT_EQ(Sound.ControllerID, 0);
    EXPECT_FALSE(Sound.bAutoDestroy || Sound.bPersistAcrossLevelTransition ||
                 Sound.bStopWhenAttachedToDestroyed);

    EXPECT_TRUE(FQuelvanDialogueEventWaitPendingActionParameters().bHideDialogueObject);
    EXPECT_EQ(FQuelvanDialogueEventWaitPendingActionParameters().EventName, NAME_None);
}

// The corners have no switch of their own, so their defaults matter as soon as bUVRegion is on:
// whatever they hold goes into the brush.
TEST(DialogueParametersTest, ImageParametersDefaultTheirUVCornersToZero)
{
    // Made over memory that holds something else, as a structure on the stack or in a reused array may be.
    alignas(FQuelvanDialogueEventImageParameters) unsigned char
        Storage[sizeof(FQuelvanDialogueEventImageParameters)];
    // The bytes are set to 0xAB and not to zero so that zero corners must come from making the
    // structure and not from the memory it was given.
    std::memset(Storage, 0xAB, sizeof(Storage));
    auto* Param = new (Storage) FQuelvanDialogueEventImageParameters();
    EXPECT_EQ(Param->UVRegionMin, FVector2D(0.f, 0.f));
    EXPECT_EQ(Param->UVRegionMax, FVector2D(0.f, 0.f));
    // A UV region switched on without its corners is therefore always the empty box at the origin.
    Param->bBrush = true;
    // The brush switch is needed as well, since the region reaches the image as part of the brush.
    Param->bUVRegion = true;
    TObjectPtr<UImage> Image = NewObject<UImage>();
    ApplyImageParam(Image.Get(), *Param);
    EXPECT_EQ(Image->GetBrush().GetUVRegion(), FBox2D(FVector2D(0.f, 0.f), FVector2D(0.f, 0.f)));
    // The structure was built by placement new in a local buffer, so there is nothing to delete,
    // and its destructor has to be called by hand before the buffer goes.
    Param->~FQuelvanDialogueEventImageParameters();
}

// Each case hides one target and then looks at seven parts of the dialogue widget, so a part that
// changes without being asked fails the test just like one that fails to change.
TEST_F(DialogueTest, VisibilityGoesToTheParentAndOwningUserWidgetOnlyWhereAsked)
{
    struct FCase
    {
        const char* What;
        const char* Target;
        bool bParent;
        bool bOuter;
        bool bRecursive;
        // The names of the parts that must end up hidden, the target included; their order does
        // not matter.
        std::vector<std::string> Changed;
    };
    // The button case has both switches on. The owner it reaches is Choices, the user widget whose
    // own tree holds Btn1, while Dialogue, further out, must stay visible. In the last case both
    // switches are off, and Caption changes through the recursive flag alone.
    const std::vector<FCase> Cases = {
        {"the widget alone", "Caption", false, false, false, {"Caption"}},
        {"its parent panel", "Caption", true, false, false, {"Box", "Caption"}},
        {"never the root of the user widget", "Talker", true, false, false, {"Talker"}},
        {"the user widget whose tree holds it", "Caption", false, true, false, {"Dialogue", "Caption"}},
        {"a button's user widget is the choices", "Btn1", true, true, false, {"Choices", "Btn1"}},
        {"everything inside a panel", "Box", false, false, true, {"Box", "Caption"}},
    };
    for (const FCase& Case : Cases)
    {
        // A new dialogue widget is made for each case; a shared one would still carry the parts
        // hidden by the case before.
        UUserWidget* Dialogue = MakeDialogueWidget();
        const std::vector<std::pair<std::string, UWidget*>> Parts = {
            {"Dialogue", Dialogue},
            {"Root", Dialogue->GetRootWidget()},
            {"Box", FindWidget(Dialogue, "Box")},
            {"Caption", FindWidget(Dialogue, "Caption")},
            {"Talker", FindWidget(Dialogue, "Talker")},
            {"Choices", FindWidget(Dialogue, "Choices")},
            {"Btn1", FindWidget(Dialogue, "Btn1")},
        };
        FQuelvanDialogueEventWidgetImplementParameters Param;
        Param.bControlParentVisibility = Case.bParent;
        Param.bControlOuterUserWidgetVisibility = Case.bOuter;
        ApplyWidgetVisibilityParam(FindWidget(Dialogue, Case.Target), ESlateVisibility::Hidden, Param,
                                   Case.bRecursive);
        std::vector<std::string> Changed;
        for (const auto& [Name, Widget] : Parts)
        {
            // A part missing from the fixture's widget stops the test by name here, before the
            // null pointer is used.
            ASSERT_TRUE(Widget) << Name;
            if (Widget->GetVisibility() == ESlateVisibility::Hidden)
            {
                Changed.push_back(Name);
            }
        }
        // Both lists are sorted because the parts are walked in table order. In the fourth case
        // the walk finds Dialogue and then Caption, and sorting turns both lists into Caption,
        // Dialogue.
        std::sort(Changed.begin(), Changed.end());
        std::vector<std::string> Expected = Case.Changed;
        std::sort(Expected.begin(), Expected.end());
        EXPECT_EQ(Changed, Expected) << Case.What;
    }

    // A widget outside any user widget's tree has no owner, so neither switch reaches beyond it.
    TObjectPtr<UCanvasPanel> Panel = NewObject<UCanvasPanel>();
    // Loose really has a parent, Panel, so the Panel check below shows that the parent switch
    // depends on an owning user widget and not just on a parent being there.
    UTextBlock* Loose = NewObject<UTextBlock>(Panel.Get());
    Panel->AddChild(Loose);
    FQuelvanDialogueEventWidgetImplementParameters Both;
    Both.bControlParentVisibility = true;
    Both.bControlOuterUserWidgetVisibility = true;
    ApplyWidgetVisibilityParam(Loose, ESlateVisibility::Collapsed, Both, false);
    EXPECT_EQ(Loose->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(Panel->GetVisibility(), ESlateVisibility::Visible);
    // These two calls have nothing to compare: a null widget must simply be accepted, even with
    // both switches and the recursive flag on.
    ApplyWidgetVisibilityParam(nullptr, ESlateVisibility::Collapsed, Both, true);
    SetWidgetVisibilityRecursively(nullptr, ESlateVisibility::Collapsed);
}

// The same caption goes through the applier twice. The first pass has new values with their
// switches off, the second has the switches on, so the two sets of checks differ by the switches
// and the text.
TEST_F(DialogueTest, TheTextBlockApplierSetsTheTextAlwaysAndTheRestWhenSwitchedOn)
{
    UTextBlock* Caption = Find<UTextBlock>(MakeDialogueWidget(), "Caption");
    ASSERT_TRUE(Caption);
    FQuelvanDialogueEventTextBlockParameters Param;
    Param.MsgText = FText::FromString(FString("Hello"));
    // Colour, angle and pivot are set away from their defaults while their switches are still off,
    // so a value applied without its switch would be noticed.
    Param.ColorAndOpacity = FSlateColor(FLinearColor(1.f, 0.f, 0.f, 1.f));
    Param.RenderTransform.Angle = 30.f;
    Param.RenderTransformPivot = FVector2D(0.f, 1.f);
    ApplyTextBlockParam(Caption, Param);
    EXPECT_EQ(Caption->GetText().ToString(), FString("Hello"));
    EXPECT_EQ(Caption->GetColorAndOpacity(), FSlateColor(FLinearColor::White));
    EXPECT_TRUE(Caption->GetRenderTransform().IsIdentity());
    EXPECT_EQ(Caption->GetRenderTransformPivot(), FVector2D(0.5f, 0.5f));

    Param.bColorAndOpacity = true;
    Param.bRenderTransform = true;
    Param.bRenderTransformPivot = true;
    // The text has no switch, so an empty text is not read as leaving the caption alone: it must
    // replace the Hello of the first pass.
    Param.MsgText = FText();
    ApplyTextBlockParam(Caption, Param);
    EXPECT_TRUE(Caption->GetText().IsEmpty());
    EXPECT_EQ(Caption->GetColorAndOpacity(), FSlateColor(FLinearColor(1.f, 0.f, 0.f, 1.f)));
    EXPECT_FLOAT_EQ(Caption->GetRenderTransformAngle(), 30.f);
    EXPECT_EQ(Caption->GetRenderTransformPivot(), FVector2D(0.f, 1.f));
    // A null widget has to be ignored, with every switch still on.
    ApplyTextBlockParam(nullptr, Param);
}

// The region is part of the brush, so bUVRegion depends on bBrush. The test goes from the region
// switch alone, to both switches, to a region marked as not valid.
TEST_F(DialogueTest, TheImageApplierSetsTheBrushWithItsUVRegionOnlyWithTheBrushSwitch)
{
    UUserWidget* Dialogue = MakeDialogueWidget();
    // TakeWidget builds the native widgets behind the dialogue. Without it the portrait would have
    // no native image to look at further down.
    Dialogue->TakeWidget();
    UQuelvanImage* Portrait = Find<UQuelvanImage>(Dialogue, "Portrait");
    ASSERT_TRUE(Portrait);
    UTexture2D* Texture = Hold(UTexture2D::CreateTransient(4, 4, PF_B8G8R8A8));
    const FBox2D Region(FVector2D(0.25f, 0.f), FVector2D(0.75f, 0.5f));

    FQuelvanDialogueEventImageParameters Param;
    Param.Brush.SetResourceObject(Texture);
    Param.UVRegionMin = Region.Min;
    Param.UVRegionMax = Region.Max;
    Param.bUVRegion = true;
    // Without the brush switch the UV region changes nothing about the brush.
    ApplyImageParam(Portrait, Param);
    EXPECT_EQ(Portrait->GetBrush().GetResourceObject(), nullptr);
    // The parameter's own brush is checked too, because the applier writes the region there before
    // handing the brush on. Without the brush switch that step must not happen.
    EXPECT_FALSE(Param.Brush.GetUVRegion().bIsValid);

    Param.bBrush = true;
    Param.ColorAndOpacity = FSlateColor(FLinearColor(0.f, 0.f, 1.f, 0.5f));
    Param.bColorAndOpacity = true;
    ApplyImageParam(Portrait, Param);
    // The applier changes the structure it is given: the region now sits in Param.Brush and stays
    // there for later uses of the same Param.
    EXPECT_EQ(Param.Brush.GetUVRegion(), Region);
    // UQuelvanImage keeps the region in a property of its own besides the brush, and the two have
    // to agree.
    EXPECT_EQ(Portrait->UVRegion, Region);
    EXPECT_EQ(Portrait->GetBrush().GetResourceObject(), Texture);
    // The brush reached the native image with the region.
    ASSERT_TRUE(Portrait->GetNativeImage());
    EXPECT_EQ(Portrait->GetNativeImage()->Brush.GetUVRegion(), Region);
    EXPECT_EQ(Portrait->GetColorAndOpacity(), FLinearColor(0.f, 0.f, 1.f, 0.5f));

    // The valid flag travels with the corners; a plain image keeps the region in its brush only.
    Param.bUVRegionIsValid = false;
    // The plain image gets the same Param, whose brush already carries a valid region from the
    // call before, so the applier must overwrite the flag and not just fill in a missing region.
    TObjectPtr<UImage> Plain = NewObject<UImage>();
    ApplyImageParam(Plain.Get(), Param);
    EXPECT_FALSE(Plain->GetBrush().GetUVRegion().bIsValid);
    // The corners are still written when the flag is off: Min reads (0.25, 0) although the region
    // counts as not valid.
    EXPECT_EQ(Plain->GetBrush().GetUVRegion().Min, Region.Min);
    ApplyImageParam(nullptr, Param);
}

// The flipbook has no switch, unlike the colour and the pivot, so an event that names none takes
// away the one shown before.
TEST_F(DialogueTest, TheFlipbookApplierAlwaysSetsTheFlipbookAndClearsItWhenNoneIsNamed)
{
    UQuelvanFlipbookWidget* WaitClick = Find<UQuelvanFlipbookWidget>(MakeDialogueWidget(), "WaitClick");
    ASSERT_TRUE(WaitClick);
    UPaperFlipbook* Flipbook = NewObject<UPaperFlipbook>();
    // The parameter holds a path and not the object, so the flipbook is registered under that path
    // for the applier to find.
    FAssetRegistry::RegisterObject(FString("/Game/Flipbooks/Wait.Wait"), Flipbook);

    FQuelvanDialogueEventFlipbookParameters Param;
    Param.PaperFlipbook = TSoftObjectPtr<UPaperFlipbook>(FSoftObjectPath("/Game/Flipbooks/Wait.Wait"));
    Param.bColorAndOpacity = true;
    Param.ColorAndOpacity = FSlateColor(FLinearColor(0.f, 1.f, 0.f, 1.f));
    Param.bRenderTransformPivot = true;
    Param.RenderTransformPivot = FVector2D(1.f, 1.f);
    ApplyFlipbookParam(WaitClick, Param);
    EXPECT_EQ(WaitClick->PaperFlipbook.Get(), Flipbook);
    EXPECT_EQ(WaitClick->GetColorAndOpacity(), FLinearColor(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(WaitClick->GetRenderTransformPivot(), FVector2D(1.f, 1.f));

    // A path that names no flipbook, and an empty one, clear it.
    for (const char* Path : {"/Game/Flipbooks/Missing.Missing", ""})
    {
        // The good flipbook is put back at the start of each round. Otherwise the second path
        // would find the widget already cleared by the first and would prove nothing.
        ApplyFlipbookParam(WaitClick, Param);
        ASSERT_EQ(WaitClick->PaperFlipbook.Get(), Flipbook);
        FQuelvanDialogueEventFlipbookParameters Other;
        Other.PaperFlipbook = TSoftObjectPtr<UPaperFlipbook>(FSoftObjectPath(Path));
        ApplyFlipbookParam(WaitClick, Other);
        EXPECT_EQ(WaitClick->PaperFlipbook.Get(), nullptr) << Path;
    }
    ApplyFlipbookParam(nullptr, Param);
    // The registry is shared beyond this test, so the entry is taken out again and the path names
    // nothing for the tests that follow.
    FAssetRegistry::Unregister(FString("/Game/Flipbooks/Wait.Wait"));
}
