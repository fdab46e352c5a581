#include "platform/getifaddrs_source.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#endif

namespace lv {

#ifdef __EMSCRIPTEN__
// A page sees no interfaces, only whether the browser is online.
std::vector<NetworkInterface> GetifaddrsSource::interfaces() const {
    return {{"browser", EM_ASM_INT(return navigator.onLine ? 1 : 0;) != 0}};
}
#else
std::vector<NetworkInterface> GetifaddrsSource::interfaces() const {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) {
        SDL_Log("Cannot list network interfaces: %s", std::strerror(errno));
        return {};
    }
    // getifaddrs gives one entry per address family, so an interface shows up several times.
    std::vector<NetworkInterface> found;
    for (const ifaddrs* entry = all; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const bool active = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const auto same = std::find_if(found.begin(), found.end(),
                                       [&](const NetworkInterface& i) { return i.name == entry->ifa_name; });
        if (same == found.end())
            found.push_back({entry->ifa_name, active});
        else
            same->active = same->active || active;
    }
    freeifaddrs(all);
    return found;
}
#endif

}  // namespace lv
