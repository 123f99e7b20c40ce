/*
 * Runs the registry through naming, creation, subclass listing, JSON and deep copies, using a few
 * small record types. The registry is shared by the whole process, so each test first calls
 * RegisterTestTypes and can run alone or in any order; repeated calls keep the first entries.
 */
#include "engine/storage/TypeRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/storage/RegisterType.h"

// A game record: global namespace, so its full name is its plain name.
struct RegistryGameRecord {
    int numberOfDailyRewards = 20;
    // The deep copy test relies on there being two elements at the start.
    std::vector<float> factors{0, 0.25f};
};
ENGINE_RECORD(RegistryGameRecord, numberOfDailyRewards, factors)

namespace Zantry::Moxel::Testing {

// Abstract because of Source, so it can be looked up and cast to but not created by name.
struct AdRecordBase {
    virtual ~AdRecordBase() = default;
    virtual std::string Source() const = 0;
    std::string adUnit = "unit";
};
ENGINE_RECORD(AdRecordBase, adUnit)

struct BannerRecord : AdRecordBase {
    std::string Source() const override { return "banner"; }
    int height = 50;
};
ENGINE_RECORD_DERIVED(BannerRecord, AdRecordBase, height)

struct RewardedRecord : AdRecordBase {
    std::string Source() const override { return "rewarded"; }
    std::vector<int> rewards{1};
};
ENGINE_RECORD_DERIVED(RewardedRecord, AdRecordBase, rewards)

struct Outer {
    struct Settings {
        bool enabled = false;
        // Held through the base type, so a deep copy has to find out what the pointee really is.
        std::shared_ptr<AdRecordBase> ad;
    };
};
ENGINE_RECORD(Outer::Settings, enabled, ad)

struct Unrelated {
    int x = 0;
};
ENGINE_RECORD(Unrelated, x)

}  // namespace Zantry::Moxel::Testing

namespace Engine {
namespace {

namespace T = Zantry::Moxel::Testing;

// AdRecordBase has no line of its own, yet the tests look it up, so naming it as a base must be
// enough to register it. BannerRecord comes before RewardedRecord, an order that the subclass test
// checks.
void RegisterTestTypes() {
    RegisterType<RegistryGameRecord>();
    RegisterType<T::BannerRecord, T::AdRecordBase>();
    RegisterType<T::RewardedRecord, T::AdRecordBase>();
    // The name is given explicitly because the one derived from C++ would join the nested type
    // with a dot instead of a slash.
    RegisterType<T::Outer::Settings>("Zantry.Moxel.Testing.Outer/Settings");
    RegisterType<T::Unrelated>();
}

TEST(TypeRegistry, FindsTypesByTheirFullName) {
    RegisterTestTypes();
    const TypeInfo* game = TypeRegistry::Find("RegistryGameRecord");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->type(), typeid(RegistryGameRecord));
    ASSERT_TRUE(TypeRegistry::Find("Zantry.Moxel.Testing.BannerRecord"));
    ASSERT_TRUE(TypeRegistry::Find("Zantry.Moxel.Testing.Outer/Settings"));
    // The registered name takes precedence over the one derived from C++.
    EXPECT_EQ(TypeRegistry::FullNameOf<T::Outer::Settings>(),
              "Zantry.Moxel.Testing.Outer/Settings");
    EXPECT_EQ(TypeRegistry::FullNameOf<T::AdRecordBase>(), "Zantry.Moxel.Testing.AdRecordBase");
    // Names must match exactly: neither C++ separators nor a name without its namespace is
    // accepted.
    EXPECT_FALSE(TypeRegistry::Find("Zantry::Moxel::Testing::BannerRecord"));
    EXPECT_FALSE(TypeRegistry::Find("BannerRecord"));
    // Registering again changes nothing; a name taken by another type is refused.
    EXPECT_EQ(&RegisterType<RegistryGameRecord>(), game);
    // A distinct C++ type under a taken name must throw and not replace the entry.
    struct Impostor {};
    EXPECT_THROW(RegisterType<Impostor>("RegistryGameRecord"), InvalidOperationException);
}

TEST(TypeRegistry, CreatesOnlyRegisteredConcreteTypes) {
    RegisterTestTypes();
    AnyRecord banner = TypeRegistry::Create("Zantry.Moxel.Testing.BannerRecord");
    ASSERT_TRUE(banner);
    // The exact type is matched directly; the base below goes through the registered upcast.
    auto asBanner = banner.As<T::BannerRecord>();
    ASSERT_TRUE(asBanner);
    EXPECT_EQ(asBanner->height, 50);
    auto asBase = banner.As<T::AdRecordBase>();
    ASSERT_TRUE(asBase);
    EXPECT_EQ(asBase->Source(), "banner");
    // A sibling under the same base and an unrelated type are both registered, yet the object has
    // no such part, so both casts give null.
    EXPECT_FALSE(banner.As<T::RewardedRecord>());
    EXPECT_FALSE(banner.As<T::Unrelated>());

    // The first name is registered but abstract; the others are not registered. Both cases yield
    // an empty record, not an exception.
    for (const char* name : {"Zantry.Moxel.Testing.AdRecordBase", "std.string", "System.IO.File",
                             "", "Zantry.Moxel.Testing.Unknown"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TypeRegistry::Create(name));
    }
}

TEST(TypeRegistry, ListsSubclassesInRegistrationOrder) {
    RegisterTestTypes();
    const TypeInfo* base = TypeRegistry::Find<T::AdRecordBase>();
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->canCreate());
    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::GetSubclasses(*base)) names.push_back(t->fullName());
    EXPECT_EQ(names, (std::vector<std::string>{"Zantry.Moxel.Testing.BannerRecord",
                                               "Zantry.Moxel.Testing.RewardedRecord"}));
    // With nothing derived from it the list is empty, which also shows that a type that can be
    // created does not list itself.
    EXPECT_TRUE(TypeRegistry::GetSubclasses(*TypeRegistry::Find<T::Unrelated>()).empty());
}

