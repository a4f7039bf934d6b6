// Checks the include graph of a source tree against the layering:
//   glimo_layer_check <src folder>
// Prints every breach and include cycle; exits 1 when there is any.
#include <filesystem>
#include <iostream>

#include "include_graph.h"
#include "layer_rules.h"

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
    std::cerr << "usage: glimo_layer_check <src folder>\n";
    return 2;
  }
  const layers::Report report = layers::Check(layers::ReadIncludes(argv[1]));
  for (const std::string& breach : report.breaches) std::cout << breach << "\n";
  for (const std::string& cycle : report.cycles) std::cout << "include cycle: " << cycle << "\n";
  if (!report.ok()) return 1;
  std::cout << "layers: no breach, no cycle\n";
  return 0;
}
