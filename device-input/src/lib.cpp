// Mapping documents read into InputConfig (the two built-in ones and a user's
// file), and the mapping step that folds a frame's keys and pads into one
// logical pad.
#include "tovren/lib.hpp"

#include "builtin.hpp"
#include "fatal.hpp"
#include "utf8.hpp"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace tovren {
namespace {

using Json = nlohmann::json;

// A mapping file is a few kilobytes and three levels deep. Anything far larger
// or deeper is not one, and is turned away before the parser sees it.
constexpr size_t MAX_DOCUMENT_BYTES = 1 << 20;
constexpr int MAX_DOCUMENT_DEPTH = 64;

// Follows a document character by character: whether each is part of a
// string, its quotes included.
struct Strings {
    bool in_string = false;
    bool escaped = false;

    bool take(char c) {
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
            return true;
        }
        in_string = c == '"';
        return in_string;
    }
};

// Nesting of arrays and objects stays within the limit (brackets inside
// strings do not count).
bool shallow(std::string_view text) {
    int depth = 0;
    Strings strings;
    for (char c : text) {
        if (strings.take(c)) continue;
        if (c == '[' || c == '{') {
            if (++depth > MAX_DOCUMENT_DEPTH) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// A number too large for a double (a dead zone of 1e400) would make the
// parser refuse the whole document; it is read as the largest double instead,
// so that it is clamped like any other value. Strings are left as they are.
std::string tame_overflow(std::string_view text) {
    std::string tamed;
    tamed.reserve(text.size());
    Strings strings;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (strings.take(c) || !(c == '-' || (c >= '0' && c <= '9'))) {
            tamed += c;
            ++at;
            continue;
        }
        size_t end = at + 1;
        while (end < text.size() && text[end] != '\0' && std::strchr("0123456789+-.eE", text[end])) ++end;
        std::string number(text.substr(at, end - at));
        char* stop = nullptr;
        errno = 0;
        const double value = std::strtod(number.c_str(), &stop);
        if (stop == number.c_str() + number.size() && errno == ERANGE && std::isinf(value))
            number = value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
        tamed += number;
        at = end;
    }
    return tamed;
}

std::optional<Json> read_json(std::string_view text) {
    // the parser would stop at a NUL and take what came before it as the whole document
    if (text.size() > MAX_DOCUMENT_BYTES || text.find('\0') != std::string_view::npos || !shallow(text))
        return std::nullopt;
    const std::string tamed = tame_overflow(text);
    Json document = Json::parse(tamed.begin(), tamed.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

// The value under `key` when `object` is an object holding it.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The strings of the array under `key`, other items skipped; nothing when the
// key is missing or holds no array.
std::optional<std::vector<std::string>> listed(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> names;
    for (const Json& item : *value) {
        if (item.is_string()) names.push_back(item.get<std::string>());
    }
    return names;
}

// The user's dead zone for one stick, when the document gives a number.
void read_deadzone(const Json& sticks, std::string_view side, float& deadzone) {
    const Json* stick = member(sticks, side);
    if (!stick) return;
    const Json* value = member(*stick, "deadzone");
    if (!value || !value->is_number()) return;
    // Clamped as a double: a huge number must not overflow the float.
    deadzone = static_cast<float>(std::clamp(value->get<double>(), 0.0, 0.9));
}

// A whole number in decimal or, after "0x", in hexadecimal, below `limit`.
std::optional<uint16_t> number_below(std::string_view digits, unsigned limit) {
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        base = 16;
        digits.remove_prefix(2);
    }
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    unsigned value = 0;
    for (char c : digits) {
        const int digit = c >= '0' && c <= '9' ? c - '0'
                        : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                        : -1;
        if (digit < 0) return std::nullopt;
        value = value * unsigned(base) + unsigned(digit);
    }
    if (value >= limit) return std::nullopt;
    return static_cast<uint16_t>(value);
}

// "code:705" or "code:0x2c1": a button by the number the kernel gives it.
std::optional<uint16_t> raw_code(std::string_view name) {
    if (!name.starts_with("code:")) return std::nullopt;
    return number_below(name.substr(5), CODE_COUNT);
}

// The raw codes among a gamepad list's names, each once.
std::vector<uint16_t> raw_codes(const std::vector<std::string>& names) {
    std::vector<uint16_t> found;
    for (const std::string& name : names) {
        const auto code = raw_code(name);
        if (code && std::find(found.begin(), found.end(), *code) == found.end()) found.push_back(*code);
    }
    return found;
}

// "axis:2", or "-axis:2" for an axis whose minimum is the stick's right or down.
std::optional<AxisSource> axis_source(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string_view name = value.get_ref<const std::string&>();
    const bool inverted = name.starts_with('-');
    if (inverted) name.remove_prefix(1);
    if (!name.starts_with("axis:")) return std::nullopt;
    const auto code = number_below(name.substr(5), 64);
    if (!code) return std::nullopt;
    return AxisSource{.code = uint8_t(*code), .inverted = inverted};
}

// The user's axes for one stick, where the document names them.
void read_axes(const Json& sticks, std::string_view side, std::optional<AxisSource>& x,
               std::optional<AxisSource>& y) {
    const Json* stick = member(sticks, side);
    if (!stick) return;
    if (const Json* named = member(*stick, "x")) x = axis_source(*named);
    if (const Json* named = member(*stick, "y")) y = axis_source(*named);
}

// At most the first MAX_DOCUMENT_BYTES + 1 bytes of the file: enough to tell
// a mapping from something that is too big to be one. Only a regular file is
// read, and it is opened without blocking: a FIFO or a device named in its
// place must not stall the start.
std::optional<std::string> read_text(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE*)> file(fdopen(fd, "rb"), std::fclose);
    if (!file) {
        close(fd);
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text(MAX_DOCUMENT_BYTES + 1, '\0');
    const size_t got = std::fread(text.data(), 1, text.size(), file.get());
    if (std::ferror(file.get())) return std::nullopt;
    text.resize(got);
    return text;
}

bool any_down(const std::vector<uint8_t>& keys, const KeySet& down) {
    return std::any_of(keys.begin(), keys.end(), [&](uint8_t k) { return down[k]; });
}

// The strength 0..1 of one logical button: 1 for a bound key or button held,
// or the pull of a bound trigger.
float button_value(const std::vector<uint8_t>& keys, const std::vector<uint8_t>& elements,
                   const std::vector<uint16_t>& codes, const KeySet& down, const Pad& pad) {
    float value = any_down(keys, down) ? 1.0f : 0.0f;
    if (std::any_of(codes.begin(), codes.end(), [&](uint16_t code) { return pad.codes[code]; })) value = 1;
    for (uint8_t element : elements) {
        if (element < at(Position::LeftTrigger)) {
            value = std::max(value, pad.buttons[element] ? 1.0f : 0.0f);
        } else {
            value = std::max(value, pad.axes[element - 11]); // triggers are axes 4 and 5
        }
    }
    return value;
}

// (0, 0) inside the dead zone, then rising from 0 at its edge to full length.
std::array<float, 2> radial_deadzone(std::array<float, 2> stick, float deadzone) {
    const float length = std::hypot(stick[0], stick[1]);
    if (length <= deadzone) return {0, 0};
    const float scale = std::min((length - deadzone) / (1 - deadzone), 1.0f) / length;
    return {stick[0] * scale, stick[1] * scale};
}

// A stick driven by keys when one of its four lists is held, else by the pad.
void resolve_stick(const InputConfig& config, Logical up, const KeySet& down,
                   std::array<float, 2> axes, float deadzone,
                   std::array<float, 2>& raw, std::array<float, 2>& stick) {
    const size_t first = at(up); // up, down, left, right follow in this order
    const float kx = float(any_down(config.keyboard[first + 3], down)) -
                     float(any_down(config.keyboard[first + 2], down));
    const float ky = float(any_down(config.keyboard[first + 1], down)) -
                     float(any_down(config.keyboard[first], down));
    if (kx != 0 || ky != 0) {
        raw = stick = {kx, ky};
        return;
    }
    raw = axes;
    stick = radial_deadzone(axes, deadzone);
}

} // namespace

void fatal(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::abort();
}

void Pad::merge(const Pad& other) {
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i] = buttons[i] || other.buttons[i];
    codes |= other.codes;
    for (size_t i = 0; i < axes.size(); ++i) {
        if (std::fabs(other.axes[i]) > std::fabs(axes[i])) axes[i] = other.axes[i];
    }
}

std::optional<uint8_t> key_index(std::string_view name) {
    for (size_t i = 0; i < KEYS.size(); ++i) {
        if (KEYS[i].name == name) return static_cast<uint8_t>(i);
    }
    return std::nullopt;
}

std::optional<uint8_t> position_index(std::string_view name) {
    for (size_t i = 0; i < POSITIONS.size(); ++i) {
        if (POSITIONS[i] == name) return static_cast<uint8_t>(i);
    }
    return std::nullopt;
}

std::vector<uint8_t> indexes(const std::vector<std::string>& names,
                             std::optional<uint8_t> (*lookup)(std::string_view)) {
    std::vector<uint8_t> found;
    for (const std::string& name : names) {
        const auto index = lookup(name);
        if (index && std::find(found.begin(), found.end(), *index) == found.end()) {
            found.push_back(*index);
        }
    }
    return found;
}

namespace builtin {

KeySet build_reserved(std::string_view document) {
    const auto json = read_json(document);
    if (!json || !json->is_object()) fatal("spec/reserved.json");
    const Json* keys = member(*json, "keys");
    if (!keys || !keys->is_array()) fatal("spec/reserved.json keys");
    KeySet reserved;
    for (const Json& name : *keys) {
        if (!name.is_string()) fatal("spec/reserved.json keys");
        const auto index = key_index(name.get<std::string>());
        if (!index) fatal("a reserved key in KEYS");
        reserved.set(*index);
    }
    return reserved;
}

InputConfig build_default(std::string_view document) {
    const auto json = read_json(document);
    if (!json || !json->is_object()) fatal("spec/default.json");
    const Json* keyboard = member(*json, "keyboard");
    if (!keyboard || !keyboard->is_object()) fatal("spec/default.json keyboard");
    const Json* gamepad = member(*json, "gamepad");
    if (!gamepad || !gamepad->is_object()) fatal("spec/default.json gamepad");
    InputConfig config;
    for (size_t i = 0; i < LOGICAL_COUNT; ++i) {
        config.keyboard[i] = indexes(listed(*keyboard, LOGICAL_NAMES[i]).value_or(std::vector<std::string>{}), key_index);
    }
    for (size_t i = 0; i < BUTTON_COUNT; ++i) {
        config.gamepad[i] = indexes(listed(*gamepad, LOGICAL_NAMES[i]).value_or(std::vector<std::string>{}), position_index);
    }
    config.left_deadzone = 0.2f;
    config.right_deadzone = 0.18f;
    return config;
}

} // namespace builtin

const KeySet& RESERVED() {
    static const KeySet reserved = builtin::build_reserved(builtin::RESERVED_JSON);
    return reserved;
}

const InputConfig& DEFAULT() {
    static const InputConfig config = builtin::build_default(builtin::DEFAULT_JSON);
    return config;
}

InputConfig InputConfig::defaults() { return DEFAULT(); }

std::optional<InputConfig> InputConfig::parse(std::string_view text) {
    const auto json = read_json(text);
    if (!json || !json->is_object()) return std::nullopt;
    const Json* version = member(*json, "version");
    if (!version || !version->is_number_integer() || *version != 1) return std::nullopt;

    InputConfig config = defaults();
    if (const Json* keyboard = member(*json, "keyboard"); keyboard && keyboard->is_object()) {
        for (size_t i = 0; i < LOGICAL_COUNT; ++i) {
            const auto names = listed(*keyboard, LOGICAL_NAMES[i]);
            if (!names) continue;
            const std::vector<uint8_t> named = indexes(*names, key_index);
            std::vector<uint8_t> keys;
            std::copy_if(named.begin(), named.end(), std::back_inserter(keys),
                         [](uint8_t k) { return !RESERVED()[k]; });
            // Binding only reserved keys would strand the input: keep the built-in keys.
            if (keys.empty() && !named.empty()) continue;
            config.keyboard[i] = std::move(keys);
        }
    }
    if (const Json* gamepad = member(*json, "gamepad"); gamepad && gamepad->is_object()) {
        for (size_t i = 0; i < BUTTON_COUNT; ++i) {
            if (const auto names = listed(*gamepad, LOGICAL_NAMES[i])) {
                config.gamepad[i] = indexes(*names, position_index);
                config.codes[i] = raw_codes(*names);
            }
        }
    }
    if (const Json* sticks = member(*json, "sticks"); sticks && sticks->is_object()) {
        read_deadzone(*sticks, "left", config.left_deadzone);
        read_deadzone(*sticks, "right", config.right_deadzone);
        read_axes(*sticks, "left", config.stick_axes[0], config.stick_axes[1]);
        read_axes(*sticks, "right", config.stick_axes[2], config.stick_axes[3]);
    }
    return config;
}

InputConfig InputConfig::load_mapping() {
    const char* path = std::getenv("TOVREN_INPUT_CONFIG");
    if (!path || !*path || !utf8::valid(path)) return defaults();
    std::optional<InputConfig> parsed;
    if (const auto text = read_text(path)) parsed = parse(*text);
    InputConfig config = parsed ? std::move(*parsed) : defaults();
    config.from_file = true;
    return config;
}

void InputConfig::swap_south_east() {
    const auto south = static_cast<uint8_t>(at(Position::South));
    const auto east = static_cast<uint8_t>(at(Position::East));
    for (auto& elements : gamepad) {
        for (uint8_t& element : elements) {
            if (element == south) element = east;
            else if (element == east) element = south;
        }
    }
}

PadState InputConfig::resolve(const Raw& raw) const {
    Pad merged;
    for (const Pad& pad : raw.pads) merged.merge(pad);
    PadState state;
    for (size_t i = 0; i < BUTTON_COUNT; ++i) {
        const float value = button_value(keyboard[i], gamepad[i], codes[i], raw.keys, merged);
        state.buttons[i] = value >= 0.5f;
        if (i == at(Logical::L2)) state.l2 = value;
        if (i == at(Logical::R2)) state.r2 = value;
    }
    resolve_stick(*this, Logical::LeftStickUp, raw.keys, {merged.axes[0], merged.axes[1]},
                  left_deadzone, state.left_raw, state.left);
    resolve_stick(*this, Logical::RightStickUp, raw.keys, {merged.axes[2], merged.axes[3]},
                  right_deadzone, state.right_raw, state.right);
    return state;
}

std::array<bool, BUTTON_COUNT> InputConfig::resolve_presses(const Pad& pad) const {
    static const std::vector<uint8_t> NO_KEYS;
    std::array<bool, BUTTON_COUNT> pressed{};
    for (size_t i = 0; i < BUTTON_COUNT; ++i) {
        pressed[i] = button_value(NO_KEYS, gamepad[i], codes[i], KeySet{}, pad) >= 0.5f;
    }
    return pressed;
}

} // namespace tovren
