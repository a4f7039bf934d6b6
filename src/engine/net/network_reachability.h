#pragma once

namespace engine {

// Which kind of network the device could use.
enum class NetworkReachability : int {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// The device's current reachability. A desktop is taken to sit on a local
// network; the value can be set (the developer tools and tests flip it).
class Network {
 public:
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
