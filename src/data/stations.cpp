/*
 * Scans the stations for an exact id and returns a copy, or nullopt.
 */
#include "data/stations.hpp"

namespace data {

std::optional<Station> lobby(std::string_view id) {
    for (const Station& station : STATIONS)
        if (station.id == id) return station;
    return std::nullopt;
}

} // namespace data
