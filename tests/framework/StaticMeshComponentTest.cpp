// The static mesh component's dynamic material instances.
#include "QuelvanStaticMeshComponent.h"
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
        SetRootComponent(Mesh);
    }
    UQuelvanStaticMeshComponent* Mesh = nullptr;
};

// A null entry still makes a slot, so the mesh has as many slots as Materials has entries.
UStaticMesh* MakeMesh(const std::vector<UMaterialInterface*>& Materials)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    for (UMaterialInterface* Material : Materials)
    {
        Mesh->StaticMaterials.push_back({Material, NAME_None});
    }
    return Mesh;
}

using StaticMeshComponentTest = SceneWorldTest;
} // namespace

TEST_F(StaticMeshComponentTest, EveryMaterialSlotGetsADynamicInstanceOnEachRegistration)
{
    UMaterial* Stone = NewObject<UMaterial>();
    UMaterial* Moss = NewObject<UMaterial>();
    FActorSpawnParameters Parameters;
    // Deferred so that the mesh is already set when FinishSpawning registers the component and its
    // list is built.
    Parameters.bDeferConstruction = true;
    AMeshActor* Actor = Hold(World->SpawnActor<AMeshActor>(Parameters));
    UQuelvanStaticMeshComponent* Mesh = Actor->Mesh;
    // The third slot has no material: its entry is none.
    Mesh->SetStaticMesh(MakeMesh({Stone, Moss, nullptr}));
    Actor->FinishSpawning(FTransform(), true);

    ASSERT_EQ(Mesh->MaterialInstanceDynamicList.size(), 3u);
    // A copy, because the component's own list is rebuilt below and has to be compared with this
    // state.
    const std::vector<TObjectPtr<UMaterialInstanceDynamic>> First = Mesh->MaterialInstanceDynamicList;
    EXPECT_EQ(First[0]->Parent.Get(), Stone);
    EXPECT_EQ(First[1]->Parent.Get(), Moss);
    EXPECT_EQ(First[2].Get(), nullptr);
    // The slots themselves must answer the listed instances, and the third must answer null like
    // its entry.
    for (size_t Index = 0; Index < First.size(); ++Index)
    {
        EXPECT_EQ(Mesh->GetMaterial(int32(Index)), First[Index].Get()) << Index;
    }
    EXPECT_EQ(First[0]->GetOuter(), Mesh);

    // Registering again rebuilds the list with the instances the slots already hold.
    Mesh->UnregisterComponent();
    Mesh->RegisterComponent();
    EXPECT_EQ(Mesh->MaterialInstanceDynamicList, First);

    // A mesh with fewer slots, and none at all.
    Mesh->UnregisterComponent();
    Mesh->SetStaticMesh(MakeMesh({Moss}));
    // Emptied so that slot 0 starts without the instance made from Stone and needs a new one, made
    // from Moss.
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
