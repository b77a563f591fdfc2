// Device: services of the phone itself. Only vibration is used. It records every request and
// forwards to a Vibrator when a backend installs one; elsewhere a vibration is silently nothing.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    /// Vibrates for the given seconds.
    virtual void vibrate(float seconds) = 0;
};

class Device {
public:
    /// Installs the vibrator (nullptr = none).
    void setVibrator(std::unique_ptr<Vibrator> v) { vibrator_ = std::move(v); }
    /// Vibrates for the given seconds.
    void vibrate(float seconds);
    /// Requests since the last takeVibrationLog(), and empties that log.
    std::vector<float> takeVibrationLog();
    /// The most recent requests (up to a few thousand).
    const std::vector<float>& vibrationHistory() const { return history_; }

private:
    std::unique_ptr<Vibrator> vibrator_;
    std::vector<float> history_;
    size_t logStart_ = 0;
};

}  // namespace engine
