#include "sdk/core/utils/DeepObjectConverter.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/storage/Record.h"
#include "sdk/core/utils/SerializationExtensions.h"

namespace DeepObjectConverterTestRecords {
struct Reward {
    std::string id;
    int64_t amount = 0;
    std::vector<int32_t> tiers;
};
ENGINE_RECORD(Reward, id, amount, tiers)
}  // namespace DeepObjectConverterTestRecords

namespace Zantry::Moxel::Core::Utils {
namespace {

using DeepObjectConverterTestRecords::Reward;

TEST(DeepObjectConverterTest, IntegersAreInt32WhenTheyFitAndInt64Otherwise) {
    const auto json = ::Engine::Json::parse(
        R"({"small": 2147483647, "neg": -2147483648, "big": 2147483648, "f": 1.5,
            "list": [1, "x", null], "nested": {"ok": true}})");
    const DeepValue value = DeepObjectConverter::Read(json);
    const auto& d = std::get<DeepDictionary>(value.value);
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0].first, "small") << "document order";
    EXPECT_EQ(std::get<int32_t>(d[0].second.value), 2147483647);
    EXPECT_EQ(std::get<int32_t>(d[1].second.value), -2147483647 - 1);
    EXPECT_EQ(std::get<int64_t>(d[2].second.value), 2147483648LL);
    EXPECT_EQ(std::get<double>(d[3].second.value), 1.5);
    const auto& list = std::get<DeepList>(d[4].second.value);
    EXPECT_EQ(std::get<std::string>(list[1].value), "x");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(list[2].value));
    EXPECT_TRUE(std::get<bool>(std::get<DeepDictionary>(d[5].second.value)[0].second.value));

    try {
        DeepObjectConverter::Write(value);
        FAIL();
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "DeepObjectConverter can only be used to convert a JSON into a native "
                     "object not the other way around");
    }
}

TEST(SerializationExtensionsTest, ObjectsGoToDictionariesAndBack) {
    const Reward reward{"gems", 5000000000LL, {1, 2}};
    const auto [dictionary, json] = SerializationExtensions::ToDictionary(&reward);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(json, R"({"id":"gems","amount":5000000000,"tiers":[1,2]})");
    EXPECT_EQ(std::get<int64_t>((*dictionary)[1].second.value), 5000000000LL);

    const auto [back, backJson] = SerializationExtensions::FromDictionary<Reward>(dictionary);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->amount, 5000000000LL);
    EXPECT_EQ(back->tiers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(backJson, json);

    const Reward* none = nullptr;
    EXPECT_EQ(SerializationExtensions::ToDictionary(none).second, "");
    EXPECT_FALSE(SerializationExtensions::FromDictionary<Reward>(std::nullopt).first);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
