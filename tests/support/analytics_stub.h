#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/api/i_analytics.h"

namespace testing_support {

// An analytics hub that takes plug-ins and does nothing with them; doubles
// derive from it and keep what SendEvent hands them.
class AnalyticsStub : public Calmorren::Analytics::IAnalytics {
 public:
  Calmorren::Analytics::IEventCounter& EventCounter() override { throw std::logic_error("no event counter"); }
  void Init() override {}
  void AddDecorators(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsDecorator>>&,
                     const std::vector<std::string>&) override {}
  void AddSinks(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsSink>>&,
                const std::vector<std::string>&) override {}
  void AddPreprocessors(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsPreprocessor>>&,
                        const std::vector<std::string>&) override {}
  void AddPostprocessors(const std::vector<std::shared_ptr<Calmorren::Analytics::IAnalyticsPostprocessor>>&,
                         const std::vector<std::string>&) override {}
};

}  // namespace testing_support
