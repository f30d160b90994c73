/*
 * Exercises widgets from single native widgets up to panels, the viewport, text and list views.
 * Small probe widgets record the hooks, layout passes and list items that reach them, and the
 * tests compare these records with positions and counts worked out by hand. Layout tests build a
 * tree, arrange it at a given size and then read the cached geometry, which is empty before the
 * first pass. Widgets are garbage collected: a test holds its roots in TObjectPtr, panels keep
 * their children alive, and the fixture collects after each test.
 */
#include "EngineLoop.h"
#include "FixedFontMeasure.h"
#include "media/Texture.h"
#include "object/Tickable.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/SlateApplication.h"
#include "ui/TextBlock.h"
#include "ui/Viewport.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// Records the order of its native-widget hooks and asks for a fixed size.
class URecordingWidget : public UWidget
{
    DECLARE_UCLASS(URecordingWidget, UWidget, "/Script/EngineTests")

public:
    // The hooks append words to one string, so a single comparison checks both their order and how
    // often each ran.
    void SynchronizeProperties() override { Calls += "sync "; }
    std::string Calls;
    // Differs from the 100 by 30 of a new canvas slot, so a test can tell whether a size came from
    // the widget or from the slot.
    FVector2D Desired{40.f, 12.f};

protected:
    std::shared_ptr<SWidget> RebuildWidget() override
    {
        Calls += "rebuild ";
        // The base still makes the native widget; the override only notes the call.
        return UWidget::RebuildWidget();
    }
    void OnWidgetRebuilt() override { Calls += "rebuilt "; }
    FVector2D ComputeDesiredSize() const override { return Desired; }
};

class UEntryWidget : public UWidget, public IUserObjectListEntry
{
    DECLARE_UCLASS(UEntryWidget, UWidget, "/Script/EngineTests")

public:
    void NativeOnListItemObjectSet(UObject* Item) override { ItemShown = Item; }
    void NativeOnItemSelectionChanged(bool bSelected) override { bIsSelected = bSelected; }
    // Weak, so an entry does not keep its item alive; whoever fills the list has to hold the
    // items.
    TWeakObjectPtr<UObject> ItemShown;
    bool bIsSelected = false;
};

// Reads a widget's geometry while the frame's tickables run.
class FGeometryProbe : public FTickableGameObject
{
public:
    // Constructing the probe is enough to have it ticked from then on; the test never registers it
    // by hand.
    explicit FGeometryProbe(const UWidget* InWidget) : Widget(InWidget) {}
    void Tick(float) override
    {
        // Adds one entry per tick, with a zero size if the widget is gone, so the length of Seen
        // equals the number of frames.
        Seen.push_back(Widget.IsValid() ? Widget->GetCachedGeometry().GetLocalSize() : FVector2D());
    }
    TWeakObjectPtr<const UWidget> Widget;
    std::vector<FVector2D> Seen;
};

// Runs a hook when it is laid out, and counts how often it was.
class UArrangeHookWidget : public UWidget
{
    DECLARE_UCLASS(UArrangeHookWidget, UWidget, "/Script/EngineTests")

public:
    std::function<void()> OnArrange;
    int32 Arranged = 0;

protected:
    void ArrangeChildren(const FGeometry&) override
    {
        // Counted before the hook runs, so the pass that triggers the hook is included.
        ++Arranged;
        if (OnArrange)
        {
            OnArrange();
        }
    }
};

class WidgetTest : public ::testing::Test
{
protected:
    // The smart pointers local to a test are gone by now, so what they held can be collected
    // before the next test.
    void TearDown() override { CollectGarbage(); }

    // Makes the native widgets if there are none yet, then lays the tree out at the origin with
    // the given size. Calling it again on the same root runs another layout pass over the same
    // native widgets.
    static FGeometry Arranged(UWidget* Root, FVector2D Size)
    {
        Root->TakeWidget();
        Root->ArrangeWidget(FGeometry(FVector2D(), Size));
        return Root->GetCachedGeometry();
    }
};
} // namespace

