/*
 * Turns markup into an element tree by recursive descent, in one pass over the text. The parser's
 * methods share one offset: each consumes what it recognises and leaves the offset just past it.
 * An error throws from whatever depth it is found at, and the unique_ptrs free the part of the
 * tree built so far.
 */
#include "engine/ui/ui_document_reader.h"

#include <cctype>
#include <stdexcept>

#include "engine/runtime/log.h"

namespace engine {
namespace {

class Parser {
 public:
  Parser(std::string_view text, const std::map<std::string, UIDocumentReader::Make, std::less<>>& factories)
      : text_(text), factories_(factories) {}

  std::unique_ptr<VisualElement> Document() {
    SkipMisc();
    auto root = Element();
    SkipMisc();
    // Comments and spaces may follow the root, but a second root or stray text is an error.
    if (at_ != text_.size()) Fail("text after the root element");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::invalid_argument("UI document: " + what + " at offset " + std::to_string(at_));
  }
  [[nodiscard]] bool Starts(std::string_view s) const { return text_.substr(at_).starts_with(s); }
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Spaces, comments and the declaration.
  void SkipMisc() {
    // Loops because spaces, comments and declarations may alternate in any order.
    for (;;) {
      SkipSpace();
      if (Starts("<!--")) {
        const auto end = text_.find("-->", at_);
        if (end == std::string_view::npos) Fail("unclosed comment");
        at_ = end + 3;
      } else if (Starts("<?")) {
        const auto end = text_.find("?>", at_);
        if (end == std::string_view::npos) Fail("unclosed declaration");
        at_ = end + 2;
      } else {
        return;
      }
    }
  }
  std::string Name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                  text_[at_] == '_' || text_[at_] == ':' || text_[at_] == '.'))
      ++at_;
    if (at_ == start) Fail("a name expected");
    return std::string(text_.substr(start, at_ - start));
  }
  std::string Value() {
    if (at_ >= text_.size() || text_[at_] != '"') Fail("a quoted value expected");
    // Steps past the opening quote, then stops at the next one, so a quote inside a value has to
    // be written as &quot;.
    const auto end = text_.find('"', ++at_);
    if (end == std::string_view::npos) Fail("unclosed value");
    std::string raw(text_.substr(at_, end - at_));
    at_ = end + 1;
    std::string out;
    // Decoded in a single pass, so what an entity produces is not decoded again: "&amp;lt;"
    // becomes "&lt;", not "<".
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      static constexpr std::pair<std::string_view, char> kEntities[] = {
          {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
      bool known = false;
      for (const auto& [entity, c] : kEntities) {
        if (std::string_view(raw).substr(i).starts_with(entity)) {
          out += c;
          // The loop's own `++i` covers the last character: "&lt;" adds 3 here and 1 there.
          i += entity.size() - 1;
          known = true;
          break;
        }
      }
      // A bare '&' and a numeric reference end up here as well. The offset reported is the one
      // after the closing quote, since the whole value has been consumed by then.
      if (!known) Fail("unknown entity");
    }
    return out;
  }
  // Reads one element with its subtree, calling itself for each child, so the call depth follows
  // the nesting of the document.
  std::unique_ptr<VisualElement> Element() {
    if (!Starts("<")) Fail("an element expected");
    ++at_;
    const std::string tag = Name();
    const auto factory = factories_.find(tag);
    if (factory == factories_.end()) Fail("unknown element <" + tag + ">");
    auto element = factory->second();
    for (;;) {
      SkipSpace();
      if (Starts("/>")) {
        at_ += 2;
        return element;
      }
      if (Starts(">")) {
        ++at_;
        break;
      }
      const std::string attribute = Name();
      SkipSpace();
      if (!Starts("=")) Fail("'=' expected after " + attribute);
      ++at_;
      SkipSpace();
      const std::string value = Value();
      // Attributes are applied in document order, before any child from the markup is added.
      if (!element->SetAttribute(attribute, value))
        Log::Warning("UI document: <" + tag + "> has no attribute \"" + attribute + "\"");
    }
    for (;;) {
      SkipMisc();
      if (Starts("</")) {
        at_ += 2;
        if (Name() != tag) Fail("</" + tag + "> expected");
        SkipSpace();
        if (!Starts(">")) Fail("'>' expected");
        ++at_;
        return element;
      }
      if (at_ >= text_.size()) Fail("unclosed <" + tag + ">");
      // Text between tags is not taken as content: Element fails on anything that does not start
      // with '<'.
      element->Add(Element());
    }
  }

  std::string_view text_;
  // Borrowed, like the text, so the parser must not outlive either; Read uses it within one call.
  const std::map<std::string, UIDocumentReader::Make, std::less<>>& factories_;
  std::size_t at_ = 0;
};

}  // namespace

UIDocumentReader::UIDocumentReader() {
  Register("VisualElement", [] { return std::make_unique<VisualElement>(); });
  Register("Label", [] { return std::make_unique<TextElement>(); });
}

// Registering a tag again replaces its factory, the built-in ones included.
void UIDocumentReader::Register(std::string tag, Make make) { factories_[std::move(tag)] = std::move(make); }

std::unique_ptr<VisualElement> UIDocumentReader::Read(std::string_view markup) const {
  return Parser(markup, factories_).Document();
}

// The match is exact and case-sensitive: "True" gives nullopt.
std::optional<bool> ParseBoolAttribute(std::string_view value) {
  if (value == "true") return true;
  if (value == "false") return false;
  return std::nullopt;
}

}  // namespace engine
