/*
 * Checks mergePatch on parsed JSON and mergePatchText on raw text; both change the target in
 * place. The table covers replacing, removing, nesting and patches that are not objects, and the
 * second test covers blank and broken text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/merge_patch.h"

using platform::Json;

// The examples of RFC 7386, appendix A, and what our content relies on: order kept, members added last.
TEST(MergePatch, FollowsTheStandardExamples) {
    struct Case {
        const char* target;
        const char* patch;
        const char* result;
    };
    const Case cases[] = {
        {R"({"a":"b"})", R"({"a":"c"})", R"({"a":"c"})"},
        {R"({"a":"b"})", R"({"b":"c"})", R"({"a":"b","b":"c"})"},
        {R"({"a":"b"})", R"({"a":null})", R"({})"},
        {R"({"a":"b","b":"c"})", R"({"a":null})", R"({"b":"c"})"},
        {R"({"a":["b"]})", R"({"a":"c"})", R"({"a":"c"})"},
        {R"({"a":"c"})", R"({"a":["b"]})", R"({"a":["b"]})"},
        {R"({"a":{"b":"c"}})", R"({"a":{"b":"d","c":null}})", R"({"a":{"b":"d"}})"},
        {R"({"a":[{"b":"c"}]})", R"({"a":[1]})", R"({"a":[1]})"},
        {R"(["a","b"])", R"(["c","d"])", R"(["c","d"])"},
        {R"({"a":"b"})", R"(["c"])", R"(["c"])"},
        {R"({"a":"foo"})", "null", "null"},
        {R"({"a":"foo"})", R"("bar")", R"("bar")"},
        {R"({"e":null})", R"({"a":1})", R"({"e":null,"a":1})"},
        {R"([1,2])", R"({"a":"b","c":null})", R"({"a":"b"})"},
        {R"({})", R"({"a":{"bb":{"ccc":null}}})", R"({"a":{"bb":{}}})"},
        {R"({"z":1,"a":2})", R"({"z":3})", R"({"z":3,"a":2})"},
    };
    for (auto& c : cases) {
        Json target = Json::parse(c.target);
        platform::mergePatch(target, Json::parse(c.patch));
        // Comparing the dumped text makes member order count as well as the values: in the last
        // case z has to stay ahead of a after its value is replaced.
        EXPECT_EQ(target.dump(), Json::parse(c.result).dump()) << c.target << " + " << c.patch;
    }
}

TEST(MergePatch, RefusesPatchTextThatIsNoJsonNamingIt) {
    Json target = Json::parse(R"({"a":1})");
    // Blank text counts as no patch: the target keeps its value and nothing is thrown.
    platform::mergePatchText(target, "  ", "the tables patch");
    EXPECT_EQ(target, Json::parse(R"({"a":1})"));
    try {
        platform::mergePatchText(target, "{\"a\":", "the tables patch");
        FAIL() << "a broken patch was taken";
    } catch (const std::invalid_argument& e) {
        // The last argument is a label that has to appear in the message, so whoever reads the
        // error can tell which patch was broken.
        EXPECT_NE(std::string(e.what()).find("the tables patch"), std::string::npos);
    }
}
