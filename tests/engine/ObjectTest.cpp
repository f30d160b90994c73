/*
 * Exercises object names, class objects, garbage collection, weak and soft pointers, the asset
 * registry and delegates. Small test classes record in plain fields what the object system called
 * on them, and the tests read those fields back. An object stays in memory until CollectGarbage
 * finds that neither the root set, a strong pointer nor the registry holds it, so many tests drop
 * their pointers and collect before they end. The registry is shared by all tests, so those that
 * fill it reset it first and last.
 */
#include "object/Class.h"
#include "object/Delegate.h"
#include "object/SoftObjectPath.h"

#include <gtest/gtest.h>

namespace
{
// Serves as the object under test for collection, weak pointers and delegates: its handlers and
// overrides only write to its fields.
class UTestThing : public UObject
{
    DECLARE_UCLASS(UTestThing, UObject, "/Script/EngineTests")

public:
    int32 Value = 1;
    // A strong reference from one object to another, used to build a chain that lives and dies
    // with its head.
    TObjectPtr<UObject> Held;
    // The count is static because the object itself is gone by the time a test reads it.
    void BeginDestroy() override { ++DestroyedCount; }
    void OnPing() { ++Pings; }
    void OnValue(int32 V) { Value = V; }
    int32 Pings = 0;
    // How often the object was told it became garbage, and whether it already was then.
    int32 MarkedCount = 0;
    bool bGarbageWhenMarked = false;
    static inline int32 DestroyedCount = 0;

protected:
    // Runs from within MarkAsGarbage. Reading IsGarbage here shows whether the flag was set before
    // the hook was called.
    void MarkedAsGarbage() override
    {
        ++MarkedCount;
        bGarbageWhenMarked = IsGarbage();
    }
};

// Adds nothing of its own; it supplies a class below UTestThing for the hierarchy, typed load and
// name checks.
class UTestDerived : public UTestThing
{
    DECLARE_UCLASS(UTestDerived, UTestThing, "/Script/EngineTests")
};

// The abstract flag alone is what makes NewObject answer null for this class.
class UTestAbstract : public UObject
{
    DECLARE_UCLASS_FLAGS(UTestAbstract, UObject, "/Script/EngineTests", CLASS_Abstract)
};

// Keeps how often PostLoad ran and the value it found.
class UTestLoaded : public UObject
{
    DECLARE_UCLASS(UTestLoaded, UObject, "/Script/EngineTests")

public:
    // Copying the value shows which assignments came before PostLoad: anything written later
    // changes Value but not the copy.
    void PostLoad() override
    {
        ++PostLoads;
        ValueAtPostLoad = Value;
    }
    int32 Value = 0;
    int32 PostLoads = 0;
    // Starts at -1 so that a PostLoad that never ran differs from one that found 0.
    int32 ValueAtPostLoad = -1;
};
} // namespace

TEST(ObjectTest, NamesAreGeneratedOrUniquifiedPerOuter)
{
    UTestThing* Outer = NewObject<UTestThing>();
    UTestThing* A = NewObject<UTestThing>(Outer, FName("Same"));
    UTestThing* B = NewObject<UTestThing>(Outer, FName("Same"));
    UTestThing* C = NewObject<UTestThing>(GetTransientPackage(), FName("Same"));
    EXPECT_EQ(A->GetName(), FString("Same"));
    // The second object under the same outer gets a numbered suffix, while the third has another
    // outer and keeps the plain name.
    EXPECT_EQ(B->GetName(), FString("Same_1"));
    EXPECT_EQ(C->GetName(), FString("Same"));
    // A generated name is the class name without its U prefix, then an underscore and a number.
    EXPECT_TRUE(NewObject<UTestThing>(Outer)->GetName().StartsWith(FString("TestThing_")));
    EXPECT_EQ(A->GetOuter(), Outer);
    // A destroyed object gives its name back at once.
    A->MarkAsGarbage();
    // No collection has run in between: marking alone frees the name.
    EXPECT_EQ(NewObject<UTestThing>(Outer, FName("Same"))->GetName(), FString("Same"));
    CollectGarbage();
}

