#pragma once

#include "services/haptics.h"

namespace StandIns {

/// A desktop has no motor, so this only counts what a phone would have played.
class LocalHaptics final : public Services::Haptics {
public:
    int pops = 0;
    int peeks = 0;
    int buzzedMilliseconds = 0;

    void Init() override { started = true; }
    void Pop() override { Count(pops, 1); }
    void Peek() override { Count(peeks, 1); }
    void Buzz(int milliseconds) override { Count(buzzedMilliseconds, milliseconds); }

private:
    void Count(int& total, int amount) const {
        if (started) total += amount;
    }

    bool started = false;
};

}  // namespace StandIns