TEST_F(WidgetTest, NativeWidgetIsMadeOnceWithItsHooksInOrder)
{
    TObjectPtr<URecordingWidget> W = NewObject<URecordingWidget>();
    EXPECT_FALSE(W->GetCachedWidget());
    const auto First = W->TakeWidget();
    EXPECT_EQ(W->TakeWidget(), First);
    // Two TakeWidget calls left a single round of hooks. Properties are synchronised after the
    // rebuild, when there is a native widget to receive them.
    EXPECT_EQ(W->Calls, "rebuild sync rebuilt ");
    // A size other than zero, so that the reset by ReleaseSlateResources can be seen below.
    W->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(5.f, 5.f)));
    W->ReleaseSlateResources(true);
    EXPECT_FALSE(W->GetCachedWidget());
    EXPECT_EQ(W->GetCachedGeometry().GetLocalSize(), FVector2D());
}

TEST_F(WidgetTest, PanelsOwnSlotsAndBuildChildrenWithThemselves)
{
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    TObjectPtr<UCanvasPanel> Other = NewObject<UCanvasPanel>();
    URecordingWidget* Child = NewObject<URecordingWidget>();
    UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Child);
    ASSERT_NE(Slot, nullptr);
    EXPECT_EQ(Child->GetParent(), Canvas.Get());
    // The size comes from the slot's defaults, not from the 40 by 12 the child asks for.
    EXPECT_EQ(Slot->GetSize(), FVector2D(100.f, 30.f));
    EXPECT_EQ(Slot->GetAnchors(), FAnchors(0.f, 0.f));
    EXPECT_FALSE(Slot->GetAutoSize());
    // The canvas has no native widget yet, so adding the child has not built one for it either.
    EXPECT_TRUE(Child->Calls.empty());

    // A panel with a native widget makes its new children's at once.
    Canvas->TakeWidget();
    EXPECT_EQ(Child->Calls, "rebuild sync rebuilt ");
    URecordingWidget* Late = NewObject<URecordingWidget>();
    Canvas->AddChild(Late);
    EXPECT_TRUE(Late->GetCachedWidget());

    // Moving a child gives it a new slot; the old panel forgets it.
    EXPECT_FALSE(Other->RemoveChild(Child));
    Other->AddChild(Child);
    // The one left is Late. Child was added to Other without being removed from Canvas first;
    // AddChild did that.
    EXPECT_EQ(Canvas->GetChildrenCount(), 1);
    EXPECT_EQ(Child->GetParent(), Other.Get());
    const TWeakObjectPtr<UPanelSlot> OldSlot = Slot;
    Other->ClearChildren();
    // Child is a raw pointer that nothing holds any more. It may be read here only because the
    // collection comes after this line.
    EXPECT_EQ(Child->GetSlot(), nullptr);
    CollectGarbage();
    // Nothing holds the child or its old slot any more.
    EXPECT_FALSE(OldSlot.IsValid());
}