TEST(ObjectTest, GeneratedNamesOfObjectsThatAreGoneAreUsedAgain)
{
    // Making and dropping objects must not add a new name for every object made.
    const TWeakObjectPtr<UTestDerived> First = NewObject<UTestDerived>();
    const FString Name = First->GetName();
    CollectGarbage();
    ASSERT_FALSE(First.IsValid());
    TObjectPtr<UTestDerived> Second = NewObject<UTestDerived>();
    EXPECT_EQ(Second->GetName(), Name);
    // A number whose name was taken by hand is skipped.
    Second->MarkAsGarbage();
    // Marking Second freed the generated name, and this object takes it explicitly. The next
    // generated name must therefore be a different one, though the number would otherwise be due
    // again.
    TObjectPtr<UTestDerived> Named = NewObject<UTestDerived>(GetTransientPackage(), FName(Name));
    EXPECT_EQ(Named->GetName(), Name);
    EXPECT_NE(NewObject<UTestDerived>()->GetName(), Name);
    Second = nullptr;
    Named = nullptr;
    CollectGarbage();
}

TEST(ObjectTest, ClassesKnowTheirHierarchyDefaultsAndPaths)
{
    UClass* Derived = UTestDerived::StaticClass();
    EXPECT_TRUE(Derived->IsChildOf(UTestThing::StaticClass()));
    EXPECT_FALSE(UTestThing::StaticClass()->IsChildOf(Derived));
    EXPECT_EQ(Derived->GetName(), FString("TestDerived"));
    // The first argument is the required base: a class found by path is answered only if it is
    // that base or below it.
    EXPECT_EQ(StaticLoadClass(UTestThing::StaticClass(), nullptr, FString("/Script/EngineTests.TestDerived")),
              Derived);
    // The path is good, but TestThing is the parent of TestDerived, not a child, so the answer is
    // null.
    EXPECT_EQ(StaticLoadClass(UTestDerived::StaticClass(), nullptr, FString("/Script/EngineTests.TestThing")),
              nullptr);
    // The default object is made once and the same one is answered afterwards.
    EXPECT_EQ(Derived->GetDefaultObject(), Derived->GetDefaultObject());
    EXPECT_TRUE(Derived->GetDefaultObject()->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(NewObject<UTestAbstract>(), nullptr);
    // The requested class must fit the template type. UObject is above UTestThing, so null comes
    // back instead of a wrongly typed pointer.
    EXPECT_EQ(NewObject<UTestThing>(GetTransientPackage(), UObject::StaticClass()), nullptr);

    // TSubclassOf checks the class it is given and holds null when that class is not below its
    // type.
    TSubclassOf<UTestDerived> Sub(UTestThing::StaticClass());
    EXPECT_EQ(Sub.Get(), nullptr);
    Sub = Derived;
    EXPECT_EQ(Sub.Get(), Derived);
}

TEST(ObjectTest, RuntimeClassesRunTheirInitializersAndLoadByPath)
{
    // Initializers run from parent to child on top of the native defaults: Value starts at 1, this
    // one sets 7, and the child's makes it 7 * 3 = 21. In the opposite order the result would be
    // 7.
    UClass* Blueprint =
        UClass::CreateRuntimeClass(FString("/Game/Tests/BP_Thing.BP_Thing_C"), UTestThing::StaticClass(),
                                   [](UObject* O) { static_cast<UTestThing*>(O)->Value = 7; });
    UClass* Child = UClass::CreateRuntimeClass(FString("/Game/Tests/BP_Child.BP_Child_C"), Blueprint,
                                               [](UObject* O) { static_cast<UTestThing*>(O)->Value *= 3; });
    UTestThing* Made = NewObject<UTestThing>(GetTransientPackage(), Child);
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->Value, 21);
    EXPECT_EQ(Made->GetClass(), Child);
    EXPECT_TRUE(Made->IsA<UTestThing>());
    // The class prefix and quotes around a path are dropped before the lookup.
    EXPECT_EQ(StaticLoadClass(UTestThing::StaticClass(), nullptr,
                              FString("Class'/Game/Tests/BP_Thing.BP_Thing_C'")),
              Blueprint);
    // A path without an object part is completed from its last segment, here to
    // BP_Child.BP_Child_C.
    EXPECT_EQ(StaticLoadClass(UTestThing::StaticClass(), nullptr, FString("/Game/Tests/BP_Child")), Child);
    EXPECT_EQ(StaticLoadClass(UTestThing::StaticClass(), nullptr, FString("/Game/Tests/Missing")), nullptr);
}

