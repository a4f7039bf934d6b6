/*
 * Checks how records, enumerations, containers and dates become JSON text and come back, mostly
 * through JsonSerializer's ToText and FromText. The sample records declare their members with the
 * GLIMO_JSON macros, which supply both the keys and their order. Writing tests compare the text
 * byte for byte, while reading tests parse a literal and look at the members that result. Reading
 * yields a result that may be absent, and bad input surfaces as an exception. Tables of cases
 * cover member naming, float text and rejected input.
 */
#include "foundation/json_serializer.h"

#include <gtest/gtest.h>

#include <map>

namespace Calmorren::Serialization {
namespace {

// Mood has no table of names, so it is written as its number: Busy gives 3. Kind below has one and
// is written as a string.
enum class Mood { Calm = 0, Busy = 3 };
enum class Kind { First, Second };
// The text need not follow the enumerator: Second is written as "second_kind". A name outside the
// table, such as "third", makes reading throw.
GLIMO_JSON_ENUM_NAMES(Kind, {Kind::First, "first"}, {Kind::Second, "second_kind"})

struct Inner {
  int _value = 0;
  GLIMO_JSON_RECORD(Inner, GLIMO_JSON_FIELD(_value))
};

struct Sample {
  std::optional<std::string> _name;
  int _count = 0;
  // Starts as true so that a test reading null can tell a kept value from one reset to false.
  bool _isEnabled = true;
  float _ratio = 0;
  double _precise = 0;
  Mood _mood = Mood::Calm;
  Kind _kind = Kind::First;
  std::vector<Inner> _items;
  std::optional<Inner> _nested;
  bool _isDebugMode = false;
  std::string LevelsCount;
  // The order of this list is the order of the keys in the text. GLIMO_JSON_NAMED replaces the
  // derived key: _isDebugMode would become "is_debug_mode" by the naming rule but is written as
  // "enabled".
  GLIMO_JSON_RECORD(Sample, GLIMO_JSON_FIELD(_name), GLIMO_JSON_FIELD(_count), GLIMO_JSON_FIELD(_isEnabled),
                    GLIMO_JSON_FIELD(_ratio), GLIMO_JSON_FIELD(_precise), GLIMO_JSON_FIELD(_mood),
                    GLIMO_JSON_FIELD(_kind), GLIMO_JSON_FIELD(_items), GLIMO_JSON_FIELD(_nested),
                    GLIMO_JSON_NAMED(_isDebugMode, "enabled"), GLIMO_JSON_NAMED(LevelsCount, "levels_number"))
};

struct NamingCase {
  const char* member;
  const char* json;
};

class NamingRule : public ::testing::TestWithParam<NamingCase> {};

TEST_P(NamingRule, DerivesSnakeCase) {
  EXPECT_EQ(NoLeadingUnderscoreSnakeCaseNamingStrategy::GetPropertyName(GetParam().member), GetParam().json);
}

// An underscore goes in where a capital follows a lower-case letter or digit, and before the last
// capital of a run when a lower-case letter comes next: "URLPath" gives "url_path" and "ABc" gives
// "a_bc", yet "IOS" stays one word. Leading underscores are dropped however many there are, so
// "___" leaves an empty name. An underscore already present is not doubled, as "a_B" shows, and a
// space turns into one.
INSTANTIATE_TEST_SUITE_P(
    Names, NamingRule,
    ::testing::Values(NamingCase{"_installDate", "install_date"}, NamingCase{"_appStartCount", "app_start_count"},
                      NamingCase{"_gdprConsentStatus", "gdpr_consent_status"}, NamingCase{"_isEnabled", "is_enabled"},
                      NamingCase{"screenName", "screen_name"}, NamingCase{"_url", "url"},
                      NamingCase{"URLPath", "url_path"}, NamingCase{"__pushToken", "push_token"},
                      NamingCase{"ChestForAllNextLevels", "chest_for_all_next_levels"}, NamingCase{"IOS", "ios"},
                      NamingCase{"myURL", "my_url"}, NamingCase{"a_B", "a_b"}, NamingCase{"ABc", "a_bc"},
                      NamingCase{"first name", "first_name"}, NamingCase{"level2Id", "level2_id"},
                      NamingCase{"___", ""}));

TEST(JsonSerializer, IndentedOutputIsByteExact) {
  // _name and _nested stay empty, so under the default null policy their keys must not appear in
  // the text at all.
  Sample sample;
  sample._count = 0;
  sample._ratio = 1.0f;
  sample._precise = 0.25;
  sample._mood = Mood::Busy;
  sample._kind = Kind::Second;
  sample._items = {Inner{1}, Inner{2}};
  sample.LevelsCount = "x";
  // Two spaces for each level and no line break after the last brace. The whole float keeps its
  // point as 1.0, while the integer 0 has none.
  const std::string expected =
      "{\n"
      "  \"count\": 0,\n"
      "  \"is_enabled\": true,\n"
      "  \"ratio\": 1.0,\n"
      "  \"precise\": 0.25,\n"
      "  \"mood\": 3,\n"
      "  \"kind\": \"second_kind\",\n"
      "  \"items\": [\n"
      "    {\n"
      "      \"value\": 1\n"
      "    },\n"
      "    {\n"
      "      \"value\": 2\n"
      "    }\n"
      "  ],\n"
      "  \"enabled\": false,\n"
      "  \"levels_number\": \"x\"\n"
      "}";
  EXPECT_EQ(JsonSerializer().ToText(sample, true), expected);
}

TEST(JsonSerializer, CompactOutputHasNoWhiteSpace) {
  Inner inner{5};
  EXPECT_EQ(JsonSerializer().ToText(inner, false), "{\"value\":5}");
  // An empty container stays on one line even when the indented form is asked for.
  EXPECT_EQ(JsonSerializer().ToText(std::vector<Inner>{}, true), "[]");
  EXPECT_EQ(JsonSerializer().ToText(std::map<std::string, int>{}, true), "{}");
}

TEST(JsonSerializer, IncludePolicyWritesNulls) {
  struct Body {
    std::optional<std::string> _token;
    GLIMO_JSON_RECORD(Body, GLIMO_JSON_FIELD(_token))
  };
  // The default policy drops an empty optional together with its key; Include keeps the key and
  // writes null.
  EXPECT_EQ(JsonSerializer().ToText(Body{}, false), "{}");
  EXPECT_EQ(JsonSerializer(NullValueHandling::Include).ToText(Body{}, false), "{\"token\":null}");
}

// The text serves twice, as the expected output and as the input that must read back to the value.
struct FloatCase {
  float value;
  const char* text;
};

class FloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, WritesTheShortestFormWithAPointForWholeValues) {
  EXPECT_EQ(JsonSerializer().ToText(GetParam().value, false), GetParam().text);
  // Equality is exact here, so the short text must still identify the same float: 0.1f is written
  // as 0.1, without the digits it would show as a double, and parses back to the same bits.
  EXPECT_EQ(JsonSerializer().FromText<float>(GetParam().text), GetParam().value);
}

// The last value is the largest finite float. It must pass the range check on reading, while
// 3.5e38 in the rejected inputs must not.
INSTANTIATE_TEST_SUITE_P(Floats, FloatText,
                         ::testing::Values(FloatCase{1.0f, "1.0"}, FloatCase{0.1f, "0.1"}, FloatCase{-2.5f, "-2.5"},
                                           FloatCase{100.0f, "100.0"}, FloatCase{3.4028235e38f, "3.4028235e+38"}));

TEST(JsonSerializer, ReadingSkipsUnknownMembersAndKeepsConstructorValuesForNull) {
  // The unknown member holds an array with an object inside, so skipping has to consume the whole
  // nested value before the next key is read.
  const auto sample = JsonSerializer().FromText<Sample>(
      R"({"unknown": [1, {"a": 2}], "is_enabled": null, "count": 4, "kind": "first", "nested": {"value": 9},
          "enabled": true, "levels_number": "7", "ratio": 0.5})");
  ASSERT_TRUE(sample.has_value());
  // The text gives null for a plain bool, which leaves the initial true in place.
  EXPECT_TRUE(sample->_isEnabled);
  EXPECT_EQ(sample->_count, 4);
  EXPECT_EQ(sample->_kind, Kind::First);
  ASSERT_TRUE(sample->_nested.has_value());
  EXPECT_EQ(sample->_nested->_value, 9);
  EXPECT_TRUE(sample->_isDebugMode);
  EXPECT_EQ(sample->LevelsCount, "7");
  EXPECT_FLOAT_EQ(sample->_ratio, 0.5f);
  EXPECT_FALSE(sample->_name.has_value());
}

