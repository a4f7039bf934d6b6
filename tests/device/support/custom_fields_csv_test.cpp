/*
 * Checks ParseCustomFields, which joins the field values known to the code with a CSV that gives
 * each title its numeric id, and yields a map from id to value. Each table row supplies one CSV
 * text, the exact map expected and the log fragments that must appear.
 */
#include "device/support/custom_fields_csv.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

namespace device {
namespace {

using namespace Calmorren::Zendesk;
using Ids = std::map<std::int64_t, std::string>;

// "Subject" has a value here but must not be sent, whatever id the CSV gives it.
const ZendeskFieldsProvider::Fields kFields{{"User", "player-7"}, {"Device", "Pixel 8"}, {"Subject", "mine"}};

struct CsvCase {
  const char* name;
  // No value means the file couldn't be loaded, while an empty string is a file without content;
  // the two are logged differently.
  std::optional<std::string> csv;
  Ids sent;
  std::vector<std::string> lines;  // fragments that must be logged
};

class CustomFieldsCsv : public ::testing::TestWithParam<CsvCase> {
 protected:
  engine::LogCapture log_;
  Calmorren::Logging::LoggerFactory loggers_;
};

TEST_P(CustomFieldsCsv, SendsTheListedFieldsUnderTheirIds) {
  // Lowered to the most detailed level so that log_ receives the parser's messages whatever their
  // level.
  loggers_.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Verbose);
  const auto& c = GetParam();
  // The whole map is compared, so an extra field fails the test too, while log lines beyond the
  // listed fragments are allowed.
  EXPECT_EQ(ParseCustomFields(kFields, c.csv, *loggers_.GetLogger({"KVRSDK", "Zendesk"})), c.sent);
  for (const auto& line : c.lines) EXPECT_TRUE(log_.Contains(line)) << line;
}

// Empty cells are dropped before columns are matched: "Device,,43" becomes Device and 43, so 43
// lands under "Field ID". A row of separators alone is therefore empty and skipped. A bad or
// absent id costs only its own row, but a missing "Field ID" column leaves nothing to send. The
// case names become test names, so they must be unique and contain only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, CustomFieldsCsv,
    ::testing::Values(
        CsvCase{"TitleAndId",
                "Title,Field ID\nUser,42",
                {{42, "player-7"}},
                {"Custom field 'Device' is defined in code but missing from CSV."}},
        CsvCase{"CrLfLineEnds", "Title,Field ID\r\nUser,42\r\nDevice,43\r\n", {{42, "player-7"}, {43, "Pixel 8"}}, {}},
        CsvCase{
            "EmptyCellsShiftTheRow", "Title,Field ID\nDevice,,43\n\nUser,42", {{42, "player-7"}, {43, "Pixel 8"}}, {}},
        CsvCase{"IgnoredTitlesAreNeverSent",
                "Title,Field ID\nSubject,9\nUser,42",
                {{42, "player-7"}},
                {"Custom field 'Subject' is defined in code but missing from CSV."}},
        CsvCase{"UnknownTitlesAreReported",
                "Title,Field ID\nUser,42\nDevice,43\nSubject,1\nTicket Age,44",
                {{42, "player-7"}, {43, "Pixel 8"}},
                {"Field 'Ticket Age' exists in CSV but is not provided in code. Add it via AddCustomField if needed."}},
        CsvCase{"NoFieldIdColumn", "Title,Id\nUser,42", {}, {"has no 'Field ID' column"}},
        CsvCase{"NonNumericIdSkipsOnlyThatRow",
                "Title,Field ID\nUser,forty-two\nDevice,43",
                {{43, "Pixel 8"}},
                {"Custom field 'User' has no valid id in CSV: 'forty-two'."}},
        CsvCase{"RowWithoutAnId",
                "Title,Field ID\nUser\nDevice,43",
                {{43, "Pixel 8"}},
                {"Custom field 'User' has no valid id in CSV"}},
        CsvCase{"RowOfSeparatorsOnly", "Title,Field ID\n,,\r\nUser,42\n,", {{42, "player-7"}}, {}},
        CsvCase{"EmptyFile", "", {}, {"The custom fields csv file is empty."}},
        CsvCase{"NoFile", std::nullopt, {}, {"Can't load custom fields csv file."}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace device