TEST(ObjectTest, CollectionDeletesOnlyWhatNothingHolds)
{
    // Objects left over from earlier tests are cleared first and the count is zeroed, so the
    // totals below belong to this test alone.
    CollectGarbage();
    UTestThing::DestroyedCount = 0;
    TObjectPtr<UTestThing> Held = NewObject<UTestThing>();
    UTestThing* Rooted = NewObject<UTestThing>();
    // Nothing else holds this object; being in the root set is enough to keep it through the next
    // two collections.
    Rooted->AddToRoot();
    UTestThing* Chain = NewObject<UTestThing>();
    // From here on Chain is held only through the member of the first object, not by the raw local
    // pointer.
    Held->Held = Chain;
    const TWeakObjectPtr<UTestThing> Loose = NewObject<UTestThing>();
    const TWeakObjectPtr<UTestThing> WeakChain = Chain;

    // Nothing is deleted before a collection runs.
    EXPECT_TRUE(Loose.IsValid());
    CollectGarbage();
    EXPECT_FALSE(Loose.IsValid());
    EXPECT_TRUE(WeakChain.IsValid());
    // Only Loose was unheld. Held, Rooted and Chain remain.
    EXPECT_EQ(UTestThing::DestroyedCount, 1);

    // Dropping the head of a chain frees the whole chain in one collection.
    Held = nullptr;
    CollectGarbage();
    EXPECT_FALSE(WeakChain.IsValid());
    // Held and Chain went together: 1 + 2 = 3.
    EXPECT_EQ(UTestThing::DestroyedCount, 3);

    Rooted->RemoveFromRoot();
    CollectGarbage();
    EXPECT_EQ(UTestThing::DestroyedCount, 4);
}

TEST(ObjectTest, WeakPointersDieWithGarbageAndCompareEqualWhenBothDead)
{
    TObjectPtr<UTestThing> A = NewObject<UTestThing>();
    TObjectPtr<UTestThing> B = NewObject<UTestThing>();
    TWeakObjectPtr<UTestThing> WeakA = A.Get();
    TWeakObjectPtr<UTestThing> WeakB = B.Get();
    EXPECT_FALSE(WeakA == WeakB);
    A->MarkAsGarbage();
    // Marking is enough for Get to answer null, though A still holds the memory.
    EXPECT_EQ(WeakA.Get(), nullptr);
    // Passing true asks for the object even when it is garbage, as long as it has not been
    // deleted.
    EXPECT_EQ(WeakA.Get(true), A.Get());
    // One side is dead and the other alive, so they differ.
    EXPECT_FALSE(WeakA == WeakB);
    B->MarkAsGarbage();
    // Two dead pointers are equal even though they pointed to different objects, and the next
    // check shows that a dead one also equals one that was never set.
    EXPECT_TRUE(WeakA == WeakB);
    EXPECT_TRUE(WeakA == TWeakObjectPtr<UTestThing>());
    // Memory stays while held, so calls on a destroyed object remain safe until collection.
    EXPECT_EQ(A->Value, 1);
    A = nullptr;
    B = nullptr;
    CollectGarbage();
}

TEST(ObjectTest, AnObjectIsToldOnceThatItBecameGarbage)
{
    TObjectPtr<UTestThing> A = NewObject<UTestThing>();
    EXPECT_EQ(A->MarkedCount, 0);
    A->MarkAsGarbage();
    // The second call finds the object already marked and does not reach the hook again.
    A->MarkAsGarbage();
    EXPECT_EQ(A->MarkedCount, 1);
    EXPECT_TRUE(A->bGarbageWhenMarked);
    A = nullptr;
    CollectGarbage();
}

