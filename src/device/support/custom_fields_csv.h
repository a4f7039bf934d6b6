#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "device/support/zendesk_fields_provider.h"
#include "foundation/logger.h"

namespace Calmorren::Zendesk {

// Titles of desk fields that are never sent.
bool IsIgnoredFieldTitle(std::string_view title);

// The collected fields under the desk's numeric ids, as the CSV of field
// titles and ids (header cell "Field ID") lists them. Lines may end in LF
// or CR LF; empty lines and empty cells are dropped. A header without
// "Field ID", a row without an id or with a non-numeric id is reported and
// sends nothing for that row; no file sends nothing.
[[nodiscard]] std::map<std::int64_t, std::string> ParseCustomFields(const ZendeskFieldsProvider::Fields& fields,
                                                                    const std::optional<std::string>& csv,
                                                                    const Logging::ILogger<>& logger);

}  // namespace Calmorren::Zendesk
