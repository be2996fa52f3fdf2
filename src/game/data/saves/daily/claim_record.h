#pragma once

#include "game/data/json/json_reader.h"
#include "game/data/json/json_writer.h"

namespace Mosaiq {

/// A reward that is claimed once in each round of its feature.
class ClaimRecord {
public:
    bool IsClaimed() const { return ic; }
    /// Does not save.
    void SetIsClaimed(bool value) { ic = value; }

    void Read(const JsonReader& in) { in.ReadIfPresent("ic", ic); }
    void Write(const JsonWriter& out) const { out.Write("ic", ic); }

private:
    bool ic = false;
};

}  // namespace Mosaiq
