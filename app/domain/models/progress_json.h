#pragma once

#include "domain/models/progress.h"
#include "support/json.h"

namespace snoopwick {

// The stored JSON form of the progress (schema 2), and the tolerant reading of it and of the
// older schema 1.
struct ProgressJson {
    static constexpr int kSchema = 2;

    // Brings a schema-1 object to schema 2: its `completed` map (caseId -> stars) becomes `cases`.
    // Throws UnreadableDataException when `schema` or a star count is not a number.
    static Json migrate(Json object);

    // Migrates and reads: wrong types fall back to defaults, numbers are cut towards zero and
    // limited to their ranges. Throws UnreadableDataException when the value is not an object or
    // a number member holds something other than a number or null.
    static PlayerProgress read(const Json& value);

    // Members in their fixed order, maps in the order first added, favourites sorted by UTF-16
    // code unit.
    static Json write(const PlayerProgress& progress);
};

}  // namespace snoopwick
