/*
 * Pins down how gameplay tags compare, alone, in containers and as map keys. The fixture registers
 * a small tag tree before each test, and its helpers Tag and Container turn plain names into the
 * values the tables need. The main rule is that a tag matches itself and its parents but not its
 * children, while the exact variants accept only the same tag. The last test covers adding,
 * removing, filtering and listing parents.
 */
#include "Core/Map.h"
#include "GameplayTags/GameplayTagContainer.h"
#include "GameplayTags/GameplayTagsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** Registers the tree used by the matching tables: Match.A, Match.A.B, Match.A.B.C, Match.D (and Match). */
class GameplayTagMatching : public ::testing::Test
{
protected:
    // Registering a tag also registers its parents, so these two names give the whole tree. It
    // runs before each test, so adding a name that is already known must do no harm.
    void SetUp() override
    {
        UGameplayTagsManager& Manager = UGameplayTagsManager::Get();
        for (const char* Name : {"Match.A.B.C", "Match.D"})
        {
            Manager.AddNativeGameplayTag(FName(Name));
        }
    }

    // A name with no characters gives the default tag without a lookup, which lets the tables
    // write the empty tag as a string.
    static FGameplayTag Tag(const char* Name)
    {
        return *Name ? FGameplayTag::RequestGameplayTag(FName(Name)) : FGameplayTag();
    }

    static FGameplayTagContainer Container(std::initializer_list<const char*> Names)
    {
        FGameplayTagContainer Result;
        for (const char* Name : Names)
        {
            Result.AddTag(Tag(Name));
        }
        return Result;
    }
};

