/*
 * Fills a container with the level mechanics, one method for each. The methods follow one pattern:
 * a dictionary as singleton, its presenter as transient, a service as entry point that fills the
 * one with the other, and the mechanic's controller as a second entry point. The types meet
 * through the container, so the service and whoever else asks for a dictionary get the same one.
 * The prefab handles of the order views are made in the constructor and kept for InstallOrders.
 */
#include "puzzle/mechanics/presenters/mechanics_presentation_installer.h"

#include <memory>

#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/mechanics/bottle_ads_controller.h"
#include "puzzle/mechanics/bottle_frozen_controller.h"
#include "puzzle/mechanics/bottle_packet_controller.h"
#include "puzzle/mechanics/orders_controller.h"
#include "puzzle/mechanics/presenters/bottle_ads_presenter_service.h"
#include "puzzle/mechanics/presenters/bottle_frozen_presenter_service.h"
#include "puzzle/mechanics/presenters/bottle_packet_presenter_service.h"
#include "puzzle/mechanics/presenters/order_presenter.h"
#include "puzzle/mechanics/presenters/order_presenter_service.h"

namespace puzzle {

using engine::di::IObjectResolver;
using engine::di::Lifetime;
using ColorsPlateSource = Calmorren::Data::IDataSource<ColorsPlateConfig>;

MechanicsPresentationInstaller::MechanicsPresentationInstaller()
    : orderViews_(std::make_shared<OrderPrefabHandles>(OrderPrefabHandles::Shipped())) {}

void MechanicsPresentationInstaller::InstallPackets(engine::di::ContainerBuilder& builder) {
  builder.Register<BottlePacketPresenterDictionary>(Lifetime::Singleton);
  // Transient, so each Resolve in the service's loop gives a new presenter; a shared one would
  // have its model and subscriptions overwritten by the next packet.
  builder.Register<BottlePacketPresenter, meta::AudioService>(Lifetime::Transient);
  // The type arguments follow the service's constructor parameters in order: resolver, presenter
  // dictionary, bottle presenters, models. A change there must be made here too.
  builder.RegisterEntryPoint<BottlePacketPresenterService, IObjectResolver, BottlePacketPresenterDictionary,
                             BottlePresenterDictionary, BottlePacketModelDictionary>();
  builder.RegisterEntryPoint<BottlePacketController, BottlePacketModelDictionary, BottleModelDictionary,
                             device::IHapticService>();
}

void MechanicsPresentationInstaller::InstallFrozen(engine::di::ContainerBuilder& builder) {
  builder.Register<BottleFrozenPresenterDictionary>(Lifetime::Singleton);
  builder.Register<BottleFrozenPresenter, meta::AudioService, ColorsPlateSource>(Lifetime::Transient);
  builder.RegisterEntryPoint<BottleFrozenPresenterService, IObjectResolver, BottleFrozenPresenterDictionary,
                             BottlePresenterDictionary, BottleFrozenModelDictionary>();
  builder.RegisterEntryPoint<BottleFrozenController, BottleFrozenModelDictionary, BottleModelDictionary>();
}

void MechanicsPresentationInstaller::InstallOrders(engine::di::ContainerBuilder& builder) {
  // The same handles object goes into each container this installer fills, and is co-owned by the
  // installer.
  builder.RegisterInstance(orderViews_);
  builder.RegisterEntryPoint<OrdersController, BottleOrdersModel, BottleModelDictionary, OrderPresenterDictionary>();
  builder.Register<OrderPresenterDictionary>(Lifetime::Singleton);
  builder.Register<OrderPresenter, OrderPrefabHandles, ColorsPlateSource, BottlePresenterDictionary, TasksGroupService,
                   ads::IAdManager, analytics::IMetaDataAnalytics, device::IHapticService, device::INotificationTip,
                   meta::AudioService, BottleModelDictionary>(Lifetime::Transient);
  builder.RegisterEntryPoint<OrderPresenterService, IObjectResolver, BottleOrdersModel, OrderPresenterDictionary,
                             level::MainGameplayScreenPresenter, OrderPrefabHandles>();
}

void MechanicsPresentationInstaller::InstallAds(engine::di::ContainerBuilder& builder) {
  builder.Register<BottleAdsPresenter, TasksGroupService, meta::AudioService>(Lifetime::Transient);
  builder.Register<BottleAdsPresenterDictionary>(Lifetime::Singleton);
  // The ad models come before the bottle presenters here, the reverse of the countdown services'
  // order.
  builder.RegisterEntryPoint<BottleAdsPresenterService, IObjectResolver, BottleAdsPresenterDictionary,
                             BottleAdsModelDictionary, BottlePresenterDictionary, BottleModelDictionary>();
  builder.RegisterEntryPoint<BottleAdsController, BottleAdsModelDictionary, BottleModelDictionary, ads::IAdManager,
                             analytics::IMetaDataAnalytics, device::INotificationTip>();
}

}  // namespace puzzle
