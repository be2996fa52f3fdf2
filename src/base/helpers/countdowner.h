#pragma once

namespace Zeltor::Base::Utilities {

/// Seconds that its holder counts down.
class Countdowner {
public:
    float Countdown() const { return countdown; }
    bool IsTimeOut() const { return countdown <= 0; }
    bool IsCountdowning() const { return countdown > 0; }

    void StartCountdown(float time) { countdown = time; }
    /// The last step may end below 0.
    void Countdowning(float deltaTime) {
        if (IsCountdowning()) countdown -= deltaTime;
    }
    void Addtime(float time) { countdown += time; }
    void Stop() { countdown = -1; }

private:
    float countdown = 0;
};

}  // namespace Zeltor::Base::Utilities
