#pragma once

namespace Services {

/// The device's vibration motor. It stays still until `Init`. Main thread only.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void Init() = 0;
    /// A short, firm tick.
    virtual void Pop() = 0;
    /// A short, faint tick.
    virtual void Peek() = 0;
    virtual void Buzz(int milliseconds) = 0;
};

}  // namespace Services
