/*
 * Checks a list of includes against layering rules and looks for cycles between folders. Check
 * passes each include to Breach, which compares the layers and api folders of both ends, and also
 * collects the include as an edge between the two files' folders. Once all edges are known, Cycles
 * searches them. Layers are compared by the order of the enumerators, so reordering the enum
 * changes which includes are breaches.
 */
#include "layer_rules.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>

namespace layers {
namespace {

std::string_view Name(Layer layer) {
  switch (layer) {
    case Layer::Engine: return "engine";
    case Layer::Platform: return "platform";
    case Layer::Foundation: return "foundation";
    case Layer::Toolkit: return "toolkit";
    case Layer::Subsystem: return "subsystem";
    case Layer::App: return "app";
    case Layer::Main: return "main";
  }
  return "?";
}

// Tarjan's strongly connected components; each component of more than one
// module is a cycle, reported from its smallest module along its edges.
std::vector<std::string> Cycles(const std::map<std::string, std::set<std::string>>& edges) {
  // `index` is the order of the first visit and doubles as the visited mark; `low` is the smallest
  // index known to be reachable within the open component.
  std::map<std::string, int> index;
  std::map<std::string, int> low;
  std::set<std::string> on_stack;
  std::vector<std::string> stack;
  std::vector<std::string> cycles;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& node) {
    index[node] = low[node] = next++;
    stack.push_back(node);
    on_stack.insert(node);
    if (const auto it = edges.find(node); it != edges.end()) {
      for (const std::string& to : it->second) {
        if (!index.contains(to)) {
          visit(to);
          low[node] = std::min(low[node], low[to]);
        } else if (on_stack.contains(to)) {
          // Only modules still on the stack count. One already popped belongs to a finished
          // component, and taking its index would merge two components wrongly.
          low[node] = std::min(low[node], index[to]);
        }
      }
    }
    // A module that reaches something earlier is not the root of its component and stays on the
    // stack until the root pops it.
    if (low[node] != index[node]) return;
    std::set<std::string> component;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      on_stack.erase(member);
      component.insert(member);
    } while (member != node);
    // A module alone forms no cycle.
    if (component.size() < 2) return;
    // The shortest way round from the component's first module.
    const std::string& start = *component.begin();
    std::map<std::string, std::string> parent;
    std::deque<std::string> queue{start};
    std::string last;
    // A breadth-first search that stays inside the component and ends at the first module with an
    // edge back to `start`. One exists because the component is strongly connected; for the same
    // reason each member has outgoing edges, so edges.at cannot throw. Only this one cycle is
    // reported, even if the component holds several.
    while (!queue.empty() && last.empty()) {
      const std::string at = queue.front();
      queue.pop_front();
      for (const std::string& to : edges.at(at)) {
        if (!component.contains(to)) continue;
        if (to == start) {
          last = at;
          break;
        }
        // emplace succeeds only on the first arrival, so each module is queued once and keeps the
        // parent on its shortest path.
        if (parent.emplace(to, at).second) queue.push_back(to);
      }
    }
    // The parents lead backwards, so the path is printed in reverse. For a to b to c and back to
    // a, `last` is c, the path is c, b, a, and the text reads "a -> b -> c -> a".
    std::vector<std::string> path{last};
    while (path.back() != start) path.push_back(parent.at(path.back()));
    std::string text;
    for (auto it = path.rbegin(); it != path.rend(); ++it) text += *it + " -> ";
    text += start;
    cycles.push_back(text);
  };
  for (const auto& [node, targets] : edges)
    if (!index.contains(node)) visit(node);
  std::sort(cycles.begin(), cycles.end());
  return cycles;
}

}  // namespace

// A folder not named here counts as a subsystem, so a new one falls under the subsystem rules
// without a change.
Layer LayerOf(std::string_view top_folder) {
  if (top_folder == "engine") return Layer::Engine;
  if (top_folder == "platform") return Layer::Platform;
  if (top_folder == "foundation") return Layer::Foundation;
  if (top_folder == "flow" || top_folder == "ui") return Layer::Toolkit;
  if (top_folder == "app") return Layer::App;
  if (top_folder == "main") return Layer::Main;
  return Layer::Subsystem;
}

// An api file of a layer above the subsystems is lowered to Subsystem, so it is judged as a
// subsystem's api both when it includes and when it is included.
Layer LayerOfFile(std::string_view path) {
  const Layer layer = LayerOf(TopFolder(path));
  return layer > Layer::Subsystem && IsApi(path) ? Layer::Subsystem : layer;
}

std::string TopFolder(std::string_view path) { return std::string(path.substr(0, path.find('/'))); }

// Looks for a whole folder called "api" at any depth: "x/api/y.h" and "api/y.h" qualify,
// "x/apis/y.h" and "x/api.h" do not.
bool IsApi(std::string_view path) {
  const std::string_view folder = path.substr(0, path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/'));
  return folder == "api" || folder.starts_with("api/") || folder.ends_with("/api") ||
         folder.find("/api/") != std::string_view::npos;
}

// The full folder, finer than TopFolder: "a/b/c.h" belongs to "a/b". Files directly under the root
// share the module with the empty name.
std::string ModuleOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::optional<std::string> Breach(const Include& include) {
  const std::string from = TopFolder(include.file);
  const std::string to = TopFolder(include.target);
  const Layer from_layer = LayerOfFile(include.file);
  const Layer to_layer = LayerOfFile(include.target);
  // The toolkit's hosts reach the SDK's services through their interfaces.
  const bool toolkit_on_api = from_layer == Layer::Toolkit && to_layer == Layer::Subsystem && IsApi(include.target);
  if (to_layer > from_layer && !toolkit_on_api)
    return "runs up the layers: " + from + " (" + std::string(Name(from_layer)) + ") includes " + to + " (" +
           std::string(Name(to_layer)) + ")";
  // From here on the target is a subsystem's implementation; includes of other layers or of an api
  // have passed.
  if (to_layer != Layer::Subsystem || IsApi(include.target)) return std::nullopt;
  // This comes before the comparison of folders, so an api header may not include even its own
  // subsystem's implementation.
  if (IsApi(include.file)) return "an api header includes the implementation of " + to;
  if (from_layer == Layer::Subsystem && from != to)
    return "subsystem " + from + " includes the implementation of " + to + " (only its api/ is open to others)";
  return std::nullopt;
}

Report Check(const std::vector<Include>& includes) {
  Report report;
  std::map<std::string, std::set<std::string>> edges;
  for (const Include& include : includes) {
    if (const auto breach = Breach(include))
      report.breaches.push_back(include.file + ":" + std::to_string(include.line) + ": \"" + include.target + "\" " +
                                *breach);
    const std::string from = ModuleOf(include.file);
    const std::string to = ModuleOf(include.target);
    if (from != to) {
      edges[from].insert(to);
      // Indexing alone creates an empty entry, so a folder that includes nothing is still a node
      // of the graph.
      edges[to];
    }
  }
  report.cycles = Cycles(edges);
  return report;
}

}  // namespace layers