TEST(AssetTest, PathsLoadRegisteredObjectsFactoriesAndRedirectors)
{
    FAssetRegistry::Reset();
    UTestThing* Thing = NewObject<UTestThing>();
    FAssetRegistry::RegisterObject(FString("/Game/Things/Thing.Thing"), Thing);
    int32 FactoryRuns = 0;
    // The factory is only stored here. It runs on the first load of its path, and the counter
    // shows how often.
    FAssetRegistry::RegisterFactory(FString("/Game/Things/Lazy.Lazy"),
                                    [&FactoryRuns]() -> UObject*
                                    {
                                        ++FactoryRuns;
                                        return NewObject<UTestDerived>();
                                    });
    FAssetRegistry::AddRedirector(FString("/Game/Old/Thing.Thing"), FString("/Game/Things/Thing.Thing"));
    // These two redirect to each other. Loading either must give up and answer null instead of
    // following the loop for ever.
    FAssetRegistry::AddRedirector(FString("/Game/Loop/A.A"), FString("/Game/Loop/B.B"));
    FAssetRegistry::AddRedirector(FString("/Game/Loop/B.B"), FString("/Game/Loop/A.A"));

    // The short form stands for /Game/Things/Thing.Thing. The next lines reach the same object
    // through a class prefix, in other letter case and through a redirector.
    EXPECT_EQ(FSoftObjectPath("/Game/Things/Thing").TryLoad(), Thing);
    EXPECT_EQ(FSoftObjectPath("TestThing'/Game/Things/Thing.Thing'").TryLoad(), Thing);
    EXPECT_EQ(FSoftObjectPath("/game/things/thing.thing").TryLoad(), Thing);
    EXPECT_EQ(FSoftObjectPath("/Game/Old/Thing.Thing").TryLoad(), Thing);
    EXPECT_EQ(FSoftObjectPath("/Game/Loop/A.A").TryLoad(), nullptr);
    // A path that does not begin with a slash is not resolved.
    EXPECT_EQ(FSoftObjectPath("Things/Thing.Thing").TryLoad(), nullptr);

    const TSoftObjectPtr<UTestDerived> Lazy(FSoftObjectPath("/Game/Things/Lazy.Lazy"));
    // Get only looks for an object already in memory; it does not run the factory.
    EXPECT_EQ(Lazy.Get(), nullptr);
    UTestDerived* Loaded = Lazy.LoadSynchronous();
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Lazy.Get(), Loaded);
    EXPECT_EQ(Lazy.LoadSynchronous(), Loaded);
    // The second LoadSynchronous found the object made by the first, so the factory ran once.
    EXPECT_EQ(FactoryRuns, 1);
    // The object exists but is a plain UTestThing, so a pointer typed for the derived class
    // answers null.
    EXPECT_EQ(TSoftObjectPtr<UTestDerived>(FSoftObjectPath("/Game/Things/Thing.Thing")).LoadSynchronous(),
              nullptr);
    EXPECT_EQ(TSoftObjectPtr<UTestThing>().LoadSynchronous(), nullptr);

    // The registry keeps its objects alive.
    CollectGarbage();
    // Thing is a raw pointer and holds nothing. The object survived the collection only through
    // its registration.
    EXPECT_EQ(FSoftObjectPath("/Game/Things/Thing.Thing").TryLoad(), Thing);
    FAssetRegistry::Reset();
    CollectGarbage();
}

