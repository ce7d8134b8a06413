#pragma once
// PurchaseRateLimitCountdownText: shows how long a rate-limited purchase must still wait. Each frame it reads
// the limiter's remaining time and rewrites its label only when the shown seconds change. Without a limiter
// set it uses the one on its own object or a parent; the text written is the one on its own object unless
// set.
#include <string>
#include "core/time/date_utils_date_time.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class FieldReader;
}
namespace engine::ui {
class Text;
}

namespace sy::economy {

class PurchaseRateLimiter;

class PurchaseRateLimitCountdownText : public engine::Behaviour {
  public:
    PurchaseRateLimitCountdownText() = default;
    PurchaseRateLimitCountdownText(const PurchaseRateLimitCountdownText& o)
        : engine::Behaviour(o), formatKey(o.formatKey) {}

    engine::Ref<PurchaseRateLimiter> limiter;
    /// A UI text key whose format takes {0} = the remaining time as text. (The key is kept as text rather
    /// than a label record so that save code and this component can share a file.)
    std::string formatKey;
    engine::Ref<engine::ui::Text> label;

    /// The span last written; starts so far off that the first check always writes.
    TimeSpan displayed() const { return displayed_; }
    /// The once-a-frame check, callable directly.
    void Refresh();

    void Read(const engine::FieldReader& r);

  protected:
    void Start() override;
    void Update() override { Refresh(); }

  private:
    TimeSpan displayed_ = -(std::chrono::hours(1) + std::chrono::minutes(1) + std::chrono::seconds(1));
};

}  // namespace sy::economy
