#pragma once
// A device id provider that always names the same device: stands for another device of the player in
// tests of per-device counters and their merge.
#include <string>

#include "core/device/per_device_int.h"

namespace testing_support {

class FixedDevice : public sy::DeviceIDProvider {
  public:
    explicit FixedDevice(std::string id) : id_(std::move(id)) {}
    std::string DeviceID() const override { return id_; }

  private:
    std::string id_;
};

}  // namespace testing_support