TEST(TypeRegistry, ReadsAndWritesRecordsByName) {
    RegisterTestTypes();
    const TypeInfo* info = TypeRegistry::Find("Zantry.Moxel.Testing.RewardedRecord");
    ASSERT_TRUE(info);
    JsonReadResult result;
    // The member "unknown" matches no field and is skipped without an error under the default
    // options.
    AnyRecord r = info->ReadJson(Json::parse(R"({"rewards": [5, 6], "unknown": true})"), result);
    ASSERT_TRUE(r);
    EXPECT_TRUE(result.ok()) << result.ErrorText();
    auto rewarded = r.As<T::RewardedRecord>();
    EXPECT_EQ(rewarded->rewards, (std::vector<int>{5, 6}));
    EXPECT_EQ(rewarded->adUnit, "unit");  // absent: the default
    // The inherited adUnit is written too, and the skipped member is not carried over.
    EXPECT_EQ(info->WriteJson(r.get()).dump(), R"({"adUnit":"unit","rewards":[5,6]})");

    JsonReadResult wrong;
    // An array is not an object, so the record is empty and the result holds an error.
    EXPECT_FALSE(info->ReadJson(Json::parse("[1]"), wrong));
    EXPECT_FALSE(wrong.ok());
}

TEST(TypeRegistry, DeepCopiesAreIndependent) {
    RegisterTestTypes();
    T::Outer::Settings settings;
    auto banner = std::make_shared<T::BannerRecord>();
    banner->height = 90;
    settings.ad = banner;
    // This copies the struct but still shares the banner through ad, so changes to the banner in
    // the deep copy can be checked against the local pointer.
    AnyRecord original(std::make_shared<T::Outer::Settings>(settings),
                       TypeRegistry::Find<T::Outer::Settings>());

    AnyRecord copy = original.DeepCopy();
    ASSERT_TRUE(copy);
    auto copied = copy.As<T::Outer::Settings>();
    ASSERT_TRUE(copied && copied->ad);
    // The pointee was copied as what it is, not as its base.
    auto copiedBanner = std::dynamic_pointer_cast<T::BannerRecord>(copied->ad);
    ASSERT_TRUE(copiedBanner);
    EXPECT_NE(copiedBanner.get(), banner.get());
    copiedBanner->height = 10;
    copied->enabled = true;
    EXPECT_EQ(banner->height, 90);
    EXPECT_FALSE(original.As<T::Outer::Settings>()->enabled);

    AnyRecord game = TypeRegistry::Create("RegistryGameRecord");
    AnyRecord gameCopy = game.DeepCopy();
    gameCopy.As<RegistryGameRecord>()->factors.push_back(1);
    // The copy now has three factors, while the original must keep its two.
    EXPECT_EQ(game.As<RegistryGameRecord>()->factors.size(), 2u);
}

}  // namespace
}  // namespace Engine
