/*
 * Spells out names kept as an owner and numbers, and compares them while avoiding the spelling
 * where it can. ToName and the last step of the comparison both rely on ToString, so the text it
 * builds decides which engine name a block gets and which names are equal.
 */
#include "QuelvanDialogueBlockName.h"

namespace
{
void AppendInt(std::u32string& Out, int32 Number)
{
    if (Number < 0)
    {
        Out.push_back(U'-');
    }
    char32_t Digits[12];
    size_t Count = 0;
    // Negating in uint32 keeps the lowest int32 in range: -2147483648 gives 2147483648, whose ten
    // digits fit in Digits.
    uint32 Value = Number < 0 ? 0u - uint32(Number) : uint32(Number);
    do
    {
        Digits[Count++] = char32_t(U'0' + Value % 10);
        Value /= 10;
    } while (Value != 0);
    while (Count > 0)
    {
        Out.push_back(Digits[--Count]);
    }
}

void AppendAscii(std::u32string& Out, const char* Text)
{
    for (const char* C = Text; *C; ++C)
    {
        Out.push_back(char32_t(*C));
    }
}
} // namespace

FString FQuelvanDialogueBlockName::ToString() const
{
    // The same text as FString::Printf would give for "%s.%d.%d.%d", "%s.image%d" and
    // "%s.PaperFlipbookWidget%d".
    FString Text = Owner.ToString();
    if (Kind == EKind::Given)
    {
        return Text;
    }
    std::u32string& Out = Text.GetData();
    Out.push_back(U'.');
    AppendAscii(Out, Kind == EKind::Image ? "image" : Kind == EKind::Flipbook ? "PaperFlipbookWidget" : "");
    AppendInt(Out, Segment);
    if (Kind == EKind::Text)
    {
        Out.push_back(U'.');
        AppendInt(Out, Start);
        Out.push_back(U'.');
        AppendInt(Out, End);
    }
    return Text;
}

FName FQuelvanDialogueBlockName::ToName() const
{
    return Kind == EKind::Given ? Owner : FName(ToString());
}

bool operator==(const FQuelvanDialogueBlockName& A, const FQuelvanDialogueBlockName& B)
{
    if (A.Kind == B.Kind && A.Owner == B.Owner && A.Segment == B.Segment && A.Start == B.Start &&
        A.End == B.End)
    {
        return true;
    }
    if (A.Kind == FQuelvanDialogueBlockName::EKind::Given &&
        B.Kind == FQuelvanDialogueBlockName::EKind::Given)
    {
        return false;
    }
    // A given name can still spell a built one: "msg.0.0.10" equals the text name made from Msg,
    // 0, 0 and 10.
    return A.ToString().Equals(B.ToString(), ESearchCase::IgnoreCase);
}