TEST(AssetTest, PostLoadRunsOnceOnEachLoadedObjectAfterItsSavedValues)
{
    FAssetRegistry::Reset();
    // A native object made in code is not loaded.
    EXPECT_EQ(NewObject<UTestLoaded>()->PostLoads, 0);

    // A class made at run time holds saved defaults: its objects, its default object too, are loaded.
    UClass* Saved =
        UClass::CreateRuntimeClass(FString("/Game/Tests/BP_Loaded.BP_Loaded_C"), UTestLoaded::StaticClass(),
                                   [](UObject* O) { static_cast<UTestLoaded*>(O)->Value = 7; });
    const UTestLoaded* FromClass = NewObject<UTestLoaded>(GetTransientPackage(), Saved);
    EXPECT_EQ(FromClass->PostLoads, 1);
    // The class initializer had already set 7 when PostLoad ran.
    EXPECT_EQ(FromClass->ValueAtPostLoad, 7);
    EXPECT_EQ(Saved->GetDefaultObject<UTestLoaded>()->PostLoads, 1);

    // An asset's objects, whatever their class, get PostLoad once the whole asset is made; an asset it
    // loads on the way is finished before the outer one goes on.
    UTestLoaded* Part = nullptr;
    // Part and Inner are filled in by the outer factory, so the checks after the load can look at
    // objects the asset itself does not return.
    UTestLoaded* Inner = nullptr;
    FAssetRegistry::RegisterFactory(FString("/Game/Tests/Inner.Inner"),
                                    []() -> UObject*
                                    {
                                        UTestLoaded* Made = NewObject<UTestLoaded>();
                                        Made->Value = 3;
                                        return Made;
                                    });
    FAssetRegistry::RegisterFactory(FString("/Game/Tests/Outer.Outer"),
                                    [&]() -> UObject*
                                    {
                                        UTestLoaded* Made = NewObject<UTestLoaded>();
                                        Made->Value = 5;
                                        // The initializer of Saved gives 7, then the factory
                                        // writes 9. Outside a load this object would get PostLoad
                                        // straight away; inside one it waits for the whole asset
                                        // and sees 9.
                                        Part = NewObject<UTestLoaded>(Made, Saved);
                                        Part->Value = 9;
                                        Inner =
                                            Cast<UTestLoaded>(FSoftObjectPath("/Game/Tests/Inner").TryLoad());
                                        // The nested load is complete at this point, PostLoad
                                        // included, while Part, which belongs to the outer asset,
                                        // is still waiting.
                                        EXPECT_EQ(Inner->PostLoads, 1);
                                        EXPECT_EQ(Part->PostLoads, 0);
                                        // Written after the nested load. Had the end of that load
                                        // also finished the outer asset, PostLoad would have seen
                                        // 5 instead of 6.
                                        Made->Value = 6;
                                        return Made;
                                    });
    const TSoftObjectPtr<UTestLoaded> Outer(FSoftObjectPath("/Game/Tests/Outer.Outer"));
    UTestLoaded* Loaded = Outer.LoadSynchronous();
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded->PostLoads, 1);
    EXPECT_EQ(Loaded->ValueAtPostLoad, 6);
    ASSERT_NE(Part, nullptr);
    EXPECT_EQ(Part->PostLoads, 1);
    EXPECT_EQ(Part->ValueAtPostLoad, 9);
    EXPECT_EQ(Inner->PostLoads, 1);
    EXPECT_EQ(Inner->ValueAtPostLoad, 3);
    // Loading again finds the loaded asset.
    EXPECT_EQ(Outer.LoadSynchronous(), Loaded);
    EXPECT_EQ(Loaded->PostLoads, 1);

    // A registered object is in memory already.
    UTestLoaded* InMemory = NewObject<UTestLoaded>();
    FAssetRegistry::RegisterObject(FString("/Game/Tests/InMemory.InMemory"), InMemory);
    EXPECT_EQ(FSoftObjectPath("/Game/Tests/InMemory").TryLoad(), InMemory);
    // Loading a path whose object was registered as in memory just answers the object and does not
    // call PostLoad.
    EXPECT_EQ(InMemory->PostLoads, 0);
    FAssetRegistry::Reset();
    CollectGarbage();
}

