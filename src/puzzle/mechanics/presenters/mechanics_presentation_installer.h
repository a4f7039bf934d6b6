#pragma once

#include <memory>

#include "puzzle/assembly/gameplay_pelmirand_installer.h"
#include "puzzle/mechanics/presenters/order_prefabs.h"

namespace puzzle {

// The level mechanics: for each one the record uses, its controller, its
// presenters with their dictionary and service, in the mechanic's order.
// Needs from the scopes above: the audio, haptic, ad, analytics metadata
// and notification tip services, the colour plate source and the main
// screen presenter.
class MechanicsPresentationInstaller final : public IGameplayPresentationInstaller {
 public:
  // Reads the order views now, so a broken configuration of them is reported
  // when the gameplay is set up, not first at a level with orders.
  MechanicsPresentationInstaller();

  // The mechanics add nothing to the board's own presentation.
  void InstallPresentation(engine::di::ContainerBuilder&) override {}
  void InstallPackets(engine::di::ContainerBuilder& builder) override;
  void InstallFrozen(engine::di::ContainerBuilder& builder) override;
  void InstallOrders(engine::di::ContainerBuilder& builder) override;
  void InstallAds(engine::di::ContainerBuilder& builder) override;

 private:
  std::shared_ptr<OrderPrefabHandles> orderViews_;
};

}  // namespace puzzle
