/*
 * Checks that the text JsonSerializer writes directly equals, byte for byte, the text obtained by
 * building a Json tree with ToJson and dumping it. Each value in the table is wrapped in a closure
 * that produces both texts, and one parameterized test runs it in both layouts and under both null
 * policies. A type whose codec builds only a tree is mixed into the records, so the direct route
 * must also place such a tree inside its own text. The last tests cover a failure shared by both
 * routes and the reuse of a caller's buffer.
 */
#include "foundation/json_text_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <unordered_map>

#include "foundation/json_serializer.h"

namespace Calmorren::Serialization {

// A value whose codec builds only a tree, as the game's own codecs do;
// an empty name is null.
struct Tagged {
  std::string name;
};
// Placed outside the unnamed namespace because a specialization has to be declared in a namespace
// that encloses the template. It must also come before the first use of the codec for Tagged.
template <>
struct JsonCodec<Tagged> {
  // The null policy is not consulted here. A null result is left to the enclosing record, which
  // under Ignore drops the member with its key.
  static Json Write(const Tagged& value, NullValueHandling) {
    if (value.name.empty()) return nullptr;
    return Json{{"tag", value.name}, {"parts", Json::array({1, 2})}};
  }
  // No test here reads a Tagged, so the value is left as it is.
  static void Read(const Json&, Tagged&) {}
};

namespace {

enum class Shade { Light, Dark };
GLIMO_JSON_ENUM_NAMES(Shade, {Shade::Light, "light"}, {Shade::Dark, "dark"})
enum class Level { Low = 1, High = 9 };

struct Leaf {
  std::optional<int> _count;
  Tagged _tag;
  GLIMO_JSON_RECORD(Leaf, GLIMO_JSON_FIELD(_count), GLIMO_JSON_FIELD(_tag))
};

struct Tree {
  std::string _title;
  float _ratio = 0;
  double _precise = 0;
  Shade _shade = Shade::Dark;
  Level _level = Level::High;
  DateTime _when = DateTime(2026, 3, 1, 12, 0, 5, DateTimeKind::Utc) + TimeSpan(1'230'000);
  std::vector<Leaf> _leaves;
  std::map<std::string, std::optional<int>> _scores;
  // Has two ways of being null: the outer optional is empty, as in a default Tree, or it holds an
  // empty inner one, as in FullTree.
  std::optional<std::optional<int>> _twice;
  Json _extra;
  std::vector<std::vector<int>> _grid;
  GLIMO_JSON_RECORD(Tree, GLIMO_JSON_FIELD(_title), GLIMO_JSON_FIELD(_ratio), GLIMO_JSON_FIELD(_precise),
                    GLIMO_JSON_FIELD(_shade), GLIMO_JSON_FIELD(_level), GLIMO_JSON_FIELD(_when),
                    GLIMO_JSON_FIELD(_leaves), GLIMO_JSON_FIELD(_scores), GLIMO_JSON_FIELD(_twice),
                    GLIMO_JSON_FIELD(_extra), GLIMO_JSON_FIELD(_grid))
};

// Fills the members with values on which the two routes could easily differ: escapes, nulls at
// several depths and empty containers.
Tree FullTree() {
  Tree tree;
  // Covers the quote, the backslash, control characters with and without a short escape, and 0x7f,
  // which lies just past printable ASCII.
  tree._title = "a \"quoted\" \\ line\n\t\x01\x1f\x7f";
  tree._ratio = 0.1f;
  tree._precise = 1e-9;
  // In the second and third leaves both members are null, so under Ignore they shrink to empty
  // objects inside the array.
  tree._leaves = {Leaf{3, Tagged{"x"}}, Leaf{std::nullopt, Tagged{}}, Leaf{}};
  tree._scores = {{"kept", 4}, {"gone", std::nullopt}, {"k\u00e9y", 0}};
  // Sets the outer optional to hold an empty inner one; it does not clear the outer one.
  tree._twice = std::optional<int>();
  tree._extra = Json{{"inner", Json::object()}, {"list", Json::array({Json::object(), nullptr})}};
  tree._grid = {{}, {1, 2}};
  return tree;
}

struct TextCase {
  // Used in the generated test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  // The text written straight and the text of the dumped tree.
  std::function<std::pair<std::string, std::string>(bool formatted, NullValueHandling nulls)> texts;
};

// Hides the type of the value behind a std::function, so that vectors, maps, records and plain
// trees fit in one table. The closure holds its own copy of the value, because it runs long after
// the argument is gone.
template <class T>
TextCase Both(const char* name, T value) {
  return {name, [value](bool formatted, NullValueHandling nulls) {
            return std::pair{JsonSerializer(nulls).ToText(value, formatted),
                             JsonSerializer::Dump(ToJson(value, nulls), formatted)};
          }};
}

class TextMatchesTheTree : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextMatchesTheTree, InEveryFormAndNullPolicy) {
  // Four combinations for each value. A value may agree in the compact form and still differ in
  // the indented one, where a nested tree has to start at the depth of its surroundings.
  for (const bool formatted : {true, false})
    for (const NullValueHandling nulls : {NullValueHandling::Ignore, NullValueHandling::Include}) {
      const auto [text, tree] = GetParam().texts(formatted, nulls);
      EXPECT_EQ(text, tree) << "formatted " << formatted << ", nulls included "
                            << (nulls == NullValueHandling::Include);
    }
}

// The expected text is never spelled out, only that both routes agree. This matters most where
// JSON has no form of its own, as for NaN and the infinities, and for strings that are not valid
// UTF-8: "\xe2\x82" is a three-byte character cut after two bytes. The bool vector is listed
// because its elements are proxies, not real bool objects.
INSTANTIATE_TEST_SUITE_P(
    Values, TextMatchesTheTree,
    ::testing::Values(
        Both("full_tree", FullTree()), Both("default_tree", Tree{}), Both("trees", std::vector<Tree>{FullTree(), {}}),
        Both("empty_vector", std::vector<int>{}), Both("empty_map", std::map<int, int>{}),
        Both("int_keys", std::map<int, Leaf>{{-2, Leaf{1, {}}}, {7, Leaf{}}}),
        Both("unordered", std::unordered_map<std::string, int>{{"one", 1}}),
        Both("floats",
             std::vector<float>{0.0f, -0.0f, 1.0f, 1e-7f, 1e21f, 123456.78f, 3.4028235e38f,
                                std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()}),
        Both("doubles",
             std::vector<double>{0.1, 1e300, -4.5e-300, 1e15, 1e16, 123.0, -std::numeric_limits<double>::infinity()}),
        Both("integers", std::vector<std::int64_t>{0, -1, std::numeric_limits<std::int64_t>::min(),
                                                   std::numeric_limits<std::int64_t>::max()}),
        Both("unsigned", std::vector<std::uint64_t>{0, std::numeric_limits<std::uint64_t>::max()}),
        Both("texts", std::vector<std::string>{"", "plain", "\xc3\xa9t\xc3\xa9", "bad \xff\xfe byte", "\xe2\x82"}),
        Both("tree_value", Json{{"a", Json::array({1, Json{{"b", 2}}})}}), Both("null_value", Json()),
        Both("absent", std::optional<Leaf>()), Both("bools", std::vector<bool>{true, false}),
        Both("own_codec_alone", Tagged{"solo"})),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextWriter, ANamelessEnumerationValueFailsAsTheTreeDoes) {
  // The cast is well defined, since a scoped enumeration can hold any value of its underlying int;
  // 5 simply has no entry in the names table.
  const auto unnamed = static_cast<Shade>(5);
  EXPECT_THROW((void)JsonSerializer().ToText(unnamed, false), JsonSerializationException);
  EXPECT_THROW((void)ToJson(unnamed), JsonSerializationException);
}

TEST(JsonTextWriter, WritingAgainReplacesTheTextInItsBuffer) {
  const JsonSerializer serializer;
  // Must be gone after the first write, which shows that WriteText replaces the text and does not
  // append to it.
  std::string text = "left over";
  Leaf leaf{12, {}};
  serializer.WriteText(leaf, true, text);
  EXPECT_EQ(text, "{\n  \"count\": 12\n}");
  // Both texts have the same length, as 12 and 34 are two digits each, so the second write fits
  // the existing storage and the pointer must not change.
  const char* storage = text.data();
  leaf._count = 34;
  serializer.WriteText(leaf, true, text);
  EXPECT_EQ(text, "{\n  \"count\": 34\n}");
  EXPECT_EQ(text.data(), storage);
}

}  // namespace
}  // namespace Calmorren::Serialization
