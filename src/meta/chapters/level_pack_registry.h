#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>

namespace meta::chapters {

// The local files of the downloaded level packs, by pack hash.
class ILevelPackRegistry {
 public:
  virtual ~ILevelPackRegistry() = default;
  // False, registering nothing, when the hash is registered already.
  virtual bool Add(const std::string& hash, const std::string& filePath) = 0;
  // A reader over the registered file; null when none is registered or the
  // file is gone.
  virtual std::unique_ptr<std::istream> GetStreamReaderForHash(const std::string& hash) const = 0;
  [[nodiscard]] virtual bool Contains(const std::string& hash) const = 0;
  virtual void Clear() = 0;
};

class LevelPackRegistry final : public ILevelPackRegistry {
 public:
  bool Add(const std::string& hash, const std::string& filePath) override;
  std::unique_ptr<std::istream> GetStreamReaderForHash(const std::string& hash) const override;
  [[nodiscard]] bool Contains(const std::string& hash) const override { return hashFileMap_.contains(hash); }
  void Clear() override { hashFileMap_.clear(); }

 private:
  std::map<std::string, std::string> hashFileMap_;
};

}  // namespace meta::chapters
