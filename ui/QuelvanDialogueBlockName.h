#pragma once

#include "core/Name.h"

// The name of a message block's block: the message block's object name, a dot, then the segment index
// and character range of a text block ("Msg.0.0.10"), "image" and the segment index of an image or
// material ("Msg.image1"), or "PaperFlipbookWidget" and the segment index of a flipbook. It becomes an
// engine name only when one is asked for: engine names are interned for good, and every rebuild names
// every block. A name given by hand (a decorator may rename a block) is kept as it is.
class FQuelvanDialogueBlockName
{
public:
    enum class EKind : uint8
    {
        Given,
        Text,
        Image,
        Flipbook,
    };

    FQuelvanDialogueBlockName() = default;
    FQuelvanDialogueBlockName(FName InName) : Owner(InName) {}
    static FQuelvanDialogueBlockName MakeText(FName InOwner, int32 InSegment, int32 InStart, int32 InEnd)
    {
        return FQuelvanDialogueBlockName(InOwner, EKind::Text, InSegment, InStart, InEnd);
    }
    static FQuelvanDialogueBlockName MakeImage(FName InOwner, int32 InSegment)
    {
        return FQuelvanDialogueBlockName(InOwner, EKind::Image, InSegment, 0, 0);
    }
    static FQuelvanDialogueBlockName MakeFlipbook(FName InOwner, int32 InSegment)
    {
        return FQuelvanDialogueBlockName(InOwner, EKind::Flipbook, InSegment, 0, 0);
    }

    FString ToString() const;
    // The engine name, interned on the first call for it.
    FName ToName() const;
    operator FName() const { return ToName(); }
    bool IsNone() const { return Kind == EKind::Given && Owner.IsNone(); }

    // Names compare as engine names do, without regard to case.
    friend bool operator==(const FQuelvanDialogueBlockName& A, const FQuelvanDialogueBlockName& B);
    friend bool operator==(const FQuelvanDialogueBlockName& A, FName B)
    {
        return A == FQuelvanDialogueBlockName(B);
    }

private:
    FQuelvanDialogueBlockName(FName InOwner, EKind InKind, int32 InSegment, int32 InStart, int32 InEnd)
        : Owner(InOwner), Kind(InKind), Segment(InSegment), Start(InStart), End(InEnd)
    {
    }

    // The message block's name, or the whole name when it was given.
    FName Owner;
    EKind Kind = EKind::Given;
    int32 Segment = 0;
    int32 Start = 0;
    int32 End = 0;
};
