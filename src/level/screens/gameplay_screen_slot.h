#pragma once

#include <memory>
#include <utility>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/object_ref.h"
#include "flow/asset_source.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace level::screens {

// One in-level screen's handle; presenters that copy the same one share the
// screen it keeps.
template <class T>
using ScreenHandle = std::shared_ptr<flow::AssetSource<T>>;

// The screen a presenter loads from its handle, opens, closes and releases.
template <class T>
class GameplayScreenSlot {
 public:
  explicit GameplayScreenSlot(ScreenHandle<T> handle) : handle_(std::move(handle)) {}

  // The kept instance (made when absent), stored here; null when the screen
  // was released while it loaded (the handle destroys it on arrival).
  engine::Task<T*> Load() {
    const Loading loading(loads_);
    T* screen = nullptr;
    try {
      screen = co_await handle_->GetInstanceAsync(flow::AssetScope::Singleton);
    } catch (const engine::OperationCanceledException&) {
    }
    screen_ = screen;
    co_return screen;
  }
  // Starts the animated opening; its failure goes to the unobserved handler.
  static void StartOpening(T& screen) { CalMorren::Sembrolith::ScreenExtensions::OpenAsync(screen, false).Forget(); }
  // Waits for the animated close, then destroys the kept instance. A failed
  // close leaves the screen in place.
  engine::Task<> CloseAndRelease() {
    co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen_, false);
    Release();
  }
  // Closes a live screen as above; the handle's instance is destroyed in
  // every case, also when the screen was never loaded or is already gone.
  engine::Task<> CloseIfLiveAndRelease() {
    if (Live() != nullptr) {
      co_await CloseAndRelease();
    } else {
      Release();
    }
  }
  // Destroys the kept instance at once, without a closing animation; the
  // screen counts as absent from here on.
  void Release() {
    handle_->DestroyInstance();
    screen_.reset();
  }
  // The stored screen while it lives; a destroyed one counts as absent.
  [[nodiscard]] T* Live() const { return screen_.get(); }
  // Live(); when there is none, a screen still loading is released, so
  // that an Exit during a pending Enter leaves no screen up.
  T* LiveElseReleaseLoading() {
    if (Live() == nullptr && loads_ > 0) Release();
    return Live();
  }
  // Checks once per frame until a live screen is stored.
  engine::Task<T*> WaitForInstance() {
    while (Live() == nullptr) co_await engine::NextFrame();
    co_return Live();
  }
  [[nodiscard]] flow::AssetSource<T>& Handle() const { return *handle_; }

 private:
  // Counts a load while it runs, however it ends.
  class Loading {
   public:
    explicit Loading(int& loads) : loads_(++loads) {}
    ~Loading() { --loads_; }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

   private:
    int& loads_;
  };

  ScreenHandle<T> handle_;
  engine::ObjectRef<T> screen_;
  int loads_ = 0;
};

}  // namespace level::screens
