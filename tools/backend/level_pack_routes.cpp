/*
 * Serves one folder of level packs over HTTP. Serve loads the chapter set, points its pack entries
 * at this server and keeps the result in memory; until it succeeds, requests get 404. Packs are
 * read from disk per request, and a mutex guards the folder and chapter set, which Serve may
 * replace while requests run.
 */
#include "backend/level_pack_routes.h"

#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/route_helpers.h"

namespace glimo::backend {

void LevelPackRoutes::Register(httplib::Server& server) {
  server.Get(R"(/level-packs/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    const std::optional<std::string> body = name == kChapterSetFile ? ChapterSet() : File(name);
    if (!body) {
      response.status = 404;
      response.set_content(R"({"error":"no such level pack"})", "application/json");
      return;
    }
    response.set_content(*body, name == kChapterSetFile ? "application/json" : "text/plain; charset=utf-8");
  });
}

std::optional<std::string> LevelPackRoutes::Serve(const std::filesystem::path& folder, const std::string& baseUrl) {
  auto set = nlohmann::ordered_json::parse(ReadFileOr(folder / kChapterSetFile, ""), nullptr, false);
  const std::lock_guard guard(lock_);
  // Cleared before the checks, so a failed call also ends the serving of an earlier folder.
  folder_.reset();
  chapterSet_.reset();
  if (set.is_discarded() || !set.is_object() || !set.contains("levels") || !set["levels"].is_array())
    return std::nullopt;
  // "a.txt" becomes baseUrl + "/level-packs/a.txt"; entries without a text "file" stay as they
  // are.
  for (auto& pack : set["levels"])
    if (pack.is_object() && pack.contains("file") && pack["file"].is_string())
      pack["file"] = baseUrl + "/level-packs/" + pack["file"].get<std::string>();
  folder_ = folder;
  chapterSet_ = set.dump();
  return chapterSet_;
}

std::optional<std::string> LevelPackRoutes::ChapterSet() const {
  const std::lock_guard guard(lock_);
  return chapterSet_;
}

std::optional<std::string> LevelPackRoutes::File(const std::string& name) const {
  std::optional<std::filesystem::path> folder;
  {
    const std::lock_guard guard(lock_);
    // Copied so that the disk read below runs without the lock.
    folder = folder_;
  }
  if (!folder || !IsPlainFileName(name)) return std::nullopt;
  std::ifstream in(*folder / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty pack gives an empty text here, not nullopt, so it is answered 200.
  text << in.rdbuf();
  return std::move(text).str();
}

}  // namespace glimo::backend
