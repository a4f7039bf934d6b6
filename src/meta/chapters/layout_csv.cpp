/*
 * Converts a level layout to text and back, one row per line: a kind word, then comma-separated
 * fields, with colour lists split by spaces. ParseLayoutCsv wraps each line in a Row, and ReadRow
 * checks it and adds it to the level; a malformed row throws LevelPackFormatError with its number.
 * Writer and reader share kinds and field order, so change them together.
 */
#include "meta/chapters/layout_csv.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "foundation/split_text.h"

namespace meta::chapters {
namespace {

using Game::Configs::LevelConfig;

std::string Colours(const std::vector<std::int32_t>& colours) { return fmt::format("{}", fmt::join(colours, " ")); }

// One row being read: its number for the messages and its fields.
class Row {
 public:
  // The fields are views into the text, which must outlive the row.
  Row(int number, std::string_view text) : number_(number), fields_(foundation::SplitText(text, ',')) {}

  [[nodiscard]] std::string_view Kind() const { return fields_.front(); }

  // The count leaves out the kind word: a bottle row takes 6 fields, so it must split into 7
  // parts.
  void ExpectFields(std::size_t count) const {
    if (fields_.size() != count + 1)
      Fail(fmt::format("\"{0}\" takes {1} fields, not {2}", Kind(), count, fields_.size() - 1));
  }

  // Fields count from 1, as 0 is the kind. Call ExpectFields first, or a missing field throws
  // std::out_of_range without the row number.
  template <class T>
  [[nodiscard]] T Number(std::size_t field) const {
    return Parse<T>(fields_.at(field));
  }

  [[nodiscard]] std::vector<std::int32_t> Colours(std::size_t field) const {
    std::vector<std::int32_t> colours;
    // An empty field means no colours, which is how the writer puts an empty list.
    if (fields_.at(field).empty()) return colours;
    for (std::string_view part : foundation::SplitText(fields_.at(field), ' ')) {
      const auto colour = Parse<std::int32_t>(part);
      if (colour < 0 || colour >= kLayoutColorCount)
        Fail(fmt::format("colour {0} is outside 0 to {1}", colour, kLayoutColorCount - 1));
      colours.push_back(colour);
    }
    return colours;
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw LevelPackFormatError(fmt::format("layout row {0}: {1}", number_, why));
  }

 private:
  template <class T>
  T Parse(std::string_view text) const {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up, so "12x" fails, as does " 12", since from_chars skips no
    // spaces. A value too large for the type sets the error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
      Fail(fmt::format("\"{0}\" is no number", text));
    return value;
  }

  int number_;
  std::vector<std::string_view> fields_;
};

void ReadRow(const Row& row, LevelConfig& level) {
  const std::string_view kind = row.Kind();
  if (kind == "bottle") {
    // For example, "bottle,0,1.5,0,2,4,0 0" gives position (0, 1.5, 0), view 2, capacity 4 and two
    // start colours of id 0.
    row.ExpectFields(6);
    Game::Configs::LevelBottleConfig bottle;
    bottle.Position = {row.Number<float>(1), row.Number<float>(2), row.Number<float>(3)};
    bottle.ViewId = row.Number<std::int32_t>(4);
    bottle.Capacity = row.Number<std::int32_t>(5);
    bottle.StartColorsId = row.Colours(6);
    level.Bottles.push_back(std::move(bottle));
  } else if (kind == "orders") {
    row.ExpectFields(1);
    // This assigns, so a second orders row replaces the first, while the other kinds append.
    level.Orders.ColorOrders = row.Colours(1);
  } else if (kind == "need_fill") {
    row.ExpectFields(1);
    level.BottlesNeedFill.push_back({row.Number<std::int32_t>(1)});
  } else if (kind == "hidden") {
    row.ExpectFields(2);
    level.BottlesHiddenColors.push_back({row.Number<std::int32_t>(1), row.Number<std::int32_t>(2)});
  } else if (kind == "ads") {
    row.ExpectFields(1);
    level.BottlesAds.push_back({row.Number<std::int32_t>(1)});
  } else if (kind == "frozen") {
    row.ExpectFields(3);
    // Reading the single colour as a list gives it the same range check as the bottles' colours;
    // an empty field or two ids are refused.
    const auto colour = row.Colours(3);
    if (colour.size() != 1) row.Fail("a frozen bottle names one colour");
    level.BottlesFrozen.push_back({row.Number<std::int32_t>(1), row.Number<std::int32_t>(2), colour.front()});
  } else if (kind == "packet") {
    row.ExpectFields(2);
    level.BottlesPacket.push_back({row.Number<std::int32_t>(1), row.Number<std::int32_t>(2)});
  } else {
    row.Fail(fmt::format("unknown row \"{0}\"", kind));
  }
}

}  // namespace

std::string WriteLayoutCsv(const LevelConfig& level) {
  std::vector<std::string> rows;
  // The {} format prints a float in the shortest form that reads back as the same value, so
  // positions survive the round trip.
  for (const auto& bottle : level.Bottles)
    rows.push_back(fmt::format("bottle,{0},{1},{2},{3},{4},{5}", bottle.Position.x, bottle.Position.y,
                               bottle.Position.z, bottle.ViewId, bottle.Capacity, Colours(bottle.StartColorsId)));
  if (!level.Orders.ColorOrders.empty()) rows.push_back("orders," + Colours(level.Orders.ColorOrders));
  for (const auto& entry : level.BottlesNeedFill) rows.push_back(fmt::format("need_fill,{0}", entry.EntityIndex));
  for (const auto& entry : level.BottlesHiddenColors)
    rows.push_back(fmt::format("hidden,{0},{1}", entry.EntityIndex, entry.Amount));
  for (const auto& entry : level.BottlesAds) rows.push_back(fmt::format("ads,{0}", entry.EntityIndex));
  for (const auto& entry : level.BottlesFrozen)
    rows.push_back(fmt::format("frozen,{0},{1},{2}", entry.EntityIndex, entry.AmountToUnlock, entry.ColorId));
  for (const auto& entry : level.BottlesPacket)
    rows.push_back(fmt::format("packet,{0},{1}", entry.EntityIndex, entry.AmountToUnlock));
  // No newline follows the last row. A level without rows becomes an empty text, which
  // ParseLayoutCsv turns back into an empty level.
  return fmt::format("{}", fmt::join(rows, "\n"));
}

LevelConfig ParseLayoutCsv(std::string_view text) {
  LevelConfig level;
  if (text.empty()) return level;
  int number = 0;
  // Row numbers in error messages start at 1. A bad row throws out of the loop, so the caller gets
  // no half-filled level.
  for (std::string_view line : foundation::SplitText(text, '\n')) ReadRow(Row(++number, line), level);
  return level;
}

}  // namespace meta::chapters
