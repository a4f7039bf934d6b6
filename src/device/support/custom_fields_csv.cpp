/*
 * Joins the ticket fields collected in code with a CSV of the desk's fields, giving a map from
 * numeric field id to value. The text is cut into lines, the header row locates the id column, and
 * the first cell of a later row is matched by title against the given fields. Problems are logged
 * rather than thrown: an unusable row is skipped, and an unusable header ends the parse with an
 * empty map.
 */
#include "device/support/custom_fields_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <vector>

namespace Calmorren::Zendesk {
namespace {

constexpr std::array<std::string_view, 9> kFieldsToIgnore = {"Subject", "Description", "Status", "Type",    "Priority",
                                                             "Group",   "Assignee",    "Title",  "Category"};

// The parts are views into the given text, so that text must outlive them. "a\n" yields just "a":
// the last pass starts at the end of the text, finds an empty part and drops it.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    // With no further separator find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    std::string_view part = text.substr(start, end - start);
    if (separator == '\n' && part.ends_with('\r')) part.remove_suffix(1);
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

// The whole cell must be a number: "12a" stops at the 'a' and gives none, as does a value too
// large for 64 bits.
std::optional<std::int64_t> ParseId(std::string_view cell) {
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), id);
  if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
  return id;
}

}  // namespace

bool IsIgnoredFieldTitle(std::string_view title) {
  return std::find(kFieldsToIgnore.begin(), kFieldsToIgnore.end(), title) != kFieldsToIgnore.end();
}

std::map<std::int64_t, std::string> ParseCustomFields(const ZendeskFieldsProvider::Fields& fields,
                                                      const std::optional<std::string>& csv,
                                                      const Logging::ILogger<>& logger) {
  std::map<std::int64_t, std::string> ids;
  if (!csv) {
    Write(logger.Warning(),
          "Can't load custom fields csv file. Download it from the support desk console and attach it to the support "
          "screen of the Zendesk asset.");
    return ids;
  }
  const auto lines = SplitDroppingEmpty(*csv, '\n');
  if (lines.empty()) {
    Write(logger.Error(), "The custom fields csv file is empty.");
    return ids;
  }
  const auto header = SplitDroppingEmpty(lines.front(), ',');
  const auto idColumn = std::find(header.begin(), header.end(), "Field ID");
  if (idColumn == header.end()) {
    Write(logger.Error(), "The custom fields csv file has no 'Field ID' column; no custom fields are sent.");
    return ids;
  }
  // For the header "Title,Field ID" this is 1, so the row "User,123" puts the value of "User"
  // under 123.
  const auto column = static_cast<std::size_t>(idColumn - header.begin());

  std::set<std::string, std::less<>> handled;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto cells = SplitDroppingEmpty(lines[i], ',');
    if (cells.empty()) continue;  // a row of separators only names no field
    const std::string title(cells.front());
    if (IsIgnoredFieldTitle(title)) continue;
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == title; });
    if (field == fields.end()) {
      Write(logger.Warning(),
            "Field '" + title + "' exists in CSV but is not provided in code. Add it via AddCustomField if needed.");
      continue;
    }
    // Marked before the id is checked, so a field with a bad id is reported once and not again
    // below as missing from the CSV.
    handled.insert(title);
    const std::optional<std::int64_t> id = column < cells.size() ? ParseId(cells[column]) : std::nullopt;
    if (!id) {
      Write(logger.Error(), "Custom field '" + title + "' has no valid id in CSV: '" +
                                std::string(column < cells.size() ? cells[column] : "") + "'.");
      continue;
    }
    // When two rows carry the same id, the later row's value wins.
    ids.insert_or_assign(*id, field->second);
  }
  for (const auto& [name, value] : fields)
    if (!handled.contains(name))
      Write(logger.Error(), "Custom field '" + name + "' is defined in code but missing from CSV.");
  return ids;
}

}  // namespace Calmorren::Zendesk
