// The progression file's text: reading it field by field and writing it back.
#include "meta/meta.hpp"

#include "data/heroes.hpp"
#include "data/weapons.hpp"
#include "meta/fields.hpp"

#include <algorithm>

namespace {

// One key=value line; a malformed value leaves the field as it was.
void read_entry(Meta& record, std::string_view key, std::string_view value) {
    if (key == "hero") {
        if (auto n = meta::read_unsigned(value); n && *n < data::HEROES.size()) record.hero = *n;
    } else if (key == "skin") {
        // An index past the end wraps round, where a hero's is ignored: with four skins, 6 selects
        // skin 2.
        if (auto n = meta::read_unsigned(value)) record.skin = *n % data::SKINS.size();
    } else if (key == "coins") {
        // A negative count becomes 0, while one beyond 32 bits is malformed and leaves the coins
        // as they were.
        if (auto n = meta::read_signed32(value)) record.coins = std::max(*n, 0);
    } else if (key == "owned") {
        std::vector<uint64_t> owned;
        for (auto piece : meta::split(value, ','))
            if (auto n = meta::read_unsigned(meta::trim(piece)); n && *n < data::HEROES.size()) owned.push_back(*n);
        // Replaces the list only when at least one piece named a real hero; order and duplicates
        // stay as written.
        if (!owned.empty()) record.owned = std::move(owned);
    } else if (key == "weapons") {
        // Counts accepted ids, not pieces, so a bad piece uses up no slot: "99,3" puts gun 3 in
        // slot 0 and leaves slot 1 alone.
        size_t next = 0;
        for (auto piece : meta::split(value, ',')) {
            auto n = meta::read_unsigned(meta::trim(piece));
            if (!n || *n >= data::GUNS.size()) continue;
            record.weapons[next++] = *n;
            if (next == record.weapons.size()) break;
        }
    } else if (key == "run") {
        // Unlike the other keys, an undecodable value clears the field: the record then holds no
        // run.
        record.run = meta::decode_run(value);
    }
}

} // namespace

Meta Meta::parse(std::string_view text) {
    Meta record;
    // an editor may put a byte order mark before the first line
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!meta::is_utf8(text)) return record;
    // A carriage return before the line feed goes with the trimmed white space.
    for (auto line : meta::split(text, '\n')) {
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        read_entry(record, meta::trim(line.substr(0, equals)), meta::trim(line.substr(equals + 1)));
    }
    record.normalise();
    return record;
}

std::string Meta::text() const {
    std::string text = "coins=" + std::to_string(coins) + "\nowned=";
    for (size_t i = 0; i < owned.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(owned[i]);
    }
    text += "\nhero=" + std::to_string(hero) + "\nskin=" + std::to_string(skin) + "\nweapons=" +
            std::to_string(weapons[0]) + "," + std::to_string(weapons[1]) + "\n";
    // encode supplies both the key and the closing line feed, so nothing is added here.
    if (run) text += encode(*run);
    return text;
}

void Meta::normalise() {
    // each hero once: a file of repeated entries would only grow with every save
    std::vector<uint64_t> once;
    for (const uint64_t hero_owned : owned)
        if (std::find(once.begin(), once.end(), hero_owned) == once.end()) once.push_back(hero_owned);
    owned = std::move(once);
    if (std::find(owned.begin(), owned.end(), 0) == owned.end()) owned.insert(owned.begin(), 0);
    if (std::find(owned.begin(), owned.end(), hero) == owned.end()) hero = 0;
    if (weapons[0] >= data::GUNS.size()) weapons[0] = 0;
    if (weapons[1] >= data::GUNS.size()) weapons[1] = 1;
}
