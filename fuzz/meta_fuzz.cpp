// Random progression files into Meta::parse: whatever a damaged or hand-edited
// file holds, reading it gives a record whose references hold, writing that
// record out and reading it again gives the same record back, and its run,
// if it holds one, resumes and plays on.
#include "data/heroes.hpp"
#include "data/weapons.hpp"
#include "meta/meta.hpp"
#include "play.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Meta record = Meta::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::find(record.owned.begin(), record.owned.end(), 0) == record.owned.end()) std::abort();
    for (uint64_t hero : record.owned) {
        if (hero >= data::HEROES.size()) std::abort();
    }
    if (std::find(record.owned.begin(), record.owned.end(), record.hero) == record.owned.end()) std::abort();
    if (record.skin >= data::SKINS.size()) std::abort();
    for (uint64_t gun : record.weapons) {
        if (gun >= data::GUNS.size()) std::abort();
    }
    if (record.coins < 0) std::abort();
    if (Meta::parse(record.text()) != record) std::abort();
    resume_and_play(record);
    return 0;
}
