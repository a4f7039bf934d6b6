/*
 * Collects an initial state, a name and a list of transitions per origin state, then turns them
 * into a layer. The static functions do the work through the IAppStateLayerBuilder interface,
 * while the nested Builder forwards to them and adds chaining. What is collected goes into one
 * AppStateConnections object that the finished layer also holds. An exit is kept as an ordinary
 * transition whose destination is null.
 */
#include "flow/app_state_layer_builder.h"

#include <algorithm>

namespace flow {

AppStateLayerBuilder::Builder AppStateLayerBuilder::New(std::shared_ptr<AppState> initialState,
                                                        std::string displayName) {
  return Builder(std::move(initialState), std::move(displayName));
}

IAppStateLayerBuilder& AppStateLayerBuilder::Connect(IAppStateLayerBuilder& builder,
                                                     const std::shared_ptr<AppState>& origin,
                                                     std::shared_ptr<AppState> destination,
                                                     std::shared_ptr<AppStateTrigger> trigger) {
  // Only the origin is added here, so a destination with no transitions of its own has to be
  // registered through Add. The origin is added before the transition is constructed; a null
  // trigger therefore throws with the origin already in place.
  builder.Connections()->Add(origin).transitions.push_back(
      std::make_unique<AppStateTransition>(std::move(destination), std::move(trigger)));
  return builder;
}

IAppStateLayerBuilder& AppStateLayerBuilder::Connect(IAppStateLayerBuilder& builder,
                                                     const std::shared_ptr<AppState>& origin,
                                                     const AppStateLayer& destination,
                                                     std::shared_ptr<AppStateTrigger> trigger) {
  // Only the other layer's initial state is kept. The machine finds the layer again by searching
  // for that state, so the layer has to be registered or active when the trigger fires.
  return Connect(builder, origin, destination.InitialState(), std::move(trigger));
}

IAppStateLayerBuilder& AppStateLayerBuilder::Exit(IAppStateLayerBuilder& builder,
                                                  const std::shared_ptr<AppState>& origin,
                                                  std::shared_ptr<AppStateTrigger> trigger) {
  // The null destination is what marks an exit: Build sorts on it and the machine swaps it for its
  // Exit sentinel.
  return Connect(builder, origin, std::shared_ptr<AppState>(), std::move(trigger));
}

IAppStateLayerBuilder& AppStateLayerBuilder::Add(IAppStateLayerBuilder& builder,
                                                 const std::shared_ptr<AppState>& state) {
  builder.Connections()->Add(state);
  return builder;
}

std::shared_ptr<AppStateLayer> AppStateLayerBuilder::Build(IAppStateLayerBuilder& builder) {
  for (auto& entry : builder.Connections()->entries()) {
    // Only the unique_ptrs move, not the transitions they own, so the trigger handlers that
    // captured a transition's address stay valid.
    std::vector<std::unique_ptr<AppStateTransition>> ordered;
    ordered.reserve(entry.transitions.size());
    // Two passes, exits first: [B, exit1, C, exit2] becomes [exit1, exit2, B, C]. The null test
    // matters in the second pass, when the exits already moved out have left null pointers behind.
    for (const bool exits : {true, false})
      for (auto& transition : entry.transitions)
        if (transition && (transition->Destination() == nullptr) == exits) ordered.push_back(std::move(transition));
    entry.transitions = std::move(ordered);
  }
  return std::make_shared<AppStateLayer>(builder.InitialState(), builder.Connections(), builder.DisplayName());
}

AppStateLayerBuilder::Builder::Builder(std::shared_ptr<AppState> initialState, std::string displayName)
    : initialState_(std::move(initialState)),
      displayName_(std::move(displayName)),
      connections_(std::make_shared<AppStateConnections>()) {
  // Registers the initial state even if it never gets a transition, since the machine looks for a
  // state's layer in the connections. Uses the member because the parameter has been moved from.
  connections_->Add(initialState_);
}

// Returns Builder rather than the interface, so a chain can still end in Build.
AppStateLayerBuilder::Builder& AppStateLayerBuilder::Builder::Connect(const std::shared_ptr<AppState>& origin,
                                                                      std::shared_ptr<AppState> destination,
                                                                      std::shared_ptr<AppStateTrigger> trigger) {
  AppStateLayerBuilder::Connect(*this, origin, std::move(destination), std::move(trigger));
  return *this;
}

AppStateLayerBuilder::Builder& AppStateLayerBuilder::Builder::Connect(const std::shared_ptr<AppState>& origin,
                                                                      const AppStateLayer& destination,
                                                                      std::shared_ptr<AppStateTrigger> trigger) {
  AppStateLayerBuilder::Connect(*this, origin, destination, std::move(trigger));
  return *this;
}

AppStateLayerBuilder::Builder& AppStateLayerBuilder::Builder::Exit(const std::shared_ptr<AppState>& origin,
                                                                   std::shared_ptr<AppStateTrigger> trigger) {
  AppStateLayerBuilder::Exit(*this, origin, std::move(trigger));
  return *this;
}

AppStateLayerBuilder::Builder& AppStateLayerBuilder::Builder::Add(const std::shared_ptr<AppState>& state) {
  AppStateLayerBuilder::Add(*this, state);
  return *this;
}

std::shared_ptr<AppStateLayer> AppStateLayerBuilder::Builder::Build() { return AppStateLayerBuilder::Build(*this); }

}  // namespace flow
