/*
 * Checks scalar parameters through a chain of dynamic material instances, and the material slots
 * of a mesh component. Both work by override: an instance answers from its own value or asks its
 * parent, and a slot shows the component's material or else the mesh's. The last test makes sure
 * that garbage collection follows a slot's override.
 */
#include "Engine/Materials/Material.h"
#include "CollisionTestActors.h"
#include "Engine/Materials/MaterialInstanceDynamic.h"
#include "Engine/Materials/StaticMesh.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace
{
TEST(MaterialTest, DynamicInstancesOverrideTheirParentChain)
{
    FTestWorld World;
    UMaterial* Base = NewObject<UMaterial>(World.Get());
    Base->ScalarParameters.Add(FName("Fade"), 1.0f);
    Base->ScalarParameters.Add(FName("Gloss"), 0.25f);
    UMaterialInstanceDynamic* First = UMaterialInstanceDynamic::Create(Base, World.Get());
    UMaterialInstanceDynamic* Second = UMaterialInstanceDynamic::Create(First, World.Get());

    EXPECT_EQ(First->GetOuter(), World.Get());
    EXPECT_EQ(Second->Parent, First);
    EXPECT_FLOAT_EQ(Second->K2_GetScalarParameterValue(FName("Fade")), 1.0f);

    // Second has no Fade of its own, so it sees the change at once: parents are asked at each
    // read, not copied at creation.
    First->SetScalarParameterValue(FName("Fade"), 0.5f);
    EXPECT_FLOAT_EQ(Second->K2_GetScalarParameterValue(FName("Fade")), 0.5f);
    // From here Second's own 0.1 hides First's 0.5, and nothing is written back up the chain.
    Second->SetScalarParameterValue(FName("Fade"), 0.1f);
    EXPECT_FLOAT_EQ(Second->K2_GetScalarParameterValue(FName("Fade")), 0.1f);
    EXPECT_FLOAT_EQ(First->K2_GetScalarParameterValue(FName("Fade")), 0.5f);
    EXPECT_FLOAT_EQ(Second->K2_GetScalarParameterValue(FName("Gloss")), 0.25f);

    // The 7.0 is a marker: a failed lookup returns false and must leave the output as it was.
    float Missing = 7.0f;
    EXPECT_FALSE(Second->GetScalarParameterValue(FName("Missing"), Missing));
    EXPECT_EQ(Missing, 7.0f);

    // An instance without parent or outer is allowed, and a value found nowhere reads as 0.
    UMaterialInstanceDynamic* Orphan = UMaterialInstanceDynamic::Create(nullptr, nullptr);
    EXPECT_EQ(Orphan->Parent, nullptr);
    EXPECT_EQ(Orphan->K2_GetScalarParameterValue(FName("Fade")), 0.0f);
}

TEST(MaterialTest, MeshSlotsComeFromTheMeshAndTakeOverrides)
{
    FTestWorld World;
    UMaterial* Stone = NewObject<UMaterial>(World.Get());
    UMaterial* Moss = NewObject<UMaterial>(World.Get());
    UStaticMesh* Mesh = NewObject<UStaticMesh>(World.Get());
    Mesh->StaticMaterials.Add(Stone);
    Mesh->StaticMaterials.Add(Moss);
    AMeshProbe* Wall = World.Spawn<AMeshProbe>();

    // Slots come from the assigned mesh, so a component without one has none to read or override.
    EXPECT_EQ(Wall->Mesh->GetNumMaterials(), 0);
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), nullptr);
    Wall->Mesh->SetMaterial(0, Stone);
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), nullptr) << "a slot that does not exist takes nothing";

    Wall->Mesh->SetStaticMesh(Mesh);
    ASSERT_EQ(Wall->Mesh->GetNumMaterials(), 2);
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), Stone);
    EXPECT_EQ(Wall->Mesh->GetMaterial(1), Moss);

    UMaterialInstanceDynamic* Fade = UMaterialInstanceDynamic::Create(Stone, Wall->Mesh);
    Wall->Mesh->SetMaterial(1, Fade);
    EXPECT_EQ(Wall->Mesh->GetMaterial(1), Fade);
    EXPECT_EQ(Wall->Mesh->GetMaterial(0), Stone);
    EXPECT_EQ(Mesh->StaticMaterials[1], Moss) << "overrides belong to the component, not the mesh";

    Wall->Mesh->SetMaterial(1, Moss);
    EXPECT_EQ(Wall->Mesh->GetMaterial(1), Moss);
    // With two slots the last index is 1; index 2 is ignored and does not add a slot.
    Wall->Mesh->SetMaterial(2, Fade);
    EXPECT_EQ(Wall->Mesh->GetNumMaterials(), 2);
}

TEST(MaterialTest, InstancesHeldByAMeshSlotSurviveCollection)
{
    FTestWorld World;
    UStaticMesh* Mesh = NewObject<UStaticMesh>(World.Get());
    // A null material still makes a slot; without it SetMaterial(0) below would be ignored.
    Mesh->StaticMaterials.Add(nullptr);
    AMeshProbe* Wall = World.Spawn<AMeshProbe>();
    Wall->Mesh->SetStaticMesh(Mesh);
    Wall->Tags.Add(FName("Keep"));
    // The slot is the instance's only holder, as having the component for an outer does not keep
    // an object alive.
    Wall->Mesh->SetMaterial(0, UMaterialInstanceDynamic::Create(nullptr, Wall->Mesh));

    CollectGarbage();

    ASSERT_TRUE(IsValid(Wall->Mesh->GetMaterial(0)));
    EXPECT_TRUE(Wall->ActorHasTag(FName("Keep")));
}
} // namespace
