#pragma once
// NotificationSchedule: the authored notifications the game places when it goes to the background
// (data/services/NotificationSchedule.json): the objective notifications (all slots full again, the next
// event objective) and the shipment notifications (the first and the last factory full, and reminders some
// days later at a time of day). Every text is a localisation key.
#include <memory>

#include "engine/assets/data_asset.h"
#include "services/objective_system_notifications.h"
#include "services/shipment_notifications.h"

namespace engine {
class FieldReader;
}

namespace sy {

class NotificationSchedule : public engine::DataAsset {
  public:
    static constexpr const char* kResourceName = "services/NotificationSchedule";

    std::shared_ptr<ObjectiveSystemNotifications> objectives;
    std::shared_ptr<ShipmentNotifications> shipments;

    void Read(const engine::FieldReader& r) override;
    /// One notification's fields (a bad enumeration value is an asset error naming the field).
    static NotificationSettings ReadNotification(const engine::FieldReader& r);
};

}  // namespace sy
