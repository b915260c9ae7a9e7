/*
 * Checks what four item classes hold after construction, when an item counts as consumable, how
 * its identifier is built and which reflection flags its fields carry. The fixture registers the
 * compiled-in classes before a case and collects garbage after it, so a case only has to build its
 * items and read them. Table-driven cases create the concrete classes through their common base
 * URPGItem, and a subclass from ItemTestContent.h stands for an item without a type.
 */
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Registration.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Items/RPGPotionItem.h"
#include "Items/RPGSkillItem.h"
#include "Items/RPGTokenItem.h"
#include "Items/RPGWeaponItem.h"
#include "ItemTestContent.h"

#include <gtest/gtest.h>

namespace
{
class ItemTest : public ::testing::Test
{
protected:
    // Registration comes first because the cases look classes, properties and functions up by
    // reflection, and a case may also be run alone.
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    // The fixture keeps no reference to the items a case made, so they are left to this
    // collection.
    void TearDown() override { CollectGarbage(); }

    // The name given here becomes the object's own name, which the identifier cases read back as
    // the part after the colon.
    template <typename T>
    T* Make(const char* Name)
    {
        return NewObject<T>(nullptr, T::StaticClass(), FName(Name));
    }
};

// A row holds the getter rather than the class, so the class is asked for when the loop reaches
// the row.
struct FDefaultsCase
{
    UClass* (*ClassGetter)();
    const char* Type;
    int32 MaxCount;
    bool bConsumable;
};

TEST_F(ItemTest, EachItemClassFixesItsTypeAndDefaults)
{
    // The token is the one row with a count of 0 and also the one consumable row, in line with the
    // rule that a count limit makes an item non-consumable.
    const FDefaultsCase Cases[] = {
        // Class                            Type      MaxCount  Consumable
        {&URPGPotionItem::StaticClass, "Potion", 1, false},
        {&URPGSkillItem::StaticClass, "Skill", 1, false},
        {&URPGTokenItem::StaticClass, "Token", 0, true},
        {&URPGWeaponItem::StaticClass, "Weapon", 1, false},
    };
    const FSlateBrush DefaultBrush;
    for (const FDefaultsCase& Case : Cases)
    {
        // URPGItem serves only as the pointer type here; it is abstract, and the getter names the
        // concrete class to build.
        URPGItem* Item = NewObject<URPGItem>(nullptr, Case.ClassGetter());
        EXPECT_EQ(Item->ItemType, FPrimaryAssetType(Case.Type)) << Case.Type;
        EXPECT_EQ(Item->MaxCount, Case.MaxCount) << Case.Type;
        EXPECT_EQ(Item->IsConsumable(), Case.bConsumable) << Case.Type;
        EXPECT_EQ(Item->MaxLevel, 1) << Case.Type;
        EXPECT_EQ(Item->Price, 0) << Case.Type;
        EXPECT_EQ(Item->AbilityLevel, 1) << Case.Type;
        EXPECT_EQ(Item->GrantedAbility.Get(), nullptr) << Case.Type;
        EXPECT_TRUE(Item->ItemName.IsEmpty() && Item->ItemDescription.IsEmpty()) << Case.Type;
        EXPECT_EQ(Item->ItemIcon, DefaultBrush) << Case.Type;
    }
    // The asset manager's constants have to match the types the item constructors set, as compared
    // in the loop above.
    EXPECT_EQ(URPGAssetManager::PotionAssetType, FPrimaryAssetType("Potion"));
    EXPECT_EQ(URPGAssetManager::WeaponAssetType, FPrimaryAssetType("Weapon"));
}

TEST_F(ItemTest, IconDefaultsToAWhiteThirtyTwoSquareImageWithoutResource)
{
    // The reference points into the potion, so it must not be used once TearDown has collected the
    // garbage.
    const FSlateBrush& Icon = Make<URPGPotionItem>("Potion_Icon")->ItemIcon;
    EXPECT_EQ(Icon.ImageSize, FVector2D(32.0f, 32.0f));
    EXPECT_EQ(Icon.TintColor, FColor::White);
    EXPECT_EQ(Icon.ResourceObject, nullptr);
    EXPECT_EQ(Icon.DrawAs, ESlateBrushDrawType::Image);
}

TEST_F(ItemTest, FreshWeaponHasLevelOnePriceZeroAndNoActor)
{
    URPGWeaponItem* Weapon = Make<URPGWeaponItem>("Weapon_Fresh");
    EXPECT_EQ(Weapon->AbilityLevel, 1);
    EXPECT_EQ(Weapon->MaxLevel, 1);
    EXPECT_EQ(Weapon->Price, 0);
    EXPECT_EQ(Weapon->WeaponActor.Get(), nullptr);
}

TEST_F(ItemTest, AnyItemWithNoCountLimitIsConsumable)
{
    // Zero and negative counts all mean no limit, down to the smallest int32. That value is
    // written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    const struct
    {
        int32 MaxCount;
        bool bConsumable;
    } Cases[] = {{1, false}, {5, false}, {0, true}, {-1, true}, {-2147483647 - 1, true}};
    for (const auto& Case : Cases)
    {
        for (UClass* Class : {URPGPotionItem::StaticClass(), URPGSkillItem::StaticClass(), URPGTokenItem::StaticClass(),
                              URPGWeaponItem::StaticClass()})
        {
            URPGItem* Item = NewObject<URPGItem>(nullptr, Class);
            // Changing the count after construction shows that the answer follows the current
            // value and not the class: a token with 1 is not consumable, a weapon with 0 is.
            Item->MaxCount = Case.MaxCount;
            EXPECT_EQ(Item->IsConsumable(), Case.bConsumable) << *Class->GetName() << " " << Case.MaxCount;
        }
    }
}

TEST_F(ItemTest, IdentifierIsTheTypeAndTheAssetsOwnNameNotTheDisplayName)
{
    URPGPotionItem* Potion = Make<URPGPotionItem>("Potion_Health");
    // The display name differs from the asset name on purpose, so an identifier built from the
    // wrong one would fail below.
    Potion->ItemName = FText::FromString("Health Potion");
    EXPECT_EQ(Potion->GetPrimaryAssetId(), FPrimaryAssetId(FPrimaryAssetType("Potion"), FName("Potion_Health")));
    EXPECT_TRUE(Potion->GetIdentifierString().Equals("Potion:Potion_Health"));
    EXPECT_TRUE(Potion->CallFunctionByName<FString>(FName("GetIdentifierString")).Equals("Potion:Potion_Health"))
        << "script reaches it by name";
    EXPECT_FALSE(Potion->CallFunctionByName<bool>(FName("IsConsumable")));

    // A skill of the same asset name is another item.
    URPGSkillItem* Skill =
        NewObject<URPGSkillItem>(FindOrCreatePackage("/Game/Tests/Skills"), nullptr, FName("Potion_Health"));
    // The skill lives in a package of its own, since two objects in one outer cannot share a name.
    // The type before the colon is what tells the two items apart.
    EXPECT_TRUE(Skill->GetIdentifierString().Equals("Skill:Potion_Health"));
    EXPECT_FALSE(Skill->GetPrimaryAssetId() == Potion->GetPrimaryAssetId());
}

TEST_F(ItemTest, ItemWithoutTypeHasAnEmptyIdentifierString)
{
    // With no type the result is an empty string and not ":Mystery".
    UTestUntypedItem* Untyped = Make<UTestUntypedItem>("Mystery");
    EXPECT_FALSE(Untyped->ItemType.IsValid());
    EXPECT_TRUE(Untyped->GetIdentifierString().IsEmpty());
    EXPECT_TRUE(URPGItem::StaticClass()->HasAnyClassFlags(EClassFlags::Abstract));
    EXPECT_FALSE(URPGPotionItem::StaticClass()->HasAnyClassFlags(EClassFlags::Abstract));
}

TEST_F(ItemTest, ContentSetsTheEditableFieldsButNotTheType)
{
    // The weapon class covers the fields it inherits from URPGItem as well as its own WeaponActor.
    UClass* Class = URPGWeaponItem::StaticClass();
    for (const char* Field : {"ItemName", "ItemDescription", "ItemIcon", "Price", "MaxCount", "MaxLevel",
                              "GrantedAbility", "AbilityLevel", "WeaponActor"})
    {
        const FProperty* Property = Class->FindPropertyByName(FName(Field));
        // The test has to stop on a null property, because the next check dereferences it.
        ASSERT_NE(Property, nullptr) << Field;
        EXPECT_TRUE(
            Property->HasAllPropertyFlags(EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadOnlyAccess))
            << Field;
        EXPECT_FALSE(Property->HasAnyPropertyFlags(EPropertyFlags::EditConst)) << Field;
    }
    const FProperty* Type = Class->FindPropertyByName(FName("ItemType"));
    ASSERT_NE(Type, nullptr);
    EXPECT_TRUE(Type->HasAllPropertyFlags(EPropertyFlags::VisibleAnywhere | EPropertyFlags::BlueprintReadOnlyAccess));
}
} // namespace