TEST_F(GameplayTagMatching, TagMatchesItselfAndItsParentsOnly)
{
    struct FCase
    {
        const char* Tag;
        const char* Other;
        bool bMatches;
        bool bMatchesExact;
    };
    // The direction matters: Match.A.B matches Match.A, but Match.A does not match Match.A.B. The
    // last row shows that case is ignored.
    const FCase Cases[] = {
        {"Match.A.B", "Match.A.B", true, true}, {"Match.A.B", "Match.A", true, false},
        {"Match.A.B", "Match", true, false},    {"Match.A.B.C", "Match.A", true, false},
        {"Match.A", "Match.A.B", false, false}, {"Match.A.B", "Match.D", false, false},
        {"Match.D", "Match.A", false, false},   {"Match.A", "", false, false},
        {"", "Match.A", false, false},          {"", "", false, false},
        {"match.a.b", "MATCH.A", true, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(std::string(Case.Tag) + " vs " + Case.Other);
        EXPECT_EQ(Tag(Case.Tag).MatchesTag(Tag(Case.Other)), Case.bMatches);
        EXPECT_EQ(Tag(Case.Tag).MatchesTagExact(Tag(Case.Other)), Case.bMatchesExact);
    }
}

TEST_F(GameplayTagMatching, ContainerQueriesCountParentsOfHeldTagsNotChildren)
{
    struct FCase
    {
        // An initializer_list does not own its elements. They live as long as the Cases array, so
        // a case must not be copied out of it and used later.
        std::initializer_list<const char*> Held;
        std::initializer_list<const char*> Query;
        bool bHasAny;
        bool bHasAnyExact;
        bool bHasAll;
        bool bHasAllExact;
    };
    // Holding Match.A.B and Match.D, a query for Match.A and Match.D has both tags, but only
    // Match.D exactly, so HasAnyExact is true and HasAllExact false. A query without tags has
    // nothing to find and nothing missing: the "any" forms give false and the "all" forms true.
    const FCase Cases[] = {
        {{"Match.A.B"}, {"Match.A"}, true, false, true, false},
        {{"Match.A"}, {"Match.A.B"}, false, false, false, false},
        {{"Match.A.B"}, {"Match.A.B"}, true, true, true, true},
        {{"Match.A.B", "Match.D"}, {"Match.A", "Match.D"}, true, true, true, false},
        {{"Match.A.B"}, {"Match.A", "Match.D"}, true, false, false, false},
        {{"Match.A.B.C"}, {"Match", "Match.A.B"}, true, false, true, false},
        {{"Match.A"}, {}, false, false, true, true},
        {{}, {}, false, false, true, true},
        {{}, {"Match.A"}, false, false, false, false},
    };
    for (const FCase& Case : Cases)
    {
        const FGameplayTagContainer Held = Container(Case.Held);
        const FGameplayTagContainer Query = Container(Case.Query);
        SCOPED_TRACE("{" + std::string(*Held.ToStringSimple()) + "} vs {" + *Query.ToStringSimple() + "}");
        EXPECT_EQ(Held.HasAny(Query), Case.bHasAny);
        EXPECT_EQ(Held.HasAnyExact(Query), Case.bHasAnyExact);
        EXPECT_EQ(Held.HasAll(Query), Case.bHasAll);
        EXPECT_EQ(Held.HasAllExact(Query), Case.bHasAllExact);
        // With one queried tag, "any" and "all" ask the same question, so the single-tag calls can
        // be checked against the same columns.
        if (Query.Num() == 1)
        {
            EXPECT_EQ(Held.HasTag(Query.First()), Case.bHasAll);
            EXPECT_EQ(Held.HasTagExact(Query.First()), Case.bHasAllExact);
        }
    }
    EXPECT_FALSE(Container({"Match.A"}).HasTag(FGameplayTag())) << "the empty tag is in no container";
}

TEST_F(GameplayTagMatching, MapKeyedByTagFindsOnlyTheIdenticalTag)
{
    TMap<FGameplayTag, int32> ByTag;
    ByTag.Add(Tag("Match.A.B"), 1);
    // The empty tag is a usable key with an entry of its own.
    ByTag.Add(FGameplayTag(), 2);

    EXPECT_EQ(ByTag.FindRef(Tag("Match.A.B")), 1);
    EXPECT_EQ(ByTag.FindRef(Tag("MATCH.a.b")), 1) << "tag names ignore case";
    EXPECT_EQ(ByTag.Find(Tag("Match.A")), nullptr) << "a parent does not find its child's entry";
    EXPECT_EQ(ByTag.Find(Tag("Match.A.B.C")), nullptr) << "a child does not find its parent's entry";
    EXPECT_EQ(ByTag.FindRef(FGameplayTag::EmptyTag), 2);
}

TEST_F(GameplayTagMatching, ContainerEditingFilteringAndParents)
{
    FGameplayTagContainer Tags = Container({"Match.A.B", "Match.D"});
    Tags.AddTag(Tag("Match.A.B"));
    Tags.AddTag(FGameplayTag());
    EXPECT_EQ(Tags.Num(), 2) << "duplicates and the empty tag are not added";
    EXPECT_EQ(Tags.ToStringSimple(), FString("Match.A.B, Match.D"));
    EXPECT_EQ(Tags.ToStringSimple(true), FString("\"Match.A.B\", \"Match.D\""));
    // An index past the end gives the empty tag.
    EXPECT_EQ(Tags.GetByIndex(5), FGameplayTag());
    EXPECT_EQ(Container({"Match.D", "Match.A.B"}), Tags) << "order does not matter";
    EXPECT_NE(Container({"Match.A"}), Container({"Match.A.B"}));

    // Filter keeps the held tags that match a given one, parents included, so Match.A.B stays and
    // Match.D goes. FilterExact finds no Match.A among the held tags.
    EXPECT_EQ(Tags.Filter(Container({"Match.A"})), Container({"Match.A.B"}));
    EXPECT_TRUE(Tags.FilterExact(Container({"Match.A"})).IsEmpty());

    EXPECT_FALSE(Tags.RemoveTag(Tag("Match.A"))) << "removing a parent leaves its child";
    EXPECT_TRUE(Tags.RemoveTag(Tag("Match.A.B")));
    // The container answers for parents of its tags, so removing a tag has to update that
    // knowledge too.
    EXPECT_FALSE(Tags.HasTag(Tag("Match.A"))) << "the parents of a removed tag go with it";

    // The list of parents includes the tag itself.
    EXPECT_EQ(Tag("Match.A.B.C").GetGameplayTagParents(), Container({"Match.A.B.C", "Match.A.B", "Match.A", "Match"}));
    EXPECT_EQ(Tag("Match.A.B.C").RequestDirectParent(), Tag("Match.A.B"));
    EXPECT_FALSE(Tag("Match").RequestDirectParent().IsValid());
    EXPECT_EQ(Container({"Match.A.B", "Match.D"}).GetGameplayTagParents(),
              Container({"Match.A.B", "Match.D", "Match.A", "Match"}))
        << "a parent shared by two tags appears once";
}
} // namespace