TEST(JsonSerializer, AnAfterReadStepRunsOnceTheMembersAreRead) {
  struct Totals {
    std::vector<int> _parts;
    int sum = -1;  // derived, never written
    // Called by the reader after the members are filled. Setting sum to 0 first matters because it
    // starts at -1: the parts 1, 2 and 4 must give 7, not 6.
    void OnDeserialized() {
      sum = 0;
      for (const int part : _parts) sum += part;
    }
    GLIMO_JSON_RECORD(Totals, GLIMO_JSON_FIELD(_parts))
  };
  EXPECT_EQ(JsonSerializer().FromText<Totals>(R"({"parts": [1, 2, 4]})")->sum, 7);
  // No member is present, yet the step still runs; otherwise sum would remain -1.
  EXPECT_EQ(JsonSerializer().FromText<Totals>("{}")->sum, 0);
  EXPECT_EQ(JsonSerializer().ToText(Totals{{3}, 3}, false), R"({"parts":[3]})");
}

TEST(JsonSerializer, RoundTripGivesAnEqualRecord) {
  Sample in;
  // The accented letter, the quotes and the line break each have to survive being written and read
  // again.
  in._name = "héllo \"q\"\n";
  in._count = -12;
  // Neither 0.3f nor 1e-9 has an exact binary form, and both are compared with plain equality
  // below, so the text must carry enough digits.
  in._ratio = 0.3f;
  in._precise = 1e-9;
  in._items = {Inner{7}};
  const JsonSerializer serializer;
  const auto out = serializer.FromText<Sample>(serializer.ToText(in, true));
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->_name, in._name);
  EXPECT_EQ(out->_count, in._count);
  EXPECT_EQ(out->_ratio, in._ratio);
  EXPECT_EQ(out->_precise, in._precise);
  // Stops the test here on a wrong size, since the next line indexes the first element.
  ASSERT_EQ(out->_items.size(), 1u);
  EXPECT_EQ(out->_items[0]._value, 7);
}

