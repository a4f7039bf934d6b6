#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace ads {

// Messages a plug-in sends through an adapter's receiver, from whichever
// thread it calls on; the adapter takes them on the main thread.
class NativeMessageInbox {
 public:
  // Any thread.
  void Post(std::string message);
  // Main thread: every message posted so far, in order.
  std::vector<std::string> TakeAll();

 private:
  std::mutex lock_;
  std::vector<std::string> messages_;
};

}  // namespace ads
