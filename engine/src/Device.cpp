// Device: records every vibration request and passes it on to the installed vibrator.
#include "engine/Device.h"

#include "History.h"

namespace engine {

void Device::vibrate(float seconds) {
    history_.push_back(seconds);
    trimHistory(history_, logStart_);
    if (vibrator_) vibrator_->vibrate(seconds);
}

std::vector<float> Device::takeVibrationLog() {
    std::vector<float> out(history_.begin() + static_cast<std::ptrdiff_t>(logStart_), history_.end());
    logStart_ = history_.size();
    return out;
}

}  // namespace engine