// A record or a map can be reported as absent, so empty text, white space or null gives an empty
// result. An int has no such result to give, and the same input throws.
TEST(JsonSerializer, EmptyTextAndNullAreAbsentForRecordsButFailForValueTypes) {
  const JsonSerializer serializer;
  EXPECT_FALSE(serializer.FromText<Inner>("").has_value());
  EXPECT_FALSE(serializer.FromText<Inner>("  \n").has_value());
  EXPECT_FALSE(serializer.FromText<Inner>("null").has_value());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument in two.
  EXPECT_FALSE((serializer.FromText<std::map<std::string, int>>("null").has_value()));
  EXPECT_THROW((void)serializer.FromText<int>(""), JsonSerializationException);
  EXPECT_THROW((void)serializer.FromText<int>("null"), JsonSerializationException);
}

struct BadInput {
  // Becomes the suffix of the generated test's name, so it must be unique in the table and made
  // only of letters, digits and underscores.
  const char* name;
  const char* text;
};

class RejectedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RejectedInput, Throws) {
  // Accepts an exception of any type, because malformed text need not fail in the same way as a
  // value of the wrong kind.
  EXPECT_ANY_THROW((void)JsonSerializer().FromText<Sample>(GetParam().text)) << GetParam().text;
}

// Some of these are well-formed JSON and fail only against the target type: 3000000000 is above
// the 32-bit maximum of 2147483647, and 3.5e38 fits a double but not a float. The "trailing" case
// starts with a complete object, so the reader must also look at what follows it.
INSTANTIATE_TEST_SUITE_P(
    Bad, RejectedInput,
    ::testing::Values(BadInput{"broken", "{\"count\": "}, BadInput{"trailing", "{} {}"}, BadInput{"not_object", "[1]"},
                      BadInput{"int_from_string", R"({"count": "4"})"}, BadInput{"int_fraction", R"({"count": 1.5})"},
                      BadInput{"int_range", R"({"count": 3000000000})"},
                      BadInput{"bool_from_number", R"({"is_enabled": 1})"},
                      BadInput{"unknown_enum_name", R"({"kind": "third"})"},
                      BadInput{"array_expected", R"({"items": {}})"}, BadInput{"float_range", R"({"ratio": 3.5e38})"}),
    [](const auto& info) { return std::string(info.param.name); });

