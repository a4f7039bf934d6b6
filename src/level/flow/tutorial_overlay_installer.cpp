/*
 * Registers the tutorial overlay presenters and what they share, each registration naming the
 * dependencies the container has to resolve.
 */
#include "level/flow/tutorial_overlay_installer.h"

#include "level/flow/tutorial_tap_screen_presenter.h"

namespace level::gameplay {

void TutorialOverlayInstaller::Install(engine::di::ContainerBuilder& builder) {
  using engine::di::Lifetime;
  builder.RegisterInstance(std::make_shared<TutorialScreenHandles>(TutorialScreenHandles::Shipped()));
  builder.Register<TutorialRaycastFilterService>(Lifetime::Singleton);
  builder.Register<TutorialDimScreenPresenter, TutorialScreenHandles, app::GameCamera>(Lifetime::Singleton);
  // Resolvable under two types: level::TutorialFingerScreenPresenter and, through AsSelf, this
  // class itself, which the tap presenter below lists as its dependency.
  builder.Register<TutorialFingerScreenPresenter, TutorialScreenHandles, app::GameCamera>(Lifetime::Transient)
      .As<level::TutorialFingerScreenPresenter>()
      .AsSelf();
  builder.Register<TutorialMessageScreenPresenter, TutorialScreenHandles, app::GameCamera>(Lifetime::Transient);
  // Each tap presenter gets the single dim presenter and filter service, but a finger and a
  // message presenter of its own.
  builder
      .Register<TutorialTapScreenPresenter, app::GameCamera, TutorialDimScreenPresenter, TutorialFingerScreenPresenter,
                TutorialMessageScreenPresenter, TutorialRaycastFilterService>(Lifetime::Transient)
      .As<level::TutorialTapScreenPresenter>();
}

}  // namespace level::gameplay
