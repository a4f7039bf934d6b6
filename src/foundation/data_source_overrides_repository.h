#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/event.h"
#include "foundation/data_source_override.h"

namespace Calmorren::Data::Overrides {

using OverridesMap = std::map<std::string, Override, std::less<>>;

}  // namespace Calmorren::Data::Overrides

namespace Calmorren::Serialization {

// The overrides map is developer-edited: an entry that does not read (an
// unknown or numeric override_type, say) is logged and left out, and the
// other entries still apply.
template <>
struct JsonCodec<Data::Overrides::OverridesMap> {
  static Json Write(const Data::Overrides::OverridesMap& map, NullValueHandling nulls) {
    return JsonMapCodec<Data::Overrides::OverridesMap>::Write(map, nulls);
  }
  static void Read(const Json& json, Data::Overrides::OverridesMap& out);
};

}  // namespace Calmorren::Serialization

namespace Calmorren::Data::Overrides {

class IDataSourceOverridesRepository {
 public:
  virtual ~IDataSourceOverridesRepository() = default;

  virtual engine::Event<>& Changed() = 0;
  [[nodiscard]] virtual bool IsAnyOverrideEnabled() const = 0;
  virtual void AddOverride(std::string_view type, Override value) = 0;
  [[nodiscard]] virtual std::optional<Override> GetOverride(std::string_view type) const = 0;
  virtual void RemoveOverride(std::string_view type) = 0;

  template <Overridable T>
  [[nodiscard]] std::optional<Override> GetOverride() const {
    return GetOverride(T::kOverrideKey);
  }
  // T has an entry and it is enabled.
  template <Overridable T>
  [[nodiscard]] bool HasOverride() const {
    const auto entry = GetOverride<T>();
    return entry && entry->IsEnabled();
  }
  // A new source from T's entry whether or not it is enabled; null without one.
  template <Overridable T>
  [[nodiscard]] std::shared_ptr<IDataSource<T>> FromOverride() const {
    const auto entry = GetOverride<T>();
    return entry ? entry->template Create<T>() : nullptr;
  }
};

// The overrides map, read once from its source. Changes are written back
// (and Changed raised) only when that source is writable; the built-in
// resource is not, so in the app they last for the run.
class DataSourceOverridesRepository final : public IDataSourceOverridesRepository {
 public:
  static constexpr std::string_view kResourceName = "DataSourceOverrides";

  explicit DataSourceOverridesRepository(std::shared_ptr<IDataSource<OverridesMap>> overrides_data_source);

  // A repository over the built-in "DataSourceOverrides" resource. The
  // composition root makes one per run and hands it to the decorators.
  static std::shared_ptr<DataSourceOverridesRepository> FromBuiltInResource();

  engine::Event<>& Changed() override { return changed_; }
  [[nodiscard]] bool IsAnyOverrideEnabled() const override;
  void AddOverride(std::string_view type, Override value) override;
  [[nodiscard]] std::optional<Override> GetOverride(std::string_view type) const override;
  void RemoveOverride(std::string_view type) override;
  using IDataSourceOverridesRepository::GetOverride;

 private:
  void Save();

  std::shared_ptr<IDataSource<OverridesMap>> overrides_data_source_;
  OverridesMap data_source_overrides_;
  engine::Event<> changed_;
};

}  // namespace Calmorren::Data::Overrides
