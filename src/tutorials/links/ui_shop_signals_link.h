#pragma once
// Tells the UI kit's shop components what the currencies and the tutorials know: a spend refused for want
// of a currency is passed on by the currency's name, and an authored tutorial flag condition is tested
// against the active save's tutorial progress. The tabbed shop, the shop bar's containers and the round's
// quit button have no owner yet and keep the kit's fallbacks. Installed before the first scene loads.
namespace sy {

struct UIShopSignalsLink {
    /// Fills the kit's shop signals for the rest of the run (a second call changes nothing).
    static void Install();
    /// Unsets them and stops passing refusals on (between tests).
    static void Uninstall();
};

}  // namespace sy