TEST_F(WidgetTest, CanvasLaysChildrenOutByAnchorsOffsetsAndAlignment)
{
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    struct FCase
    {
        FAnchors Anchors;
        // With both anchors at one point, left and top are a position and right and bottom a size.
        // With stretched anchors all four are distances from the anchored edges.
        FMargin Offsets;
        FVector2D Alignment;
        bool bAutoSize;
        FVector2D Position;
        FVector2D Size;
    };
    // The canvas is 400 by 200. In the third case the anchor point is (200, 200) and the alignment
    // moves the child back by half its width and its full height, (50, 30), to (150, 170). In the
    // last case the margins leave 400 - 5 - 7 = 388 by 200 - 6 - 8 = 186. The second case repeats
    // the first with automatic size, which replaces 100 by 30 with the child's own 40 by 12.
    const FCase Cases[] = {
        {FAnchors(0.f, 0.f),
         FMargin(10.f, 20.f, 100.f, 30.f),
         FVector2D(),
         false,
         {10.f, 20.f},
         {100.f, 30.f}},
        {FAnchors(0.f, 0.f), FMargin(10.f, 20.f, 100.f, 30.f), FVector2D(), true, {10.f, 20.f}, {40.f, 12.f}},
        {FAnchors(0.5f, 1.f),
         FMargin(0.f, 0.f, 100.f, 30.f),
         FVector2D(0.5f, 1.f),
         false,
         {150.f, 170.f},
         {100.f, 30.f}},
        {FAnchors(0.f, 0.f, 1.f, 1.f),
         FMargin(5.f, 6.f, 7.f, 8.f),
         FVector2D(),
         false,
         {5.f, 6.f},
         {388.f, 186.f}},
    };
    for (const FCase& C : Cases)
    {
        Canvas->ClearChildren();
        URecordingWidget* Child = NewObject<URecordingWidget>();
        UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Child);
        Slot->SetAnchors(C.Anchors);
        Slot->SetOffsets(C.Offsets);
        Slot->SetAlignment(C.Alignment);
        Slot->SetAutoSize(C.bAutoSize);
        Canvas->TakeWidget();
        // The canvas itself does not sit at the origin, so a layout that forgot to add the
        // parent's position would fail.
        Canvas->ArrangeWidget(FGeometry(FVector2D(100.f, 50.f), FVector2D(400.f, 200.f)));
        EXPECT_EQ(Child->GetCachedGeometry().GetAbsolutePosition(), FVector2D(100.f, 50.f) + C.Position);
        EXPECT_EQ(Child->GetCachedGeometry().GetLocalSize(), C.Size);
    }
}

TEST_F(WidgetTest, VerticalBoxStacksChildrenAtTheirDesiredHeight)
{
    TObjectPtr<UVerticalBox> Box = NewObject<UVerticalBox>();
    URecordingWidget* A = NewObject<URecordingWidget>();
    URecordingWidget* Gone = NewObject<URecordingWidget>();
    URecordingWidget* B = NewObject<URecordingWidget>();
    Box->AddChildToVerticalBox(A)->SetPadding(FMargin(2.f, 3.f, 4.f, 5.f));
    Box->AddChild(Gone);
    Box->AddChild(B);
    Gone->SetVisibility(ESlateVisibility::Collapsed);
    // The width is that of the widest child with its padding, 40 + 2 + 4. The collapsed child adds
    // nothing to the height.
    EXPECT_EQ(Box->GetDesiredSize(), FVector2D(46.f, 3.f + 12.f + 5.f + 12.f));
    Arranged(Box, FVector2D(200.f, 100.f));
    // Children fill the width, less their padding: 200 - 2 - 4 = 194. Their height stays the
    // desired 12, however much room the box has left.
    EXPECT_EQ(A->GetCachedGeometry(), FGeometry(FVector2D(2.f, 3.f), FVector2D(194.f, 12.f)));
    // The top is 3 + 12 + 5 = 20, straight below the padding of A, as if the collapsed child were
    // not there.
    EXPECT_EQ(B->GetCachedGeometry(), FGeometry(FVector2D(0.f, 20.f), FVector2D(200.f, 12.f)));
    EXPECT_EQ(Gone->GetCachedGeometry().GetLocalSize(), FVector2D());
}

TEST_F(WidgetTest, ViewportGeometryIsThatOfThePreviousFrame)
{
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    Viewport->SetViewportSize(FVector2D(800.f, 600.f));
    // This step is what lets the plain ticks below lay out the viewport without a call to
    // ArrangeWidgets.
    EXPECT_TRUE(FEngineLoop::HasPhaseStep(EFramePhase::Layout));
    TObjectPtr<UCanvasPanel> Root = NewObject<UCanvasPanel>();
    UTextBlock* Hidden = NewObject<UTextBlock>();
    UTextBlock* Collapsed = NewObject<UTextBlock>();
    Root->AddChildToCanvas(Hidden);
    Root->AddChildToCanvas(Collapsed);
    Hidden->SetVisibility(ESlateVisibility::Hidden);
    Collapsed->SetVisibility(ESlateVisibility::Collapsed);
    Viewport->AddViewportWidgetContent(Root);
    // Adding the root makes native widgets for the tree beneath it, even for a child that is not
    // shown.
    EXPECT_TRUE(Hidden->GetCachedWidget());

    // Tickables run before layout within a frame. The first tick therefore reads an empty geometry
    // and the second reads what the first frame laid out.
    FGeometryProbe Probe(Root);
    FEngineLoop::Tick(1.f / 60.f);
    FEngineLoop::Tick(1.f / 60.f);
    ASSERT_EQ(Probe.Seen.size(), 2u);
    // Read during the frame it was added in, the root has not been laid out yet.
    EXPECT_EQ(Probe.Seen[0], FVector2D());
    EXPECT_EQ(Probe.Seen[1], FVector2D(800.f, 600.f));
    // A hidden widget keeps its place and is laid out at the slot's default size; a collapsed one
    // gets no geometry at all.
    EXPECT_EQ(Hidden->GetCachedGeometry().GetLocalSize(), FVector2D(100.f, 30.f));
    EXPECT_EQ(Collapsed->GetCachedGeometry().GetLocalSize(), FVector2D());

    Viewport->RemoveViewportWidgetContent(Root);
    EXPECT_TRUE(Viewport->GetViewportWidgets().empty());
}

