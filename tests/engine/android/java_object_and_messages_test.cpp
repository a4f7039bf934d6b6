/*
 * Checks Java objects built and used through handlers written in C++, and messages sent to game
 * objects by name. For the objects, a registered class supplies the constructor, and the handle
 * then calls methods and reads fields until it is disposed of. Messages are only queued by Send
 * and reach their receivers when the player loop steps a frame, so each test steps before it
 * checks delivery.
 */
#include <gtest/gtest.h>

#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "engine/android/unity_messages.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine::android {
namespace {

TEST(AndroidJavaObject, ConstructsCallsAndReadsFieldsThroughTheClass) {
  auto cls = std::make_shared<JavaClass>("test.Counter");
  cls->DefineConstructor([](std::span<const JavaValue> args) -> JavaValue {
    auto object = std::make_shared<JavaObject>("test.Counter");
    object->SetField("start", FromJava<std::int32_t>(args[0]));
    // The handler is stored in the object it uses, so it captures a plain pointer. A shared one
    // would make the object own itself and never be freed.
    object->Define("twice", [self = object.get()](std::span<const JavaValue>) -> JavaValue {
      return FromJava<std::int32_t>(self->Get("start")) * 2;
    });
    return object;
  });
  // Made directly and not through the constructor handler, so this object has neither a "start"
  // field nor a "twice" method.
  cls->SetStaticField("INSTANCE", std::make_shared<JavaObject>("test.Counter"));
  const ScopedJavaClass scoped(cls);

  AndroidJavaObject counter("test.Counter", 21);
  // The constructor stored 21 in "start", and the handler doubles it.
  EXPECT_EQ(counter.Call<std::int32_t>("twice"), 42);
  EXPECT_EQ(counter.Get<std::int32_t>("start"), 21);
  EXPECT_THROW((void)counter.Get<std::int32_t>("missing"), JavaException);
  EXPECT_THROW(counter.Call("missing"), JavaException);
  EXPECT_NO_THROW(AndroidJavaObject(AndroidJavaClass("test.Counter").GetStatic<JavaObjectPtr>("INSTANCE")));
  EXPECT_THROW((void)AndroidJavaClass("test.Counter").GetStatic<JavaObjectPtr>("OTHER"), JavaException);
  counter.Dispose();
  // The same call gave 42 above, so the exception is due to the disposal.
  EXPECT_THROW(counter.Call<std::int32_t>("twice"), JavaException);
}

TEST(AndroidJavaObject, RefusesMissingClassesConstructorsAndNullObjects) {
  EXPECT_THROW(AndroidJavaObject("test.Nowhere"), JavaException);
  // Registered but without a constructor, so the next check fails for a different reason than the
  // unknown name above.
  const ScopedJavaClass scoped(std::make_shared<JavaClass>("test.NoConstructor"));
  EXPECT_THROW(AndroidJavaObject("test.NoConstructor"), JavaException);
  // The braces matter: with parentheses this statement would declare a function, and nothing would
  // be constructed or thrown.
  EXPECT_THROW(AndroidJavaObject{JavaObjectPtr()}, JavaException);
  EXPECT_THROW((void)FromJava<JavaObjectPtr>(JavaValue()), JavaException);
}

class Recorder final : public ComponentBase<Recorder>, public IMessageReceiver {
 public:
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    // Returning false marks the message as not handled, which leads to the "has no receiver" line
    // in the log.
    if (method != "OnAnswer") return false;
    received.push_back(text);
    return true;
  }
  std::vector<std::string> received;
};

TEST(UnityMessages, ArriveOnTheNextFrameAtTheNamedObject) {
  LogCapture log;
  PlayerLoop loop;
  auto& recorder = GameObject::Create("Receiver")->AddComponent<Recorder>();
  GameObject::Create("Other")->AddComponent<Recorder>();
  UnityMessages::Send("Receiver", "OnAnswer", "one");
  UnityMessages::Send("Receiver", "OnAnswer", "two");
  EXPECT_TRUE(recorder.received.empty());
  loop.StepFrame(1.0 / 60);
  // Both messages arrive in the same frame, in the order they were sent.
  EXPECT_EQ(recorder.received, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(log.Count(LogType::Warning), 0u);

  // Two different failures: the first message finds no object, while the second finds one whose
  // component turns the method down. Neither adds to the two messages received.
  UnityMessages::Send("Missing", "OnAnswer", "x");
  UnityMessages::Send("Receiver", "OnOther", "y");
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(recorder.received.size(), 2u);
  EXPECT_TRUE(log.Contains("SendMessage: object Missing not found!"));
  EXPECT_TRUE(log.Contains("SendMessage OnOther has no receiver on Receiver!"));
}

TEST(UnityMessages, ADestroyedObjectNoLongerReceives) {
  LogCapture log;
  PlayerLoop loop;
  GameObject* object = GameObject::Create("Receiver");
  object->AddComponent<Recorder>();
  Object::Destroy(object);
  // Sent after the object is destroyed, so the name finds nothing at delivery and the message ends
  // as a log line.
  UnityMessages::Send("Receiver", "OnAnswer", "late");
  loop.StepFrame(1.0 / 60);
  EXPECT_TRUE(log.Contains("SendMessage: object Receiver not found!"));
}

}  // namespace
}  // namespace engine::android
