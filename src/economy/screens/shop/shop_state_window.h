#pragma once
// ShopStateWindow: a shop's window on the world map: it shows while its state has the focus, and OK and
// Cancel close it unless the shop says a purchase or its display still runs.
#include <functional>

#include "ui/windows/ui_state_window.h"

namespace sy::economy {

class ShopStateWindow : public UIStateWindow {
  public:
    /// False while the shop must stay open; none: it may always close.
    std::function<bool()> canExit;
    virtual bool CanExitShop() const { return !canExit || canExit(); }

    bool ProcessOKButton() override { return CanExitShop(); }
    bool ProcessCancelButton() override { return CanExitShop(); }

  protected:
    void WindowWillShow() override {}
    void WindowDidShow() override {}
    void WindowWillHide() override {}
    void WindowDidHide() override {}
};

/// The tile shop's window: it cannot be closed while a purchase runs, while bought tiles are being shown
/// or while the shop bar's container display holds boxes.
class MenuTileShopStatePanel : public ShopStateWindow {
  public:
    /// Whether the shop bar's queued-container display holds boxes.
    std::function<bool()> containersQueued;
    /// Whether bought tiles are being shown on their way into the drawer.
    std::function<bool()> displayingPurchasedTiles;

    bool CanExitShop() const override;
};

}  // namespace sy::economy
