#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace glimo::backend {

// Static level packs from one folder:
//   GET /level-packs/chapter_set.json  the folder's chapter set, each pack's
//                                       "file" made its address here
//   GET /level-packs/<name>            the file as it is now on disk
// Only plain file names are served (letters, digits, "_", "-", "."; no
// leading "."), so a request cannot reach outside the folder.
class LevelPackRoutes {
 public:
  static constexpr const char* kChapterSetFile = "chapter_set.json";

  void Register(httplib::Server& server);
  // Serves `folder` with addresses under `baseUrl` ("http://host:port");
  // gives the chapter set as JSON, or nullopt (serving nothing) when the
  // folder's chapter set cannot be read.
  std::optional<std::string> Serve(const std::filesystem::path& folder, const std::string& baseUrl);
  [[nodiscard]] std::optional<std::string> ChapterSet() const;

 private:
  std::optional<std::string> File(const std::string& name) const;

  mutable std::mutex lock_;
  std::optional<std::filesystem::path> folder_;
  std::optional<std::string> chapterSet_;
};

}  // namespace glimo::backend
