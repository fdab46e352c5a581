#pragma once
// Where the list of network interfaces comes from: the system, or a test.
#include <string>
#include <vector>

namespace lv {

struct NetworkInterface {
    std::string name;
    bool active = false;  // up and running

    bool operator==(const NetworkInterface&) const = default;
};

class NetworkSource {
public:
    virtual ~NetworkSource() = default;
    virtual std::vector<NetworkInterface> interfaces() const = 0;
};

class FakeNetworkSource final : public NetworkSource {
public:
    explicit FakeNetworkSource(std::vector<NetworkInterface> list = {}) : list_(std::move(list)) {}
    void set(std::vector<NetworkInterface> list) { list_ = std::move(list); }
    std::vector<NetworkInterface> interfaces() const override { return list_; }

private:
    std::vector<NetworkInterface> list_;
};

}  // namespace lv