// Bindings of three kinds sit on one delegate: a free lambda, a lambda tied to an object and a
// member function.
TEST(DelegateTest, BroadcastsInBindingOrderAndSkipsDeadObjects)
{
    TMulticastDelegate<void(int32)> Delegate;
    std::vector<int32> Calls;
    TObjectPtr<UTestThing> Alive = NewObject<UTestThing>();
    TObjectPtr<UTestThing> Dying = NewObject<UTestThing>();
    Delegate.AddLambda([&](int32 V) { Calls.push_back(V); });
    Delegate.AddWeakLambda(Dying.Get(), [&](int32 V) { Calls.push_back(V * 100); });
    Delegate.AddUObject(Alive.Get(), &UTestThing::OnValue);
    // The object dies after it was bound, so the broadcast itself has to leave the binding out.
    // Otherwise Calls would also contain 5 * 100 = 500.
    Dying->MarkAsGarbage();
    EXPECT_FALSE(Delegate.IsBoundToObject(Dying.Get()));
    EXPECT_TRUE(Delegate.IsBoundToObject(Alive.Get()));
    Delegate.Broadcast(5);
    EXPECT_EQ(Calls, std::vector<int32>{5});
    EXPECT_EQ(Alive->Value, 5);

    // RemoveAll drops only the bindings tied to that object. The free lambda has no owner and
    // stays until Clear.
    Delegate.RemoveAll(Alive.Get());
    EXPECT_FALSE(Delegate.IsBoundToObject(Alive.Get()));
    Delegate.Clear();
    EXPECT_FALSE(Delegate.IsBound());
}

TEST(DelegateTest, DynamicBindingsAreIdentifiedByObjectAndFunction)
{
    TMulticastDelegate<void()> Delegate;
    TObjectPtr<UTestThing> Thing = NewObject<UTestThing>();
    Delegate.AddUniqueDynamic(Thing.Get(), &UTestThing::OnPing);
    // The same object and function are already bound, so nothing is added and one broadcast pings
    // once.
    Delegate.AddUniqueDynamic(Thing.Get(), &UTestThing::OnPing);
    Delegate.Broadcast();
    EXPECT_EQ(Thing->Pings, 1);
    // Remove then add again is idempotent.
    Delegate.RemoveDynamic(Thing.Get(), &UTestThing::OnPing);
    Delegate.AddDynamic(Thing.Get(), &UTestThing::OnPing);
    Delegate.Broadcast();
    EXPECT_EQ(Thing->Pings, 2);
    EXPECT_TRUE(Delegate.IsAlreadyBound(Thing.Get(), &UTestThing::OnPing));
}

TEST(DelegateTest, HandlersMayChangeBindingsDuringABroadcast)
{
    TMulticastDelegate<void()> Delegate;
    std::vector<char> Calls;
    // Both handles are captured by reference: the handler reads them when it runs, after the
    // AddLambda calls have returned and filled them in.
    FDelegateHandle Second;
    FDelegateHandle First = Delegate.AddLambda(
        [&]
        {
            Calls.push_back('a');
            Delegate.Remove(First); // itself
            Delegate.Remove(Second);
            Delegate.AddLambda([&] { Calls.push_back('n'); });
            // Bounds the recursion. Calls holds only 'a' here, so one inner broadcast runs; it
            // calls 'c' and 'n', then the outer one goes on with 'c', giving "acnc".
            if (Calls.size() < 3)
            {
                Delegate.Broadcast(); // re-entrant
            }
        });
    Second = Delegate.AddLambda([&] { Calls.push_back('b'); });
    Delegate.AddLambda([&] { Calls.push_back('c'); });
    Delegate.Broadcast();
    // 'b' was removed before its turn, the new binding waits for the next broadcast, and the inner
    // broadcast ran only what was live at its start.
    EXPECT_EQ(std::string(Calls.begin(), Calls.end()), "acnc");
    Calls.clear();
    // The first two bindings are gone for good, which leaves 'c' and then 'n' in binding order.
    Delegate.Broadcast();
    EXPECT_EQ(std::string(Calls.begin(), Calls.end()), "cn");
}