TEST_F(WidgetTest, ViewportDrawsRootsByZOrder)
{
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    TObjectPtr<UWidget> A = NewObject<UWidget>();
    TObjectPtr<UWidget> B = NewObject<UWidget>();
    TObjectPtr<UWidget> C = NewObject<UWidget>();
    Viewport->AddViewportWidgetContent(A, 5);
    Viewport->AddViewportWidgetContent(B, 1);
    Viewport->AddViewportWidgetContent(C, 5);
    // Adding B a second time moves it to the new order instead of listing it twice. The list
    // starts with the highest order, and A stays ahead of C because equal orders keep the sequence
    // in which they were added.
    Viewport->AddViewportWidgetContent(B, 9);
    EXPECT_EQ(Viewport->GetViewportWidgets(), (std::vector<UWidget*>{B.Get(), A.Get(), C.Get()}));
}

TEST_F(WidgetTest, ImageSettersReachTheNativeImage)
{
    TObjectPtr<UImage> Image = NewObject<UImage>();
    UTexture2D* Texture = UTexture2D::CreateTransient(8, 4);
    Image->SetBrushFromTexture(Texture);
    // Without the second argument the brush keeps its default size; only with true does it take
    // the 8 by 4 of the texture.
    EXPECT_EQ(Image->GetBrush().ImageSize, FVector2D(32.f, 32.f));
    Image->SetBrushFromTexture(Texture, true);
    EXPECT_EQ(Image->GetDesiredSize(), FVector2D(8.f, 4.f));
    Image->TakeWidget();
    ASSERT_NE(Image->GetNativeImage(), nullptr);
    // The brush was set before the native image existed, so building it has to carry the brush
    // over. From here on the setters must reach the native image directly.
    EXPECT_EQ(Image->GetNativeImage()->Brush.GetResourceObject(), static_cast<UObject*>(Texture));
    Image->SetBrushFromTexture(nullptr);
    EXPECT_EQ(Image->GetNativeImage()->Brush.GetResourceObject(), nullptr);
    Image->SetOpacity(0.5f);
    // Only the alpha changes; the colour stays at its default white.
    EXPECT_EQ(Image->GetNativeImage()->ColorAndOpacity, FLinearColor(1.f, 1.f, 1.f, 0.5f));
}

