#include "foundation/json_text_writer.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace Calmorren::Serialization {
namespace {

constexpr int kIndentStep = 2;

// Texts of printable ASCII need no escape and no UTF-8 check.
bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80;
  });
}

void Escaped(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr std::string_view kHex = "0123456789abcdef";
          out += "\\u00";
          out += kHex[static_cast<unsigned char>(c) >> 4];
          out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

template <class T>
void Decimal(std::string& out, T value) {
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
}

}  // namespace

void JsonTextWriter::Integer(std::int64_t value) { Decimal(out_, value); }
void JsonTextWriter::Unsigned(std::uint64_t value) { Decimal(out_, value); }

void JsonTextWriter::Number(double value) {
  // The float writer of the Json tree's dump, so both texts agree digit for digit.
  std::array<char, 64> digits{};
  const char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
  out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void JsonTextWriter::String(std::string_view text) {
  if (IsPlainAscii(text)) {
    Escaped(out_, text);
    return;
  }
  // UTF-8 is checked (and bad sequences replaced) as the tree's dump does.
  Value(Json(std::string(text)));
}

void JsonTextWriter::Value(const Json& json) {
  const std::string text = json.dump(formatted_ ? kIndentStep : -1, ' ', false, Json::error_handler_t::replace);
  if (!formatted_ || depth_ == 0) {
    out_ += text;
    return;
  }
  // A nested tree is indented by the depth it is written at.
  for (const char c : text) {
    out_ += c;
    if (c == '\n') Indent(depth_);
  }
}

void JsonTextWriter::Key(std::string_view name) {
  NextItem();
  String(name);
  out_ += formatted_ ? ": " : ":";
}

void JsonTextWriter::Element() { NextItem(); }

void JsonTextWriter::Open(char bracket) {
  out_ += bracket;
  ++depth_;
  empty_ = true;
}

void JsonTextWriter::Close(char bracket) {
  --depth_;
  if (!empty_ && formatted_) {
    out_ += '\n';
    Indent(depth_);
  }
  out_ += bracket;
  // A closed container was an item of its parent, which is no longer empty.
  empty_ = false;
}

void JsonTextWriter::NextItem() {
  if (!empty_) out_ += ',';
  empty_ = false;
  if (!formatted_) return;
  out_ += '\n';
  Indent(depth_);
}

void JsonTextWriter::Indent(int depth) { out_.append(static_cast<std::size_t>(depth * kIndentStep), ' '); }

}  // namespace Calmorren::Serialization
