#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "foundation/action_result.h"

namespace Calmorren::Data {

// A readable source of one value of type T (absent values are nullopt).
// Updated is raised after a change of the value, with the new value.
template <class T>
class IDataSource {
 public:
  using UpdatedEvent = engine::Event<const std::optional<T>&>;

  virtual ~IDataSource() = default;
  virtual UpdatedEvent& Updated() = 0;
  virtual ActionResult<T> Load() = 0;
};

template <class T>
class IMutableDataSource : public virtual IDataSource<T> {
 public:
  virtual ActionResult<> Save(const std::optional<T>& data) = 0;
};

template <class T>
class IAsyncDataSource : public virtual IDataSource<T> {
 public:
  virtual engine::Task<ActionResult<T>> LoadAsync() = 0;
};

}  // namespace Calmorren::Data
