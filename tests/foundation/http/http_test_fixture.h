/*
 * Supplies the HTTP tests with a local backend, a player loop, a log capture and two sample JSON
 * records. A test starts a task and hands it to Await, which pumps the loop until the task
 * completes and then returns its result.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/test_backend.h"
#include "engine/async/task.h"
#include "engine/net/web_request.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/json_codec.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Http::testing {

struct Item {
  std::string name;
  int count = 0;
  GLIMO_JSON_RECORD(Item, GLIMO_JSON_VERBATIM(name), GLIMO_JSON_VERBATIM(count))
};

struct ErrorBody {
  int code = 0;
  std::string message;
  GLIMO_JSON_RECORD(ErrorBody, GLIMO_JSON_VERBATIM(code), GLIMO_JSON_VERBATIM(message))
};

// A loop and a local backend; tasks are run to completion within a few
// seconds of real time or the test fails.
class HttpTest : public ::testing::Test {
 protected:
  HttpTest() { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Info); }
  ~HttpTest() override { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error); }

  template <class T>
  T Await(const engine::Task<T>& task) {
    // EXPECT, not ASSERT: a gtest ASSERT returns void and does not compile in a function returning
    // T.
    EXPECT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return task.IsCompleted(); })) << "the task did not finish";
    return task.Result();
  }

  static nlohmann::json Echo(const std::string& content) { return nlohmann::json::parse(content); }

  // Members are destroyed in reverse order, so the capture outlives the backend and the loop.
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
};

}  // namespace Calmorren::Http::testing
