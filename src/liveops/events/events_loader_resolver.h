/*
 * Keeps events loaders in a map by token, so that code which knows only a token can get at the
 * loader added for it.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "liveops/api/events/event_models.h"
#include "liveops/core/data_loader.h"

namespace Calmorren::LiveOps {

// Events loaders by token.
class IEventsLoaderResolver {
 public:
  virtual ~IEventsLoaderResolver() = default;
  // Stores the loader, replacing one under the same token.
  virtual void AddEventsLoader(const std::string& token,
                               std::shared_ptr<IDataLoader<EventsCurrentResponse>> loader) = 0;
  // Throws std::out_of_range for a token never added.
  [[nodiscard]] virtual std::shared_ptr<IDataLoader<EventsCurrentResponse>> GetEventsLoader(
      const std::string& token) const = 0;
};

// Loaders are shared: a caller that already fetched one keeps it alive and usable after another
// replaces it under the same token.
class EventsLoaderResolver final : public IEventsLoaderResolver {
 public:
  void AddEventsLoader(const std::string& token, std::shared_ptr<IDataLoader<EventsCurrentResponse>> loader) override {
    loaders_[token] = std::move(loader);
  }
  [[nodiscard]] std::shared_ptr<IDataLoader<EventsCurrentResponse>> GetEventsLoader(
      const std::string& token) const override {
    // Uses at() because operator[] would insert an empty entry for an unknown token, and could not
    // be called in a const method.
    return loaders_.at(token);
  }

 private:
  std::map<std::string, std::shared_ptr<IDataLoader<EventsCurrentResponse>>> loaders_;
};

}  // namespace Calmorren::LiveOps