TEST_F(WidgetTest, TileViewGeneratesOnlyTheRowsInView)
{
    TObjectPtr<UTileView> View = NewObject<UTileView>();
    View->EntryWidgetClass = UEntryWidget::StaticClass();
    View->SetEntryWidth(50.f);
    View->SetEntryHeight(40.f);
    // Items holds raw pointers, so this list is what keeps the objects alive.
    std::vector<TObjectPtr<UObject>> Keep;
    std::vector<UObject*> Items;
    for (int32 I = 0; I < 23; ++I)
    {
        Keep.emplace_back(NewObject<UObject>());
        Items.push_back(Keep.back());
    }
    View->SetListItems(Items);
    // Setting items generates nothing, as the number of entries depends on a size that only layout
    // provides.
    EXPECT_EQ(View->GetDisplayedEntryWidgets().size(), 0u);

    // Four tiles to a row of 200 and two and a half rows in 100: three rows of entries.
    View->TakeWidget();
    Arranged(View, FVector2D(200.f, 100.f));
    ASSERT_EQ(View->GetDisplayedEntryWidgets().size(), 12u);
    EXPECT_FALSE(View->GetTableView()->bRefreshPending);
    // Index 5 is the second tile of the second row, hence the position (50, 40).
    const auto* Fifth = Cast<UEntryWidget>(View->GetDisplayedEntryWidgets()[5]);
    EXPECT_EQ(Fifth->ItemShown.Get(), Items[5]);
    EXPECT_EQ(Fifth->GetCachedGeometry(), FGeometry(FVector2D(50.f, 40.f), FVector2D(50.f, 40.f)));

    // Six rows in all; the bottom shows rows 3.5 to 6.
    View->ScrollToBottom();
    Arranged(View, FVector2D(200.f, 100.f));
    // The offset is counted in rows: 23 items make 6 rows, and 100 / 40 = 2.5 of them fit, so the
    // last offset is 6 - 2.5 = 3.5.
    EXPECT_EQ(View->GetScrollOffset(), 3.5f);
    // Row 3 is half visible and starts at item 12, so the entries run from there to the last item,
    // 11 in all.
    EXPECT_EQ(View->GetDisplayedEntryWidgets().size(), 23u - 12u);

    // No entry shows item 2 while the view is at the bottom. Focus and selection have to wait for
    // the entry that the next layout pass generates after scrolling back to the first row.
    View->NavigateToIndex(2);
    View->SetSelectedIndex(2);
    Arranged(View, FVector2D(200.f, 100.f));
    EXPECT_EQ(View->GetScrollOffset(), 0.f);
    UWidget* Entry = View->GetEntryWidgetFromItem(Items[2]);
    ASSERT_NE(Entry, nullptr);
    EXPECT_TRUE(Entry->HasKeyboardFocus());
    EXPECT_TRUE(Cast<UEntryWidget>(Entry)->bIsSelected);
    EXPECT_EQ(View->GetSelectedIndex(), 2);
}

TEST_F(WidgetTest, ListViewReportsHoverAndSelection)
{
    TObjectPtr<UListView> View = NewObject<UListView>();
    View->EntryWidgetClass = UEntryWidget::StaticClass();
    TObjectPtr<UObject> A = NewObject<UObject>();
    TObjectPtr<UObject> B = NewObject<UObject>();
    View->SetListItems({A.Get(), B.Get()});
    Arranged(View, FVector2D(100.f, 100.f));
    ASSERT_EQ(View->GetDisplayedEntryWidgets().size(), 2u);
    // No entry height was set, so the second entry starts at the default height of 30.
    EXPECT_EQ(View->GetDisplayedEntryWidgets()[1]->GetCachedGeometry().GetAbsolutePosition(),
              FVector2D(0.f, 30.f));

    std::vector<std::pair<UObject*, bool>> Hovers;
    View->OnItemIsHoveredChanged.AddLambda([&](UObject* Item, bool bHovered)
                                           { Hovers.emplace_back(Item, bHovered); });
    UObject* Selected = nullptr;
    View->OnItemSelectionChanged.AddLambda([&](UObject* Item) { Selected = Item; });
    View->NotifyEntryHovered(View->GetEntryWidgetFromItem(B));
    View->NotifyEntryUnhovered(View->GetEntryWidgetFromItem(B));
    // This entry was not generated by the view and has no item in it, so nothing is broadcast and
    // the list below stays at two.
    View->NotifyEntryHovered(NewObject<UEntryWidget>());
    EXPECT_EQ(Hovers, (std::vector<std::pair<UObject*, bool>>{{B.Get(), true}, {B.Get(), false}}));
    View->SetSelectedItem(A);
    EXPECT_EQ(Selected, A.Get());
    // Not live: nothing pending, nothing generated.
    View->ReleaseSlateResources(true);
    EXPECT_TRUE(View->GetDisplayedEntryWidgets().empty());
    EXPECT_EQ(View->GetTableView(), nullptr);
}

