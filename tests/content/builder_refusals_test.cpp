// The content builder's refusals for tables and prefabs: each names the file and the line.

#include <gtest/gtest.h>

#include <map>

#include "content/content_test_support.h"

namespace {

constexpr const char* kSchema = R"(shop_db:
  key: id
  columns:
    id: string
    price: int
    next: {type: string, ref: shop_db}
)";

std::map<std::string, std::string> shop(const std::string& csv) {
    return {{"tables/schema.yaml", kSchema}, {"tables/shop_db.csv", csv}};
}

}  // namespace

TEST(BuilderRefusals, GoodTablesBuild) {
    EXPECT_EQ(content_test::buildErrors(shop("id,price,next\na,1,b\nb,2,a\n")), std::vector<std::string>{});
}

TEST(BuilderRefusals, MistakesAreRefusedNamingFileAndLine) {
    struct Case {
        std::map<std::string, std::string> files;
        std::string where;  // the start of the first error
    };
    const Case cases[] = {
        {shop("id,price,next\na,lots,a\n"), "tables/shop_db.csv:2:"},          // a wrong type
        {shop("id,price,next\na,1,a\na,2,a\n"), "tables/shop_db.csv:3:"},      // a duplicate key
        {shop("id,price,next,colour\na,1,a,red\n"), "tables/shop_db.csv:1:"},  // an unknown column
        {shop("id,price,next\na,1,z\n"), "tables/shop_db.csv:2:"},             // a reference to no row
        {{{"prefabs/prefab/cart.yaml", "name: cart\ncomponents:\n  - type: NoSuchPart\n"}},
         "prefabs/prefab/cart.yaml:3:"},  // an unknown component
        {{{"prefabs/prefab/cart.yaml", "name: cart\ncomponents:\n  - type: Animator\n    wheels: 4\n"}},
         "prefabs/prefab/cart.yaml:4:"},  // a field the component does not have
        {{{"prefabs/prefab/cart.yaml", "name: cart\nchildren:\n  - prefab: Assets/Game/res/prefab/none.prefab\n"}},
         "prefabs/prefab/cart.yaml:3:"},  // a prefab that leads nowhere
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.where);
        const auto errors = content_test::buildErrors(c.files);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().rfind(c.where, 0), 0u) << errors.front();
    }
}
