/*
 * Damages a save's text at two depths. mutateBytes edits raw characters, so its result may no
 * longer parse as JSON; mutateValue parses the text, changes what sits under "keys" and dumps it
 * again, so its result is still valid JSON. Neither keeps anything between calls beyond advancing
 * the caller's generator.
 */
#include "support/save_mutations.hpp"

#include <iterator>

#include <nlohmann/json.hpp>

namespace lv::test {

std::string mutateBytes(std::string s, std::mt19937& rng) {
    int edits = 1 + static_cast<int>(rng() % 4);
    // A cut can empty the text; the check then ends the loop before a remainder by zero.
    for (int e = 0; e < edits && !s.empty(); ++e) {
        std::size_t at = rng() % s.size();
        switch (rng() % 4) {
            case 0: s[at] = static_cast<char>(rng() % 256); break;
            case 1: s.erase(at, 1 + rng() % 16); break;
            case 2: s.insert(at, 1, "{}[],:\"0-e.tfn\\"[rng() % 15]); break;
            case 3: s.insert(at, s.substr(at, 1 + rng() % 24)); break;
        }
    }
    return s;
}

// The text must parse, or this throws, and "keys" must not be empty, since its size is the divisor
// when drawing an entry.
std::string mutateValue(const std::string& text, std::mt19937& rng) {
    nlohmann::json j = nlohmann::json::parse(text);
    auto& keys = j["keys"];
    auto it = keys.begin();
    std::advance(it, static_cast<long>(rng() % keys.size()));
    const nlohmann::json choices[] = {nullptr, true, 0, -1, 1, 12, 99, 2147483648LL, 0.5, -3.0, "", "true",
                                      "x", nlohmann::json::array(), nlohmann::json::array({"", "true"}),
                                      nlohmann::json::array({"1", "1"}), nlohmann::json::object()};
    if (it->is_array() && !it->empty() && rng() % 2) {
        (*it)[rng() % it->size()] = choices[rng() % std::size(choices)];
    } else {
        *it = choices[rng() % std::size(choices)];
    }
    if (rng() % 8 == 0) keys.erase(keys.begin());
    return j.dump();
}

}  // namespace lv::test

