#pragma once
// LanguageStatisticLink: reports the language in use to the back end as the player statistic "Language"
// (its LanguageId number) after every login and every language switch, so the back end knows which
// languages its players read.
namespace sy {

class LanguageStatisticLink {
  public:
    static void Install();
    static void Uninstall();
    /// Reports the language in use now, when a back end exists (it sends only while logged in).
    static void SendLanguageToPlayFab();
};

}  // namespace sy
