// Interfaces: which classes implement one, and how an interface's native event reaches a script override,
// the native default or nothing.
#include "object/Interface.h"

#include <gtest/gtest.h>

namespace
{
class UTestGreeterInterface : public UInterface
{
    DECLARE_UINTERFACE(UTestGreeterInterface)
};

class ITestGreeterInterface
{
public:
    virtual ~ITestGreeterInterface() = default;

    // The native event, with its default.
    virtual FString Greet_Implementation(int32 Times) { return FString::Printf("hello x%d", Times); }
    static FString Execute_Greet(UObject* Object, int32 Times)
    {
        return ExecuteInterfaceEvent(Object, FName("Greet"), &ITestGreeterInterface::Greet_Implementation,
                                     Times);
    }
};
} // namespace

IMPLEMENT_UINTERFACE(UTestGreeterInterface, ITestGreeterInterface, "/Script/EngineTests")

namespace
{
class UTestGreeter : public UObject, public ITestGreeterInterface
{
    DECLARE_UCLASS(UTestGreeter, UObject, "/Script/EngineTests")
};

// A script class below the native one overrides the event in C++.
class UTestLoudGreeter : public UTestGreeter
{
    DECLARE_UCLASS(UTestLoudGreeter, UTestGreeter, "/Script/EngineTests")

public:
    FString Greet_Implementation(int32 Times) override { return FString::Printf("HELLO x%d", Times); }
};

class UTestAbstractGreeter : public UObject, public ITestGreeterInterface
{
    DECLARE_UCLASS_FLAGS(UTestAbstractGreeter, UObject, "/Script/EngineTests", CLASS_Abstract)
};

class UTestStranger : public UObject
{
    DECLARE_UCLASS(UTestStranger, UObject, "/Script/EngineTests")
};
} // namespace

TEST(InterfaceTest, ClassesImplementAnInterfaceThroughTheirObjectsOrByDeclaringIt)
{
    UClass* Interface = UTestGreeterInterface::StaticClass();
    EXPECT_TRUE(Interface->HasAnyClassFlags(CLASS_Interface));
    EXPECT_FALSE(Interface->CanCreateInstance());
    EXPECT_TRUE(Interface->IsChildOf(UInterface::StaticClass()));

    EXPECT_TRUE(UTestGreeter::StaticClass()->ImplementsInterface(Interface));
    EXPECT_TRUE(UTestLoudGreeter::StaticClass()->ImplementsInterface(Interface));
    // A script class inherits its native parent's interfaces.
    UClass* ScriptGreeter =
        UClass::CreateRuntimeClass(FString("/Game/BP_Greeter.BP_Greeter_C"), UTestGreeter::StaticClass());
    EXPECT_TRUE(ScriptGreeter->ImplementsInterface(Interface));

    EXPECT_FALSE(UTestStranger::StaticClass()->ImplementsInterface(Interface));
    EXPECT_FALSE(UTestStranger::StaticClass()->ImplementsInterface(nullptr));
    // Only interface classes are implemented.
    EXPECT_FALSE(UTestGreeter::StaticClass()->ImplementsInterface(UObject::StaticClass()));
    // There is no object of an abstract class to ask.
    EXPECT_FALSE(UTestAbstractGreeter::StaticClass()->ImplementsInterface(Interface));

    // A script class whose native parent does not implement it declares it, and a child inherits that.
    UClass* ScriptStranger =
        UClass::CreateRuntimeClass(FString("/Game/BP_Stranger.BP_Stranger_C"), UTestStranger::StaticClass());
    EXPECT_FALSE(ScriptStranger->ImplementsInterface(Interface));
    ScriptStranger->AddInterface(Interface);
    ScriptStranger->AddInterface(UObject::StaticClass());
    EXPECT_TRUE(ScriptStranger->ImplementsInterface(Interface));
    UClass* Child =
        UClass::CreateRuntimeClass(FString("/Game/BP_StrangerChild.BP_StrangerChild_C"), ScriptStranger);
    EXPECT_TRUE(Child->ImplementsInterface(Interface));
    EXPECT_FALSE(UTestStranger::StaticClass()->ImplementsInterface(Interface));
}

TEST(InterfaceTest, ExecuteRunsTheScriptOverrideElseTheNativeEventElseNothing)
{
    EXPECT_EQ(ITestGreeterInterface::Execute_Greet(NewObject<UTestGreeter>(), 2), FString("hello x2"));
    EXPECT_EQ(ITestGreeterInterface::Execute_Greet(NewObject<UTestLoudGreeter>(), 3), FString("HELLO x3"));
    EXPECT_EQ(Cast<ITestGreeterInterface>(NewObject<UTestStranger>()), nullptr);
    EXPECT_NE(Cast<ITestGreeterInterface>(NewObject<UTestGreeter>()), nullptr);

    // A script function of the event's name overrides the native event...
    UClass* Scripted =
        UClass::CreateRuntimeClass(FString("/Game/BP_Scripted.BP_Scripted_C"), UTestGreeter::StaticClass());
    Scripted->AddFunction<FString(int32)>(FName("Greet"), [](UObject*, int32 Times)
                                          { return FString::Printf("scripted x%d", Times); });
    EXPECT_EQ(
        ITestGreeterInterface::Execute_Greet(NewObject<UTestGreeter>(GetTransientPackage(), Scripted), 4),
        FString("scripted x4"));
    // ...and implements it on a class with no native implementation.
    UClass* Declared =
        UClass::CreateRuntimeClass(FString("/Game/BP_Declared.BP_Declared_C"), UTestStranger::StaticClass());
    Declared->AddInterface(UTestGreeterInterface::StaticClass());
    Declared->AddFunction<FString(int32)>(FName("Greet"),
                                          [](UObject* Self, int32) { return Self->GetClass()->GetName(); });
    EXPECT_EQ(
        ITestGreeterInterface::Execute_Greet(NewObject<UTestStranger>(GetTransientPackage(), Declared), 1),
        FString("BP_Declared_C"));

    // A function of another signature is no override; no implementation at all answers the default.
    UClass* Mismatched = UClass::CreateRuntimeClass(FString("/Game/BP_Mismatched.BP_Mismatched_C"),
                                                    UTestGreeter::StaticClass());
    Mismatched->AddFunction<void()>(FName("Greet"), [](UObject*) {});
    EXPECT_EQ(
        ITestGreeterInterface::Execute_Greet(NewObject<UTestGreeter>(GetTransientPackage(), Mismatched), 5),
        FString("hello x5"));
    EXPECT_EQ(ITestGreeterInterface::Execute_Greet(NewObject<UTestStranger>(), 1), FString());
    EXPECT_EQ(ITestGreeterInterface::Execute_Greet(nullptr, 1), FString());
    CollectGarbage();
}
