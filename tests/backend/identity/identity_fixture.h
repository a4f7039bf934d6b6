#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/application.h"
#include "engine/runtime/command_line_guard.h"
#include "foundation/data_source.h"

namespace Calmorren::Testing {

using CommandLineGuard = engine::testing::CommandLineGuard;

class VersionGuard {
 public:
  explicit VersionGuard(std::string version) : saved_(engine::Application::Version()) {
    engine::Application::SetVersion(std::move(version));
  }
  ~VersionGuard() { engine::Application::SetVersion(saved_); }
  VersionGuard(const VersionGuard&) = delete;
  VersionGuard& operator=(const VersionGuard&) = delete;

 private:
  std::string saved_;
};

// A writable source in memory that counts its saves.
template <class T>
class CountingDataSource final : public Data::IMutableDataSource<T> {
 public:
  explicit CountingDataSource(std::optional<T> data = std::nullopt, int loadCode = 0)
      : data_(std::move(data)), loadCode_(loadCode) {}
  typename Data::IDataSource<T>::UpdatedEvent& Updated() override { return updated_; }
  Data::ActionResult<T> Load() override { return {data_, loadCode_}; }
  Data::ActionResult<> Save(const std::optional<T>& data) override {
    data_ = data;
    ++saves;
    return {};
  }
  [[nodiscard]] const std::optional<T>& data() const { return data_; }
  int saves = 0;

 private:
  std::optional<T> data_;
  int loadCode_;
  typename Data::IDataSource<T>::UpdatedEvent updated_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace Calmorren::Testing
