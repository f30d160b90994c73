// The static mesh component's dynamic material instances, and the suite's string table.
#include "QuelvanStaticMeshComponent.h"
#include "QuelvanStringTable.h"
#include "SceneTestSupport.h"

namespace
{
class AMeshActor : public AActor
{
    DECLARE_UCLASS(AMeshActor, AActor, "/Script/QuelvanFrameworkTests")

public:
    AMeshActor()
    {
        Mesh = CreateDefaultSubobject<UQuelvanStaticMeshComponent>(FName("Mesh"));
        // As the root component, the mesh is registered along with the actor, which is when it
        // builds its list of instances.
        SetRootComponent(Mesh);
    }
    UQuelvanStaticMeshComponent* Mesh = nullptr;
};

// One slot per entry, in order. A null entry still makes a slot, so indices match the list passed
// in.
UStaticMesh* MakeMesh(const std::vector<UMaterialInterface*>& Materials)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    for (UMaterialInterface* Material : Materials)
    {
        Mesh->StaticMaterials.push_back({Material, NAME_None});
    }
    return Mesh;
}

using MeshAndStringTableTest = SceneWorldTest;
} // namespace

TEST_F(MeshAndStringTableTest, EveryMaterialSlotGetsADynamicInstanceOnEachRegistration)
{
    UMaterial* Stone = NewObject<UMaterial>();
    UMaterial* Moss = NewObject<UMaterial>();
    FActorSpawnParameters Parameters;
    // Holds registration back until FinishSpawning, so the mesh is already set when the component
    // builds its list.
    Parameters.bDeferConstruction = true;
    AMeshActor* Actor = Hold(World->SpawnActor<AMeshActor>(Parameters));
    UQuelvanStaticMeshComponent* Mesh = Actor->Mesh;
    // The third slot has no material: its entry is none.
    Mesh->SetStaticMesh(MakeMesh({Stone, Moss, nullptr}));
    Actor->FinishSpawning(FTransform(), true);

    ASSERT_EQ(Mesh->MaterialInstanceDynamicList.size(), 3u);
    // A copy, because registering again rebuilds the component's list and a reference would
    // compare it with itself.
    const std::vector<TObjectPtr<UMaterialInstanceDynamic>> First = Mesh->MaterialInstanceDynamicList;
    EXPECT_EQ(First[0]->Parent.Get(), Stone);
    EXPECT_EQ(First[1]->Parent.Get(), Moss);
    EXPECT_EQ(First[2].Get(), nullptr);
    for (size_t Index = 0; Index < First.size(); ++Index)
    {
        EXPECT_EQ(Mesh->GetMaterial(int32(Index)), First[Index].Get()) << Index;
    }
    EXPECT_EQ(First[0]->GetOuter(), Mesh);

    // Registering again rebuilds the list with the instances the slots already hold.
    Mesh->UnregisterComponent();
    Mesh->RegisterComponent();
    // The same pointers, so no instance is made on top of an instance and parameters set on them
    // survive.
    EXPECT_EQ(Mesh->MaterialInstanceDynamicList, First);

    // A mesh with fewer slots, and none at all.
    Mesh->UnregisterComponent();
    Mesh->SetStaticMesh(MakeMesh({Moss}));
    // Slot 0 still holds the instance made from Stone. Left there it would be taken up again, and
    // the parent would be Stone and not Moss.
    Mesh->OverrideMaterials.clear();
    Mesh->RegisterComponent();
    ASSERT_EQ(Mesh->MaterialInstanceDynamicList.size(), 1u);
    EXPECT_EQ(Mesh->MaterialInstanceDynamicList[0]->Parent.Get(), Moss);
    Mesh->UnregisterComponent();
    Mesh->SetStaticMesh(nullptr);
    Mesh->RegisterComponent();
    EXPECT_TRUE(Mesh->MaterialInstanceDynamicList.empty());
    // Slots outside the mesh take nothing and answer none.
    const size_t Overrides = Mesh->OverrideMaterials.size();
    Mesh->SetMaterial(5, Stone);
    EXPECT_EQ(Mesh->OverrideMaterials.size(), Overrides);
    EXPECT_EQ(Mesh->CreateDynamicMaterialInstance(-1, Stone), nullptr);
}

TEST_F(MeshAndStringTableTest, AStringTableMapsKeysToSourceStringsInItsNamespace)
{
    UQuelvanStringTable* Table = NewObject<UQuelvanStringTable>(GetTransientPackage(), FName("ST_Menu"));
    EXPECT_TRUE(Table->IsA<UStringTable>());
    // The table is identified by its full path, not by its bare name.
    EXPECT_EQ(Table->GetStringTableId(), FName(Table->GetPathName()));
    // Edits made through this pointer are seen through GetStringTable, so both reach the same
    // table.
    const std::shared_ptr<FStringTable> Strings = Table->GetMutableStringTable();
    Strings->SetNamespace(FString("Menu"));
    Strings->SetSourceString(FString("Start"), FString("Start game"));
    Strings->SetSourceString(FString("Quit"), FString("Quit"));
    // Setting a key again replaces its string: three calls leave two entries, and Start reads "New
    // game".
    Strings->SetSourceString(FString("Start"), FString("New game"));
    EXPECT_EQ(Table->GetStringTable()->GetNamespace(), FString("Menu"));
    EXPECT_EQ(Table->GetStringTable()->Num(), 2);

    // A marker value, so that a lookup that writes its output can be told from one that leaves it.
    FString Found("untouched");
    EXPECT_TRUE(Table->GetStringTable()->GetSourceString(FString("Start"), Found));
    EXPECT_EQ(Found, FString("New game"));
    // Keys compare exactly; a missing key leaves the output alone.
    Found = FString("untouched");
    EXPECT_FALSE(Table->GetStringTable()->GetSourceString(FString("start"), Found));
    EXPECT_EQ(Found, FString("untouched"));

    std::vector<FString> Keys;
    Table->GetStringTable()->EnumerateSourceStrings(
        [&Keys](const FString& Key, const FString&)
        {
            Keys.push_back(Key);
            // Returning true asks for the next entry, so the lambda sees the whole table.
            return true;
        });
    // The order is by key and not by insertion, as Start was set before Quit.
    EXPECT_EQ(Keys, (std::vector<FString>{FString("Quit"), FString("Start")}));
    Strings->RemoveSourceString(FString("Quit"));
    EXPECT_FALSE(Table->GetStringTable()->GetSourceString(FString("Quit"), Found));
    Strings->ClearSourceStrings();
    EXPECT_EQ(Table->GetStringTable()->Num(), 0);
}
