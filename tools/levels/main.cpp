/*
 * Passes the arguments after the program name to RunCli; its result becomes the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "levels/cli.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return levels::RunCli(args, std::cout, std::cerr);
}
