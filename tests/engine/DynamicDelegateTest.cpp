// Dynamic single-cast delegates: bound by (object, function name), bound only while all three hold.
#include "object/DynamicDelegate.h"

#include <gtest/gtest.h>

namespace
{
DECLARE_DYNAMIC_DELEGATE_OneParam(FTestGetBool, bool&, Output);

class UTestCondition : public UObject
{
    DECLARE_UCLASS(UTestCondition, UObject, "/Script/EngineTests")

public:
    void IsDone(bool& Output)
    {
        ++Calls;
        // Output is read before it is written, so the caller's starting value matters: with bDone
        // true, a caller that passes false still gets false back. The tests therefore start it at
        // true.
        Output = bDone && Output;
    }
    bool bDone = false;
    int32 Calls = 0;
};

void RegisterConditionFunctions()
{
    // The static initialiser runs the lambda once per process, so each test can call this first
    // without adding the two functions to the class a second time.
    static const bool bRegistered = []
    {
        UTestCondition::StaticClass()->AddFunction(FName("IsDone"), &UTestCondition::IsDone);
        // This signature differs from the one FTestGetBool has, which makes Count a name that is
        // found and still must not bind there. TDynamicDelegate<int32()> binds it and gets 7.
        UTestCondition::StaticClass()->AddFunction<int32()>(FName("Count"), [](UObject*) { return 7; });
        return true;
    }();
    (void)bRegistered;
}
} // namespace

TEST(DynamicDelegateTest, BoundMeansALiveObjectANameAndAFunctionOfThatNameAndSignature)
{
    RegisterConditionFunctions();
    TObjectPtr<UTestCondition> Condition = NewObject<UTestCondition>();
    struct FCase
    {
        const char* What;
        UObject* Object;
        FName Function;
        bool bBound;
    };
    const FCase Cases[] = {
        {"a registered function", Condition.Get(), FName("IsDone"), true},
        {"names compare as names", Condition.Get(), FName("isdone"), true},
        {"no object", nullptr, FName("IsDone"), false},
        {"no name", Condition.Get(), NAME_None, false},
        {"a name the class lacks", Condition.Get(), FName("IsReady"), false},
        {"another signature", Condition.Get(), FName("Count"), false},
    };
    for (const FCase& Case : Cases)
    {
        FTestGetBool Delegate;
        Delegate.BindUFunction(Case.Object, Case.Function);
        EXPECT_EQ(Delegate.IsBound(), Case.bBound) << Case.What;
        EXPECT_EQ(Delegate.IsBoundToObject(Condition.Get()), Case.bBound) << Case.What;
    }

    // A script class inherits the functions of its parents.
    UClass* Script = UClass::CreateRuntimeClass(FString("/Game/BP_Condition.BP_Condition_C"),
                                                UTestCondition::StaticClass());
    FTestGetBool Inherited;
    Inherited.BindUFunction(NewObject<UTestCondition>(GetTransientPackage(), Script), FName("IsDone"));
    EXPECT_TRUE(Inherited.IsBound());

    // The object is held weakly: once it is gone nothing is bound and nothing runs.
    FTestGetBool Delegate;
    Delegate.BindUFunction(Condition.Get(), FName("IsDone"));
    // Starting at true shows that the call ran: bDone is false, so false && true writes false. A
    // delegate that did nothing would leave true.
    bool bOutput = true;
    EXPECT_TRUE(Delegate.ExecuteIfBound(bOutput));
    EXPECT_FALSE(bOutput);
    Condition->bDone = true;
    bOutput = true;
    Delegate.Execute(bOutput);
    EXPECT_TRUE(bOutput);
    EXPECT_EQ(Condition->Calls, 2);
    // Condition still points at the object here, so the delegate has to notice the garbage mark
    // itself, before a collection has run.
    Condition->MarkAsGarbage();
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.ExecuteIfBound(bOutput));
    Delegate.Unbind();
    EXPECT_EQ(Delegate.GetFunctionName(), NAME_None);
    Condition = nullptr;
    CollectGarbage();
}

TEST(DynamicDelegateTest, AnUnboundDelegateAnswersTheDefaultValue)
{
    RegisterConditionFunctions();
    TDynamicDelegate<int32()> Count;
    EXPECT_EQ(Count.Execute(), 0);
    TObjectPtr<UTestCondition> Condition = NewObject<UTestCondition>();
    Count.BindUFunction(Condition.Get(), FName("Count"));
    EXPECT_EQ(Count.Execute(), 7);
    EXPECT_EQ(Count.GetUObject(), Condition.Get());
    // This is the test's own strong pointer. It must be dropped before CollectGarbage, or the
    // object would stay alive and Execute would go on answering 7 instead of the default 0.
    Condition = nullptr;
    CollectGarbage();
    EXPECT_EQ(Count.Execute(), 0);
}
