#pragma once

namespace Sdk::imp {

// Whether the machine reports any way out to a network (an interface that is up, running, not
// the loopback and has an address). It does not prove that a server answers.
class NetworkReachability {
  public:
    static bool IsReachable();
};

}  // namespace Sdk::imp
