// Process-wide notifications: dead listeners never count and are dropped; tests reset them all at once.
#include "object/ProcessDelegate.h"
#include "object/Class.h"

#include <gtest/gtest.h>

namespace
{
class UTestListener : public UObject
{
    DECLARE_UCLASS(UTestListener, UObject, "/Script/EngineTests")

public:
    void Hear(int32 Value) { Heard.push_back(Value); }
    std::vector<int32> Heard;
};

struct FTestNotifications
{
    static inline TProcessMulticastDelegate<void(int32)> OnSomething;
    static inline TProcessMulticastDelegate<void()> OnOther;
};
} // namespace

TEST(ProcessDelegateTest, ListenersWhoseObjectIsGoneAreNotBoundAndAreDropped)
{
    FProcessDelegates::ResetAll();
    TObjectPtr<UTestListener> First = NewObject<UTestListener>();
    FTestNotifications::OnSomething.AddUObject(First.Get(), &UTestListener::Hear);
    EXPECT_TRUE(FTestNotifications::OnSomething.IsBound());
    FTestNotifications::OnSomething.Broadcast(1);
    EXPECT_EQ(First->Heard, std::vector<int32>{1});

    // The listener of an earlier game instance is gone: it does not count, and is not called.
    First->MarkAsGarbage();
    EXPECT_FALSE(FTestNotifications::OnSomething.IsBound());
    FTestNotifications::OnSomething.Broadcast(2);
    EXPECT_EQ(First->Heard, std::vector<int32>{1});

    // Adding a listener drops the dead ones, so bindings do not pile up over a long run.
    for (int32 I = 0; I < 100; ++I)
    {
        UTestListener* Dead = NewObject<UTestListener>();
        FTestNotifications::OnSomething.AddUObject(Dead, &UTestListener::Hear);
        Dead->MarkAsGarbage();
    }
    TObjectPtr<UTestListener> Second = NewObject<UTestListener>();
    int32 Lambdas = 0;
    FTestNotifications::OnSomething.AddWeakLambda(Second.Get(), [&Lambdas](int32) { ++Lambdas; });
    EXPECT_EQ(FTestNotifications::OnSomething.GetNumStoredBindings(), 1u);
    FTestNotifications::OnSomething.AddUObject(Second.Get(), &UTestListener::Hear);
    FTestNotifications::OnSomething.Broadcast(3);
    EXPECT_EQ(Second->Heard, std::vector<int32>{3});
    EXPECT_EQ(Lambdas, 1);
    FTestNotifications::OnSomething.RemoveAll(Second.Get());
    EXPECT_FALSE(FTestNotifications::OnSomething.IsBound());
    First = nullptr;
    Second = nullptr;
    CollectGarbage();
}

TEST(ProcessDelegateTest, ResetAllUnbindsEveryNotification)
{
    int32 Calls = 0;
    FTestNotifications::OnSomething.AddLambda([&Calls](int32) { ++Calls; });
    FTestNotifications::OnOther.AddLambda([&Calls] { ++Calls; });
    FProcessDelegates::ResetAll();
    EXPECT_FALSE(FTestNotifications::OnSomething.IsBound());
    EXPECT_FALSE(FTestNotifications::OnOther.IsBound());
    FTestNotifications::OnSomething.Broadcast(1);
    FTestNotifications::OnOther.Broadcast();
    EXPECT_EQ(Calls, 0);
}
