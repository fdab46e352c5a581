#pragma once
// The machine's network interfaces, as the system lists them.
#include "engine/network.hpp"

namespace lv {

// The machine's interfaces from getifaddrs, loopback left out, one entry per name; in a browser,
// one interface that is active while the browser is online.
class GetifaddrsSource final : public NetworkSource {
public:
    std::vector<NetworkInterface> interfaces() const override;
};

}  // namespace lv