// A lone lambda binding, which the inline form calls without walking the list, may still change the
// bindings from its own call: the same results as the ordinary form.
TEST(DelegateTest, ALoneLambdaBindingMayChangeTheBindingsFromItsOwnCall)
{
    // Runs one scenario on either form of the delegate and returns the calls as text, with a bar
    // between the two outer broadcasts. In the first, 'a' runs and its inner broadcast calls 'n';
    // in the second only 'n' is left, hence "an|n".
    const auto Run = [](auto& Delegate)
    {
        std::string Calls;
        FDelegateHandle First;
        First = Delegate.AddLambda(
            [&]
            {
                Calls += 'a';
                Delegate.AddLambda([&] { Calls += 'n'; }); // not called by this broadcast
                Delegate.Remove(First);                    // dropped once the broadcast ends
                Delegate.Broadcast();                      // calls only the new one
            });
        Delegate.Broadcast();
        Calls += '|';
        Delegate.Broadcast();
        return Calls;
    };
    TMulticastDelegate<void()> Listed;
    TMulticastDelegate<void(), true> Inline;
    EXPECT_EQ(Run(Listed), "an|n");
    EXPECT_EQ(Run(Inline), "an|n");
}

// A delegate that keeps its first binding in place behaves as one that keeps them all behind a pointer:
// the same order and the same safety when handlers change the bindings, also when the first one goes.
TEST(DelegateTest, AnInlineFirstBindingKeepsTheOrderAndTheBroadcastRules)
{
    // The second template argument selects the form that keeps its first binding in place.
    TMulticastDelegate<void(), true> Delegate;
    EXPECT_FALSE(Delegate.IsBound());
    // Broadcasting with nothing bound must be harmless, the empty inline slot included.
    Delegate.Broadcast();
    std::string Calls;
    FDelegateHandle Second;
    FDelegateHandle First = Delegate.AddLambda(
        [&]
        {
            Calls += 'a';
            Delegate.Remove(First); // itself, from the inline slot
            Delegate.Remove(Second);
            Delegate.AddLambda([&] { Calls += 'n'; });
            if (Calls.size() < 3)
            {
                Delegate.Broadcast(); // re-entrant
            }
        });
    Second = Delegate.AddLambda([&] { Calls += 'b'; });
    Delegate.AddLambda([&] { Calls += 'c'; });
    Delegate.Broadcast();
    EXPECT_EQ(Calls, "acnc");
    Calls.clear();
    Delegate.Broadcast(); // 'c' moved up into the inline slot
    EXPECT_EQ(Calls, "cn");

    // The copy carries over both the inline binding and the listed one. The copied lambdas still
    // refer to the same Calls string.
    TMulticastDelegate<void(), true> Copy(Delegate);
    Calls.clear();
    Copy.Broadcast();
    EXPECT_EQ(Calls, "cn");

    TObjectPtr<UTestThing> Thing = NewObject<UTestThing>();
    TMulticastDelegate<void(), true> Dynamic;
    Dynamic.AddUniqueDynamic(Thing.Get(), &UTestThing::OnPing);
    // The duplicate check has to look into the inline slot too, since that is where the first
    // binding sits.
    Dynamic.AddUniqueDynamic(Thing.Get(), &UTestThing::OnPing);
    Dynamic.AddLambda([&] { Calls += 'z'; });
    Dynamic.Broadcast();
    EXPECT_EQ(Thing->Pings, 1);
    EXPECT_TRUE(Dynamic.IsBoundToObject(Thing.Get()));
    // Takes the binding out of the inline slot while the lambda after it stays bound, so the next
    // broadcast leaves Pings at 1.
    Dynamic.RemoveDynamic(Thing.Get(), &UTestThing::OnPing);
    EXPECT_FALSE(Dynamic.IsAlreadyBound(Thing.Get(), &UTestThing::OnPing));
    Dynamic.Broadcast();
    EXPECT_EQ(Thing->Pings, 1);
    Thing->MarkAsGarbage();
    Dynamic.AddWeakLambda(Thing.Get(), [&] { Calls += '!'; });
    Dynamic.Clear();
    EXPECT_FALSE(Dynamic.IsBound());
    // A cleared delegate can be bound again. Only 'y' is heard, so neither 'z' nor '!' outlived
    // Clear.
    Dynamic.AddLambda([&] { Calls += 'y'; });
    Calls.clear();
    Dynamic.Broadcast();
    EXPECT_EQ(Calls, "y");
}

