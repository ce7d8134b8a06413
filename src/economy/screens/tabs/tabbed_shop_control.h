#pragma once
// TabbedShopControl: the tabbed shop: one panel per tab, made from its template the first time the shop is
// shown, only one of them visible at a time; the accent and the title follow the tab shown. It hands on
// what its rows report (tried, bought, failed), and tells the player why a purchase was refused.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace sy::economy {

class TabbedShopItem;
class TabbedShopItemData;
class TabbedShopPanel;
class TabbedShopTab;
class TabbedShopTabData;

class TabbedShopControl : public engine::Behaviour {
  public:
    struct TabInfo {
        engine::Ref<TabbedShopTab> tab;
        engine::Ref<engine::ui::CanvasGroup> panel;
        engine::Ref<TabbedShopPanel> panelControl;
    };
    /// A tab and the template of its panel.
    using ShopTabPanelPair =
        std::pair<std::shared_ptr<TabbedShopTabData>, std::function<engine::GameObject&(engine::Transform&)>>;

    engine::Ref<engine::Transform> panelsParent;
    engine::Ref<engine::ui::Image> panelAccentImage;
    engine::Ref<engine::ui::Text> panelTitleLabel;
    /// Where the reason of a refused purchase shows.
    engine::Ref<engine::ui::Text> statusLabel;
    std::vector<ShopTabPanelPair> tabs;
    std::vector<engine::Ref<TabbedShopTab>> tabButtons;

    engine::Event<TabbedShopItemData&> OnAttemptedPurchase;
    engine::Event<TabbedShopItemData&> OnPurchasedItem;
    engine::Event<TabbedShopItemData&> OnPurchaseFailed;
    /// A tab was shown (the tab buttons follow).
    engine::Event<const TabbedShopTabData&> OnTabShown;

    void InitializeShopPanels();
    void ShowTab(const std::shared_ptr<TabbedShopTabData>& tab);
    void ShowTab(const std::string& tabName);
    void HideTab(const std::shared_ptr<TabbedShopTabData>& tab);
    void HideSelectedTab();
    const std::shared_ptr<TabbedShopTabData>& currentSelectedTab() const { return current_; }
    const TabInfo* Info(const TabbedShopTabData& tab) const;
    std::shared_ptr<TabbedShopTabData> FindTab(const std::string& name) const;
    /// Every row shows its item's name, price and bonus again.
    void RefreshRows();

  protected:
    void Start() override;
    void OnDestroy() override { rowSubscriptions_.Clear(); }

  private:
    void FollowRow(TabbedShopItem& row);
    void ShowRefusal(const TabbedShopItemData& item);

    std::map<const TabbedShopTabData*, TabInfo> shopTabs_;
    std::shared_ptr<TabbedShopTabData> current_;
    engine::SubscriptionSet rowSubscriptions_;
};

}  // namespace sy::economy