// A failure deep in a record names the members it sits in, outermost first.
TEST(JsonSerializer, AFailureNamesThePathOfMembers) {
  struct PathCase {
    const char* text;
    const char* message;
  };
  // Each enclosing member puts its name and a colon in front of the message. Array positions are
  // not part of the path: the third case fails in the second element, yet the message says only
  // "items: value:".
  for (const auto& [text, message] : {
           PathCase{R"({"count": "4"})", "count: expected an integer, found JSON string"},
           PathCase{R"({"nested": {"value": true}})", "nested: value: expected an integer, found JSON boolean"},
           PathCase{R"({"items": [{"value": 1}, {"value": 1.5}]})", "items: value: JSON integer 1.5 is out of range"},
       }) {
    try {
      (void)JsonSerializer().FromText<Sample>(text);
      // Reached only when reading did not throw; without it such a case would pass unnoticed.
      ADD_FAILURE() << "read " << text;
    } catch (const JsonSerializationException& error) {
      EXPECT_STREQ(error.what(), message) << text;
    }
  }
}

TEST(JsonSerializer, MapsAndDateTimes) {
  const JsonSerializer serializer;
  // The span counts units of 100 nanoseconds, so 2,500,000 of them are 0.25 seconds, written as
  // ".25" without trailing zeros. Only the Utc value gets a Z. The map sorts its keys, which puts
  // "a" first in the text.
  const std::map<std::string, DateTime> times{
      {"b", DateTime(2024, 3, 1, 12, 30, 5, DateTimeKind::Utc) + TimeSpan(2'500'000)}, {"a", DateTime(2001, 1, 1)}};
  const std::string text = serializer.ToText(times, false);
  EXPECT_EQ(text, R"({"a":"2001-01-01T00:00:00","b":"2024-03-01T12:30:05.25Z"})");
  const auto back = serializer.FromText<std::map<std::string, DateTime>>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, times);
  EXPECT_EQ(serializer.ToText(std::map<int, int>{{2, 3}}, false), R"({"2":3})");
  // JSON keys are strings, so integer keys are written as text and parsed on reading, sign
  // included. A key that is not a number throws.
  EXPECT_EQ((serializer.FromText<std::map<int, int>>(R"({"-4":1})")->at(-4)), 1);
  EXPECT_THROW((void)(serializer.FromText<std::map<int, int>>(R"({"x":1})")), JsonSerializationException);
}

TEST(AddFromDictionary, AddsEntriesInOrderAndRefusesDuplicates) {
  Json object = Json::object();
  // "first" sorts after "a" and "b" but must stay ahead of them in the dump, which shows that the
  // object keeps insertion order.
  object["first"] = 1;
  AddFromDictionary(object, std::optional<std::map<std::string, int>>({{"a", 2}, {"b", 3}}));
  EXPECT_EQ(object.dump(), R"({"first":1,"a":2,"b":3})");
  // An empty optional adds nothing, so the size stays at 3.
  AddFromDictionary(object, std::optional<std::map<std::string, int>>());
  EXPECT_EQ(object.size(), 3u);
  // The key "a" is already present, and the call throws instead of overwriting its value.
  EXPECT_THROW(AddFromDictionary(object, std::optional<std::map<std::string, int>>({{"a", 9}})),
               JsonSerializationException);
}

}  // namespace
}  // namespace Calmorren::Serialization
