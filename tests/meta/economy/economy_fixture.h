/*
 * Points the engine's global persistent path at a temporary folder for the life of a test and
 * captures the log meanwhile.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace meta::testing {

// A fresh persistent data folder per test, the engine's own restored after.
class PersistentFolderTest : public ::testing::Test {
 protected:
  PersistentFolderTest()
      : root_(std::filesystem::path(::testing::TempDir()) / ("economy_" + std::to_string(::getpid()))) {
    // The process id keeps parallel test processes apart, but tests within one process share the
    // name, so leftovers are cleared first.
    std::filesystem::remove_all(root_);
    saved_ = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(root_);
  }
  ~PersistentFolderTest() override {
    // The path goes back before the folder is deleted, so the engine is not left pointing at a
    // removed folder.
    engine::Application::SetPersistentDataPath(saved_);
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
  std::filesystem::path saved_;
  engine::LogCapture log_;
};

}  // namespace meta::testing
