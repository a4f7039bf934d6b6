#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "include_graph.h"

namespace layers {

// The layers of src/, lowest first: engine <- platform <- foundation <-
// toolkit (the app flow and UI kit, "flow" and "ui", which every subsystem
// builds its states and screens on) <- subsystems <- app (the composition
// root) <- main. Every top folder that is none of the named ones is a
// subsystem, so new subsystems need no entry.
enum class Layer { Engine, Platform, Foundation, Toolkit, Subsystem, App, Main };

Layer LayerOf(std::string_view top_folder);
// The layer of one file: an api/ folder above the subsystems (app/api) is
// open to the subsystems, so it stands at their layer.
Layer LayerOfFile(std::string_view path);

// The first folder of a root-relative path ("puzzle/view/x.h" -> "puzzle").
std::string TopFolder(std::string_view path);
// Whether the file lies in an api/ folder (what a subsystem offers others).
bool IsApi(std::string_view path);
// The folder holding the file: the module it belongs to.
std::string ModuleOf(std::string_view path);

// Why the include breaks the layering, or nothing when it is allowed:
// - nothing includes a higher layer, but the toolkit may include the
//   subsystems' api/ folders (its hosts reach services through them);
// - a subsystem includes another subsystem only through its api/;
// - an api/ header includes no subsystem's implementation (its own neither).
std::optional<std::string> Breach(const Include& include);

struct Report {
  std::vector<std::string> breaches;  // "file:line: message"
  std::vector<std::string> cycles;    // "a -> b -> a", between modules
  [[nodiscard]] bool ok() const { return breaches.empty() && cycles.empty(); }
};

// Every breach and every include cycle between the modules of the tree.
Report Check(const std::vector<Include>& includes);

}  // namespace layers
