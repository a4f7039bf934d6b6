/*
 * Keeps one process-wide reachability value, which starts as local network and changes only
 * through the setter.
 */
#include "engine/net/network_reachability.h"

namespace engine {
namespace {
NetworkReachability g_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

NetworkReachability Network::InternetReachability() { return g_reachability; }
void Network::SetInternetReachability(NetworkReachability reachability) { g_reachability = reachability; }

}  // namespace engine
