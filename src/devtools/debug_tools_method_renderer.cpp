#include "devtools/debug_tools_method_renderer.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <optional>

#include "devtools/debug_tools_elements.h"
#include "engine/runtime/log.h"

namespace devtools {
namespace {

constexpr int kFieldMaxLength = 1000;

template <class T>
std::optional<T> Parse(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// The standard conversions between the window's value kinds; none when the
// value has none of them or does not read as the target.
std::optional<std::any> Convert(const std::any& raw, DebugTypeKind to) {
  const auto* i = std::any_cast<int>(&raw);
  const auto* f = std::any_cast<float>(&raw);
  const auto* b = std::any_cast<bool>(&raw);
  const auto* s = std::any_cast<std::string>(&raw);
  switch (to) {
    case DebugTypeKind::Int:
      if (i) return *i;
      if (f) return static_cast<int>(std::nearbyint(*f));
      if (b) return *b ? 1 : 0;
      if (s)
        if (const auto v = Parse<int>(*s)) return *v;
      return std::nullopt;
    case DebugTypeKind::Float:
      if (f) return *f;
      if (i) return static_cast<float>(*i);
      if (b) return *b ? 1.0f : 0.0f;
      if (s)
        if (const auto v = Parse<float>(*s)) return *v;
      return std::nullopt;
    case DebugTypeKind::Bool:
      if (b) return *b;
      if (i) return *i != 0;
      if (f) return *f != 0;
      if (s && (*s == "True" || *s == "true")) return true;
      if (s && (*s == "False" || *s == "false")) return false;
      return std::nullopt;
    case DebugTypeKind::String:
      if (!raw.has_value()) return std::any();
      if (s) return *s;
      if (i) return std::to_string(*i);
      if (f) return detail::DebugText(*f);
      if (b) return std::string(*b ? "True" : "False");
      return std::nullopt;
    default:
      // Nothing edits other types: they keep what they have, empty.
      return raw;
  }
}

template <class Field, class T>
std::unique_ptr<engine::VisualElement> Editor(const std::string& label, const std::any& value,
                                              std::function<void(std::any)> onValueChanged) {
  const auto* start = std::any_cast<T>(&value);
  auto field = std::make_unique<Field>(label, start != nullptr ? *start : T{});
  field->Changed.Listen([onValueChanged = std::move(onValueChanged)](const T& changed) { onValueChanged(changed); });
  return field;
}

}  // namespace

std::unique_ptr<engine::VisualElement> DebugToolsMethodRenderer::RenderDebugMethod(DebugMethod& debugMethod) const {
  auto container = std::make_unique<ToolsElement>();
  container->classList().Add("debug-tools-container");
  if (IDebugMethodDrawer* drawer = debugMethod.CustomDrawer()) {
    return drawer->CreateUi(debugMethod, container.get()) != nullptr ? std::move(container) : nullptr;
  }
  if (debugMethod.Parameters().empty())
    RenderMethodWithoutParameters(debugMethod, *container);
  else
    RenderMethodWithParameters(debugMethod, *container);
  return container;
}

void DebugToolsMethodRenderer::RenderMethodWithoutParameters(const DebugMethod& debugMethod,
                                                             engine::VisualElement& container) {
  switch (debugMethod.MethodInfo().returnType.kind) {
    case DebugTypeKind::Void:
    case DebugTypeKind::Task: {
      auto& button = container.Add<ToolsButton>(debugMethod.Name());
      button.Clicked.Listen([&debugMethod] { debugMethod.Invoke(); });
      return;
    }
    case DebugTypeKind::Bool:
      // What changing it should do is not settled: it shows the value only.
      container.Add<ToolsToggle>(debugMethod.Name(), std::any_cast<bool>(debugMethod.Invoke().value)).isReadOnly = true;
      return;
    default: {
      auto& field = container.Add<ToolsTextField>(debugMethod.Name(), debugMethod.Invoke().text);
      field.isReadOnly = true;
      field.multiline = debugMethod.MethodInfo().returnType.kind == DebugTypeKind::String;
      return;
    }
  }
}

void DebugToolsMethodRenderer::RenderMethodWithParameters(DebugMethod& debugMethod, engine::VisualElement& container) {
  auto& title = container.Add<ToolsLabel>(debugMethod.Name());
  title.style.fontStyle = engine::FontStyle::Bold;
  auto& row = container.Add<ToolsElement>();
  row.classList().Add("param-row");
  row.style.flexDirection = engine::FlexDirection::Row;
  const std::vector<DebugParameterInfo>& parameters = debugMethod.Parameters();
  for (std::size_t i = 0; i < parameters.size(); ++i)
    row.Add(CreateField(parameters[i].name, parameters[i].type, debugMethod.ParameterValues()[i],
                        [&debugMethod, i](std::any value) { debugMethod.ParameterValues()[i] = std::move(value); }));
  auto& execute = container.Add<ToolsButton>("Execute");
  execute.Clicked.Listen([&debugMethod] {
    try {
      debugMethod.Invoke(ConvertParameterValues(debugMethod.Parameters(), debugMethod.ParameterValues()));
    } catch (const std::exception& error) {
      engine::Log::Error("Error executing " + debugMethod.MethodInfo().name + ": " + error.what());
    }
  });
}

std::unique_ptr<engine::VisualElement> DebugToolsMethodRenderer::CreateField(
    const std::string& label, const DebugType& type, const std::any& value,
    std::function<void(std::any)> onValueChanged) {
  switch (type.kind) {
    case DebugTypeKind::Int: {
      auto field = Editor<ToolsIntegerField, int>(label, value, std::move(onValueChanged));
      static_cast<ToolsIntegerField&>(*field).maxLength = kFieldMaxLength;
      return field;
    }
    case DebugTypeKind::Float: {
      auto field = Editor<ToolsFloatField, float>(label, value, std::move(onValueChanged));
      static_cast<ToolsFloatField&>(*field).maxLength = kFieldMaxLength;
      return field;
    }
    case DebugTypeKind::Bool: return Editor<ToolsToggle, bool>(label, value, std::move(onValueChanged));
    case DebugTypeKind::String: {
      const std::optional<std::any> text = Convert(value, DebugTypeKind::String);
      const auto* start = text ? std::any_cast<std::string>(&*text) : nullptr;
      return Editor<ToolsTextField, std::string>(label, start != nullptr ? std::any(*start) : std::any(),
                                                 std::move(onValueChanged));
    }
    default: return std::make_unique<ToolsLabel>(label + ": Unsupported (" + type.name + ")");
  }
}

std::vector<std::any> DebugToolsMethodRenderer::ConvertParameterValues(
    const std::vector<DebugParameterInfo>& parameterInfos, const std::vector<std::any>& rawValues) {
  std::vector<std::any> converted(rawValues.size());
  for (std::size_t i = 0; i < rawValues.size() && i < parameterInfos.size(); ++i) {
    if (std::optional<std::any> value = Convert(rawValues[i], parameterInfos[i].type.kind)) {
      converted[i] = std::move(*value);
    } else {
      engine::Log::Warning("Could not convert parameter: " + parameterInfos[i].name);
    }
  }
  return converted;
}

}  // namespace devtools
