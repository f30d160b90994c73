/*
 * Pushes dialogue event parameters onto widgets: visibility, transforms, text, images and
 * flipbooks. The text, image and flipbook functions share one helper for transform and pivot, then
 * apply their own values, mostly behind switches in the parameters. A switch that is off leaves
 * the widget's present value alone. Visibility is handled apart, since it can also reach the
 * parent panel, the owning user widget and the children.
 */
#include "QuelvanDialogueWidgetAppliers.h"

#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"
#include "ui/PanelWidget.h"
#include "ui/TextBlock.h"

namespace
{
// The user widget whose designed tree holds the widget, looked up the way the widget was made: its
// outer is the tree and the tree's outer the user widget.
UUserWidget* GetOwningUserWidget(const UWidget* Widget)
{
    // A widget whose outer is not a widget tree gives null, which the caller takes as having no
    // user widget.
    const UWidgetTree* Tree = Cast<UWidgetTree>(Widget->GetOuter());
    return Tree ? Cast<UUserWidget>(Tree->GetOuter()) : nullptr;
}

void ApplyRenderTransformParam(UWidget* Widget, const FQuelvanDialogueEventWidgetImplementParameters& Param)
{
    if (Param.bRenderTransform)
    {
        Widget->SetRenderTransform(Param.RenderTransform);
    }
    if (Param.bRenderTransformPivot)
    {
        Widget->SetRenderTransformPivot(Param.RenderTransformPivot);
    }
}
} // namespace

void ApplyWidgetVisibilityParam(UWidget* Widget, ESlateVisibility Visibility,
                                const FQuelvanDialogueEventWidgetImplementParameters& Param, bool bRecursive)
{
    if (!Widget)
    {
        return;
    }
    UUserWidget* Owner = GetOwningUserWidget(Widget);
    if (Param.bControlParentVisibility)
    {
        UPanelWidget* Parent = Widget->GetParent();
        // Without an owner the root cannot be ruled out, so the parent is then left alone as well.
        // The root is spared because hiding it would hide the whole user widget.
        if (Parent && Owner && Parent != Owner->GetRootWidget())
        {
            Parent->SetVisibility(Visibility);
        }
    }
    if (Param.bControlOuterUserWidgetVisibility && Owner)
    {
        Owner->SetVisibility(Visibility);
    }
    if (bRecursive)
    {
        SetWidgetVisibilityRecursively(Widget, Visibility);
    }
    else
    {
        Widget->SetVisibility(Visibility);
    }
}

void SetWidgetVisibilityRecursively(UWidget* Widget, ESlateVisibility Visibility)
{
    if (!Widget)
    {
        return;
    }
    Widget->SetVisibility(Visibility);
    if (const UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
    {
        for (int32 I = 0; I < Panel->GetChildrenCount(); ++I)
        {
            // Each child's own earlier visibility is overwritten and not remembered, so a later
            // recursive show also reveals children that were hidden separately.
            SetWidgetVisibilityRecursively(Panel->GetChildAt(I), Visibility);
        }
    }
}

void ApplyTextBlockParam(UTextBlock* TextBlock, const FQuelvanDialogueEventTextBlockParameters& Param)
{
    if (!TextBlock)
    {
        return;
    }
    ApplyRenderTransformParam(TextBlock, Param);
    TextBlock->SetText(Param.MsgText);
    if (Param.bColorAndOpacity)
    {
        TextBlock->SetColorAndOpacity(Param.ColorAndOpacity);
    }
}

void ApplyImageParam(UImage* Image, FQuelvanDialogueEventImageParameters& Param)
{
    if (!Image)
    {
        return;
    }
    ApplyRenderTransformParam(Image, Param);
    if (Param.bBrush)
    {
        if (Param.bUVRegion)
        {
            FBox2D Region(Param.UVRegionMin, Param.UVRegionMax);
            // Set after construction so that Param, not the constructor, decides whether the
            // region counts as valid.
            Region.bIsValid = Param.bUVRegionIsValid;
            // This changes the caller's structure, which is why Param is not const. The region
            // stays in its brush, so applying it again with bUVRegion off still carries the
            // region.
            Param.Brush.SetUVRegion(Region);
            if (UQuelvanImage* QuelvanImage = Cast<UQuelvanImage>(Image))
            {
                QuelvanImage->UVRegion = Region;
            }
        }
        Image->SetBrush(Param.Brush);
        Image->SynchronizeProperties();
    }
    if (Param.bColorAndOpacity)
    {
        // The colour is resolved to a plain value here, so a colour that uses the foreground
        // yields its SpecifiedColor instead.
        Image->SetColorAndOpacity(Param.ColorAndOpacity.GetSpecifiedColor());
    }
}

void ApplyFlipbookParam(UQuelvanFlipbookWidget* Flipbook,
                        const FQuelvanDialogueEventFlipbookParameters& Param)
{
    if (!Flipbook)
    {
        return;
    }
    ApplyRenderTransformParam(Flipbook, Param);
    if (Param.bColorAndOpacity)
    {
        Flipbook->SetColorAndOpacity(Param.ColorAndOpacity.GetSpecifiedColor());
    }
    // No switch guards this, so parameters meant only to recolour must still name the flipbook, or
    // the widget loses its current one.
    Flipbook->SetFlipbook(Param.PaperFlipbook.LoadSynchronous());
}
