#pragma once

#include <memory>
#include <string>

#include "flow/api/app_state.h"
#include "flow/api/app_state_trigger.h"
#include "flow/app_state_layer.h"

namespace flow {

// What a layer is built from.
class IAppStateLayerBuilder {
 public:
  virtual ~IAppStateLayerBuilder() = default;
  [[nodiscard]] virtual const std::shared_ptr<AppState>& InitialState() const = 0;
  [[nodiscard]] virtual const std::string& DisplayName() const = 0;
  [[nodiscard]] virtual const std::shared_ptr<AppStateConnections>& Connections() const = 0;
};

// Builds layers. Each transition listens to its trigger as soon as it is
// made; it reaches the machine only while its origin is the current state
// of an active layer. Which of several requests in one frame wins follows
// the order the transitions were made in, not their list order.
class AppStateLayerBuilder {
 public:
  class Builder;

  static Builder New(std::shared_ptr<AppState> initialState, std::string displayName);
  static IAppStateLayerBuilder& Connect(IAppStateLayerBuilder& builder, const std::shared_ptr<AppState>& origin,
                                        std::shared_ptr<AppState> destination,
                                        std::shared_ptr<AppStateTrigger> trigger);
  static IAppStateLayerBuilder& Connect(IAppStateLayerBuilder& builder, const std::shared_ptr<AppState>& origin,
                                        const AppStateLayer& destination, std::shared_ptr<AppStateTrigger> trigger);
  // A transition that leaves the layer.
  static IAppStateLayerBuilder& Exit(IAppStateLayerBuilder& builder, const std::shared_ptr<AppState>& origin,
                                     std::shared_ptr<AppStateTrigger> trigger);
  static IAppStateLayerBuilder& Add(IAppStateLayerBuilder& builder, const std::shared_ptr<AppState>& state);
  // Puts exit transitions first in every list (others keep their order);
  // the layer shares the builder's connections.
  static std::shared_ptr<AppStateLayer> Build(IAppStateLayerBuilder& builder);
};

class AppStateLayerBuilder::Builder final : public IAppStateLayerBuilder {
 public:
  Builder(std::shared_ptr<AppState> initialState, std::string displayName);

  [[nodiscard]] const std::shared_ptr<AppState>& InitialState() const override { return initialState_; }
  [[nodiscard]] const std::string& DisplayName() const override { return displayName_; }
  [[nodiscard]] const std::shared_ptr<AppStateConnections>& Connections() const override { return connections_; }

  // Fluent forms of the operations above.
  Builder& Connect(const std::shared_ptr<AppState>& origin, std::shared_ptr<AppState> destination,
                   std::shared_ptr<AppStateTrigger> trigger);
  Builder& Connect(const std::shared_ptr<AppState>& origin, const AppStateLayer& destination,
                   std::shared_ptr<AppStateTrigger> trigger);
  Builder& Exit(const std::shared_ptr<AppState>& origin, std::shared_ptr<AppStateTrigger> trigger);
  Builder& Add(const std::shared_ptr<AppState>& state);
  std::shared_ptr<AppStateLayer> Build();

 private:
  std::shared_ptr<AppState> initialState_;
  std::string displayName_;
  std::shared_ptr<AppStateConnections> connections_;
};

}  // namespace flow
