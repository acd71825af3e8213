// Each folder under refusals/ is content with one fault; expect.txt holds the start of the message the
// builder must give for it (file, line and the start of the text).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "builder.h"
#include "content/content_test_support.h"

namespace {

std::vector<std::string> refusalCases() {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(content_test::sourceFolder("refusals")))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ContentRefusal : public testing::TestWithParam<std::string> {};

TEST_P(ContentRefusal, NamesFileAndLineAndWritesNothing) {
    auto input = content_test::sourceFolder("refusals/" + GetParam());
    std::ifstream expectFile(input / "expect.txt");
    std::string expected;
    std::getline(expectFile, expected);
    ASSERT_FALSE(expected.empty()) << "the fixture has no expect.txt";

    content_test::ScratchFolder output;
    auto result = content::build({input, output.path(), true});

    EXPECT_FALSE(result.ok);
    std::string all;
    for (auto& e : result.errors) all += e + "\n";
    EXPECT_TRUE(std::any_of(result.errors.begin(), result.errors.end(),
                            [&](auto& e) { return e.find(expected) != std::string::npos; }))
        << "expected an error containing\n  " << expected << "\ngot\n"
        << all;
    EXPECT_TRUE(content_test::filesIn(output.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ContentRefusal, testing::ValuesIn(refusalCases()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
