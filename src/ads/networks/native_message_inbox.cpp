/*
 * Passes messages between threads: senders append under a lock, and the reader swaps the whole
 * batch out at once.
 */
#include "ads/networks/native_message_inbox.h"

namespace ads {

void NativeMessageInbox::Post(std::string message) {
  const std::lock_guard guard(lock_);
  messages_.push_back(std::move(message));
}

std::vector<std::string> NativeMessageInbox::TakeAll() {
  std::vector<std::string> taken;
  const std::lock_guard guard(lock_);
  taken.swap(messages_);
  return taken;
}

}  // namespace ads