TEST_F(WidgetTest, TextBlockMeasuresOnlyAfterItsTextOrFontChanged)
{
    const auto Measure = std::make_shared<FFixedFontMeasure>();
    FSlateFontServices::Get().SetFontMeasureService(Measure);
    TObjectPtr<UTextBlock> Text = NewObject<UTextBlock>();
    Text->SetText(FText::FromString(FString("abc")));
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(30.f, 20.f));
    // The second request is answered from the kept size, which is why the count below is 1.
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(30.f, 20.f));
    EXPECT_EQ(Measure->Count, 1);
    // Colours and the outline colour leave the size alone.
    Text->SetColorAndOpacity(FSlateColor(FLinearColor(1.f, 0.f, 0.f, 1.f)));
    Text->SetFontOutlineColor(FLinearColor(0.f, 1.f, 0.f, 1.f));
    Text->GetDesiredSize();
    EXPECT_EQ(Measure->Count, 1);

    Text->SetText(FText::FromString(FString("abcd")));
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(40.f, 20.f));
    FSlateFontInfo Bigger = Text->GetFont();
    Bigger.Size = 40;
    Text->SetFont(Bigger);
    Text->GetDesiredSize();
    // One measurement for "abc", one for "abcd" and one for the new font.
    EXPECT_EQ(Measure->Count, 3);

    // Another measuring service measures again.
    const auto Wider = std::make_shared<FFixedFontMeasure>();
    Wider->CharWidth = 5.f;
    FSlateFontServices::Get().SetFontMeasureService(Wider);
    // Neither text nor font changed, yet the old size must not be used, since it came from the
    // other service: 4 characters at 5 each give 20.
    EXPECT_EQ(Text->GetDesiredSize(), FVector2D(20.f, 20.f));
    // The service is shared by the whole process, so it is taken out again to keep later tests
    // from measuring with it.
    FSlateFontServices::Get().SetFontMeasureService(nullptr);
}

TEST_F(WidgetTest, CanvasDrawsByZOrderAndEachWalkKeepsItsSlots)
{
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    UArrangeHookWidget* A = NewObject<UArrangeHookWidget>();
    UArrangeHookWidget* B = NewObject<UArrangeHookWidget>();
    UArrangeHookWidget* C = NewObject<UArrangeHookWidget>();
    Canvas->AddChildToCanvas(A);
    UCanvasPanelSlot* BSlot = Canvas->AddChildToCanvas(B);
    Canvas->AddChildToCanvas(C)->SetZOrder(-1);
    const auto Order = [&Canvas]
    {
        std::vector<UWidget*> Children;
        // Fills the list in drawing order, lowest first. A and B both have order 0 and keep the
        // sequence in which they were added.
        Canvas->GetHitTestChildren(Children);
        return Children;
    };
    EXPECT_EQ(Order(), (std::vector<UWidget*>{C, A, B}));
    // Puts B first in the walk, so its hook below runs before A is reached.
    BSlot->SetZOrder(-2);
    EXPECT_EQ(Order(), (std::vector<UWidget*>{B, C, A}));

    // A child that changes the canvas while it is laid out: the walk goes on over the slots it started
    // with, less the one removed; the child added meanwhile is laid out from the next pass on.
    UArrangeHookWidget* D = NewObject<UArrangeHookWidget>();
    B->OnArrange = [&]
    {
        Canvas->RemoveChild(A);
        Canvas->AddChildToCanvas(D);
        // The hook runs once and leaves the second pass alone. This has to stay the last
        // statement, as it destroys the lambda being run along with its captures.
        B->OnArrange = nullptr;
    };
    Arranged(Canvas, FVector2D(100.f, 100.f));
    EXPECT_EQ(B->Arranged, 1);
    EXPECT_EQ(C->Arranged, 1);
    // A is no longer in the canvas but can still be read, because nothing has been collected
    // since.
    EXPECT_EQ(A->Arranged, 0);
    EXPECT_EQ(D->Arranged, 0);
    Arranged(Canvas, FVector2D(100.f, 100.f));
    EXPECT_EQ(D->Arranged, 1);
    EXPECT_EQ(Order(), (std::vector<UWidget*>{B, C, D}));
}

