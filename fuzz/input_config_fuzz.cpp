// Random mapping documents into InputConfig::parse: whatever a user file
// holds, parsing ends with a mapping or a refusal, never a crash, and an
// accepted mapping only ever names keys and elements that exist.
#include "tovren/lib.hpp"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto config = tovren::InputConfig::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!config) return 0;
    for (const auto& keys : config->keyboard) {
        for (uint8_t k : keys) {
            if (k >= tovren::KEYS.size()) std::abort();
        }
    }
    for (const auto& elements : config->gamepad) {
        for (uint8_t e : elements) {
            if (e >= tovren::POSITION_COUNT) std::abort();
        }
    }
    if (!(config->left_deadzone >= 0 && config->left_deadzone <= 0.9f)) std::abort();
    if (!(config->right_deadzone >= 0 && config->right_deadzone <= 0.9f)) std::abort();
    return 0;
}
