// Script events raised by name: a script function of the event's name and signature on the object's
// class or a parent replaces the native event, which otherwise runs with its C++ overrides.
#include "object/ScriptEvent.h"

#include <gtest/gtest.h>

namespace
{
// Callers use the public Speak, which raises the event under the name "Speak". The protected
// virtual Speak_Implementation is the native body that runs when no script function takes over.
class UTestSpeaker : public UObject
{
    DECLARE_UCLASS(UTestSpeaker, UObject, "/Script/EngineTests")

public:
    FString Speak(int32 Times)
    {
        // A pointer to a virtual member calls through the object's own class, so on a
        // UTestLoudSpeaker this reaches the override.
        return RaiseScriptEvent<"Speak">(this, &UTestSpeaker::Speak_Implementation, Times);
    }

protected:
    virtual FString Speak_Implementation(int32 Times) { return FString::Printf("native x%d", Times); }
};

class UTestLoudSpeaker : public UTestSpeaker
{
    DECLARE_UCLASS(UTestLoudSpeaker, UTestSpeaker, "/Script/EngineTests")

protected:
    FString Speak_Implementation(int32 Times) override { return FString::Printf("LOUD x%d", Times); }
};

// The path repeats the name and adds _C, so "BP_Speaker" gives a class whose GetName is
// "BP_Speaker_C", the text the cases expect.
UClass* ScriptClass(const char* Name, UClass* Parent)
{
    return UClass::CreateRuntimeClass(FString::Printf("/Game/Script/%s.%s_C", Name, Name), Parent);
}
} // namespace

TEST(ScriptEventTest, AScriptFunctionOfTheNameAndSignatureReplacesTheNativeEvent)
{
    UClass* Scripted = ScriptClass("BP_Speaker", UTestLoudSpeaker::StaticClass());
    Scripted->AddFunction<FString(int32)>(
        FName("Speak"), [](UObject* Self, int32 Times)
        { return Self->GetClass()->GetName() + FString::Printf(" x%d", Times); });
    // A class below the script's inherits its function.
    UClass* Below = ScriptClass("BP_SpeakerChild", Scripted);
    // The name matches but the int32 parameter is absent, so the function must be passed over and
    // the parent's override must answer "LOUD x2".
    UClass* Mismatched = ScriptClass("BP_Mismatched", UTestLoudSpeaker::StaticClass());
    Mismatched->AddFunction<FString()>(FName("Speak"), [](UObject*) { return FString("wrong"); });
    UClass* Unrelated = ScriptClass("BP_Unrelated", UTestSpeaker::StaticClass());
    Unrelated->AddFunction<FString(int32)>(FName("Whisper"),
                                           [](UObject*, int32) { return FString("wrong"); });

    struct FCase
    {
        UClass* Class;
        const char* Expected;
    };
    for (const FCase& Case :
         {FCase{UTestSpeaker::StaticClass(), "native x2"}, FCase{UTestLoudSpeaker::StaticClass(), "LOUD x2"},
          FCase{Scripted, "BP_Speaker_C x2"}, FCase{Below, "BP_SpeakerChild_C x2"},
          FCase{Mismatched, "LOUD x2"}, FCase{Unrelated, "native x2"}})
    {
        // The object is made from the runtime class and then cast to the native base, because only
        // that base declares Speak.
        auto* Speaker = Cast<UTestSpeaker>(NewObject<UObject>(GetTransientPackage(), Case.Class));
        ASSERT_NE(Speaker, nullptr);
        EXPECT_EQ(Speaker->Speak(2), FString(Case.Expected)) << Case.Class->GetName().ToUtf8();
    }
}