TEST_F(WidgetTest, SlotsAreReusedUntilTheNextCollection)
{
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    UCanvasPanelSlot* First = Canvas->AddChildToCanvas(NewObject<UWidget>());
    First->SetPosition(FVector2D(5.f, 6.f));
    First->SetAutoSize(true);
    First->SetZOrder(3);
    const TWeakObjectPtr<UPanelSlot> OldSlot = First;
    Canvas->ClearChildren();
    // A removed slot is gone to everyone at once; the next child gets it back as a new slot.
    EXPECT_FALSE(OldSlot.IsValid());
    UWidget* Next = NewObject<UWidget>();
    UCanvasPanelSlot* Reused = Canvas->AddChildToCanvas(Next);
    // The same object is handed out again, so every setting made through First must be back at its
    // default, as the checks below show.
    EXPECT_EQ(Reused, First);
    EXPECT_EQ(Reused->GetPosition(), FVector2D());
    EXPECT_EQ(Reused->GetSize(), FVector2D(100.f, 30.f));
    EXPECT_FALSE(Reused->GetAutoSize());
    EXPECT_EQ(Reused->GetZOrder(), 0);
    // The link between slot and child has to be renewed in both directions.
    EXPECT_EQ(Next->GetSlot(), Reused);
    EXPECT_EQ(Reused->Content.Get(), Next);

    // A spare slot lasts until the collection.
    const TWeakObjectPtr<UPanelSlot> Spare = Reused;
    Canvas->ClearChildren();
    CollectGarbage();
    EXPECT_FALSE(Spare.IsValid());
    EXPECT_NE(Canvas->AddChildToCanvas(NewObject<UWidget>()), nullptr);

    // A slot that someone else holds is never handed out again.
    TObjectPtr<UPanelSlot> Held = Canvas->GetSlots()[0];
    Canvas->ClearChildren();
    EXPECT_NE(Canvas->AddChildToCanvas(NewObject<UWidget>()), Held.Get());
}

TEST_F(WidgetTest, ResetToDefaultsGivesANewWidgetsProperties)
{
    TObjectPtr<UTextBlock> Used = NewObject<UTextBlock>();
    // Each setter here uses a value meant to differ from the default; a property left at its
    // default would prove nothing about the reset.
    Used->SetText(FText::FromString(FString("old")));
    Used->SetColorAndOpacity(FSlateColor(FLinearColor(1.f, 0.f, 0.f, 1.f)));
    Used->SetShadowOffset(FVector2D(3.f, 3.f));
    Used->SetJustification(ETextJustify::Right);
    Used->SetVisibility(ESlateVisibility::Hidden);
    Used->SetRenderOpacity(0.5f);
    Used->SetRenderTranslation(FVector2D(4.f, 4.f));
    Used->SetCachedGeometry(FGeometry(FVector2D(1.f, 1.f), FVector2D(9.f, 9.f)));
    Used->ResetToDefaults();
    // An untouched widget serves as the reference, so the test need not spell out the defaults and
    // stays right if they change.
    TObjectPtr<UTextBlock> Fresh = NewObject<UTextBlock>();
    EXPECT_TRUE(Used->GetText().IsEmpty());
    EXPECT_EQ(Used->GetColorAndOpacity(), Fresh->GetColorAndOpacity());
    EXPECT_EQ(Used->GetShadowOffset(), Fresh->GetShadowOffset());
    EXPECT_EQ(Used->GetShadowColorAndOpacity(), Fresh->GetShadowColorAndOpacity());
    EXPECT_EQ(Used->GetFont(), Fresh->GetFont());
    EXPECT_EQ(Used->Justification, Fresh->Justification);
    EXPECT_EQ(Used->GetVisibility(), Fresh->GetVisibility());
    EXPECT_EQ(Used->GetRenderOpacity(), Fresh->GetRenderOpacity());
    EXPECT_TRUE(Used->GetRenderTransform().IsIdentity());
    // The geometry of the last layout goes too, so a reused widget does not report where it used
    // to be.
    EXPECT_EQ(Used->GetCachedGeometry(), FGeometry());
}
