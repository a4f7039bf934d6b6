#include "foundation/serializable_dictionary.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/json_serializer.h"

namespace foundation {
namespace {

using Plain = SerializableDictionary<std::string, int>;
using Wrapped = SerializableDictionary<std::string, int, SerializableDictionaryStorage<int>>;

std::map<std::string, int> Entries(const Plain& d) { return {d.begin(), d.end()}; }

TEST(SerializableDictionary, AWriteAndReadKeepTheEntriesAndDropTheArrays) {
  Plain dictionary;
  dictionary.Add("a", 1);
  dictionary["b"] = 2;
  dictionary.OnBeforeSerialize();
  ASSERT_EQ(dictionary.m_keys->size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(dictionary.at((*dictionary.m_keys)[i]), (*dictionary.m_values)[i]);

  const Calmorren::Serialization::JsonSerializer serializer;
  auto loaded = serializer.FromText<Plain>(serializer.ToText(dictionary, false));
  ASSERT_TRUE(loaded.has_value());
  loaded->OnAfterDeserialize();
  EXPECT_EQ(Entries(*loaded), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_FALSE(loaded->m_keys.has_value());
  EXPECT_FALSE(loaded->m_values.has_value());
}

TEST(SerializableDictionary, ALaterDuplicateKeyWins) {
  Plain dictionary;
  dictionary.m_keys = std::vector<std::string>{"a", "b", "a"};
  dictionary.m_values = std::vector<int>{1, 2, 3};
  dictionary.OnAfterDeserialize();
  EXPECT_EQ(Entries(dictionary), (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
}

TEST(SerializableDictionary, ArraysOfDifferentLengthsAreIgnored) {
  Plain dictionary;
  dictionary.m_keys = std::vector<std::string>{"a", "b", "c"};
  dictionary.m_values = std::vector<int>{1, 2};
  dictionary.OnAfterDeserialize();
  EXPECT_EQ(dictionary.Count(), 0u);
  EXPECT_EQ(dictionary.m_keys->size(), 3u);
  EXPECT_EQ(dictionary.m_values->size(), 2u);
  Plain untouched;
  untouched["x"] = 1;
  untouched.OnAfterDeserialize();
  EXPECT_EQ(Entries(untouched), (std::map<std::string, int>{{"x", 1}}));
}

TEST(SerializableDictionary, TheStorageVariantWrapsEachValue) {
  Wrapped dictionary;
  dictionary["a"] = 5;
  dictionary.OnBeforeSerialize();
  ASSERT_EQ(dictionary.m_values->size(), 1u);
  EXPECT_EQ((*dictionary.m_values)[0].Data, 5);
  EXPECT_EQ(Calmorren::Serialization::JsonSerializer().ToText(dictionary, false),
            R"({"m_keys":["a"],"m_values":[{"Data":5}]})");
  dictionary.m_values = std::vector<SerializableDictionaryStorage<int>>{{7}};
  dictionary.OnAfterDeserialize();
  EXPECT_EQ(dictionary.at("a"), 7);
}

TEST(SerializableDictionary, DictionaryMembersBehaveAsTheStandardOnes) {
  Plain dictionary;
  dictionary.Add("a", 1);
  EXPECT_THROW(dictionary.Add("a", 2), std::invalid_argument);
  EXPECT_THROW((void)dictionary.at("missing"), std::out_of_range);
  int value = 0;
  EXPECT_TRUE(dictionary.TryGetValue("a", value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(dictionary.TryGetValue("b", value));
  EXPECT_TRUE(dictionary.Remove("a"));
  EXPECT_FALSE(dictionary.ContainsKey("a"));
  dictionary.CopyFrom({{"x", 9}, {"y", 8}});
  EXPECT_EQ(Entries(dictionary), (std::map<std::string, int>{{"x", 9}, {"y", 8}}));
  dictionary.Clear();
  EXPECT_EQ(dictionary.Count(), 0u);
}

}  // namespace
}  // namespace foundation