TEST(DelegateTest, SingleCastAnswersDefaultWhenUnbound)
{
    TDelegate<int32(int32)> Delegate;
    // With nothing bound, Execute answers the default of its return type, 0 for an integer.
    EXPECT_EQ(Delegate.Execute(3), 0);
    TObjectPtr<UTestThing> Thing = NewObject<UTestThing>();
    Delegate.BindWeakLambda(Thing.Get(), [](int32 V) { return V * 2; });
    EXPECT_EQ(Delegate.Execute(3), 6);
    Thing->MarkAsGarbage();
    // The lambda uses nothing of the object, yet it counts as unbound once that object is garbage,
    // and Execute falls back to 0.
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_EQ(Delegate.Execute(3), 0);
}

TEST(ObjectTest, RenewedIdentityLeavesOldWeakPointersStale)
{
    TObjectPtr<UTestThing> Thing = NewObject<UTestThing>();
    const FWeakObjectPtr Before = Thing.Get();
    Thing->RenewIdentity();
    // The object lives on; to weak pointers from before it is gone, to new ones it is there.
    EXPECT_FALSE(Before.IsValid());
    const FWeakObjectPtr After = Thing.Get();
    EXPECT_EQ(After.Get(), Thing.Get());
    // Both were taken from the same object, but one is stale and the other live, so they differ.
    EXPECT_FALSE(Before == After);
    Thing = nullptr;
    CollectGarbage();
    // The new identity does not extend the object's life: once the strong pointer is dropped, the
    // collection takes it as usual.
    EXPECT_FALSE(After.IsValid());
}

TEST(AssetTest, AnObjectRegisteredAsOnDiskIsInMemoryOnlyOnceLoaded)
{
    FAssetRegistry::Reset();
    UTestThing* OnDisk = NewObject<UTestThing>();
    // The false argument registers the object as not yet loaded, although it already exists; the
    // registration below leaves it out and counts as in memory.
    FAssetRegistry::RegisterObject(FString("/Game/Things/OnDisk.OnDisk"), OnDisk, false);
    UTestThing* InMemory = NewObject<UTestThing>();
    FAssetRegistry::RegisterObject(FString("/Game/Things/InMemory.InMemory"), InMemory);

    const TSoftObjectPtr<UTestThing> Lazy(FSoftObjectPath("/Game/Things/OnDisk.OnDisk"));
    EXPECT_EQ(Lazy.Get(), nullptr);
    // Pending means that the path is set but its object is not in memory yet.
    EXPECT_TRUE(Lazy.IsPending());
    EXPECT_FALSE(FAssetRegistry::IsLoaded(FString("/Game/Things/OnDisk.OnDisk")));
    EXPECT_EQ(TSoftObjectPtr<UTestThing>(FSoftObjectPath("/Game/Things/InMemory.InMemory")).Get(), InMemory);

    // The first load marks it loaded; from then on Get finds it.
    EXPECT_EQ(Lazy.LoadSynchronous(), OnDisk);
    EXPECT_EQ(Lazy.Get(), OnDisk);
    EXPECT_TRUE(FAssetRegistry::IsLoaded(FString("/Game/Things/OnDisk.OnDisk")));

    // Registering again puts it back on disk.
    FAssetRegistry::RegisterObject(FString("/Game/Things/OnDisk.OnDisk"), OnDisk, false);
    // Lazy had found the object a moment ago, yet it answers null now: what counts is the
    // registry's current state, not an earlier result.
    EXPECT_EQ(Lazy.Get(), nullptr);
    FAssetRegistry::Reset();
    CollectGarbage();
}
