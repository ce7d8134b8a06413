/*
 * Gathers event and parameter names as compile-time text constants, so that code raising an event
 * need not spell the strings itself. The constants carry no value type and no link between an
 * event and its parameters; both are up to the code that uses them. As they are plain character
 * pointers, == compares addresses, so compare the text through std::string or std::string_view.
 */
#pragma once
// The names of the analytics events and of their parameters, as the analytics service receives them.

namespace sy {

// The identifier is not always the text: where the text has spaces, the identifier has
// underscores, while other texts contain underscores themselves. Take the string from the constant
// instead of deriving it from the identifier.
struct SharedEventNames {
    // Several of these texts, such as "ad_offer" and "level_start", also occur in the name table
    // of StandardAnalyticsType. An event begun with a standard type is sent under the table's
    // text, so the two spellings have to stay equal.
    static constexpr const char* ad_offer = "ad_offer";
    static constexpr const char* ios_search_ads_attribution = "ios_search_ads_attribution";
    static constexpr const char* player_created = "player_created";
    static constexpr const char* ad_complete = "ad_complete";
    static constexpr const char* ad_skip = "ad_skip";
    static constexpr const char* ad_start = "ad_start";
    static constexpr const char* currency_acquired = "currency_acquired";
    static constexpr const char* push_notification_enable = "push_notification_enable";
    static constexpr const char* store_opened = "store_opened";
    static constexpr const char* level_skip = "level_skip";
    static constexpr const char* tutorial_start = "tutorial_start";
    static constexpr const char* Data_Size_Reported = "Data Size Reported";
    // Differs from the standard type's "tutorial_complete" in case and in the space, so the two
    // count as separate event names.
    static constexpr const char* Tutorial_Complete = "Tutorial Complete";
    static constexpr const char* first_interaction = "first_interaction";
    static constexpr const char* tutorial_step = "tutorial_step";
    static constexpr const char* Location_Connected = "Location Connected";
    static constexpr const char* Round_Ended = "Round Ended";
    static constexpr const char* level_start = "level_start";
    static constexpr const char* Objective_Complete = "Objective Complete";
    static constexpr const char* XP_Bar_Fill = "XP Bar Fill";
    static constexpr const char* onboarding_begin = "onboarding_begin";
    static constexpr const char* onboarding_complete = "onboarding_complete";
    // From here on the texts have neither spaces nor underscores, unlike "Round Ended" above.
    static constexpr const char* CrashPreventionEnabled = "CrashPreventionEnabled";
    static constexpr const char* CrashPreventionRoundEnded = "CrashPreventionRoundEnded";
    static constexpr const char* CrashPreventionDisabled = "CrashPreventionDisabled";
    static constexpr const char* RateRequestSent = "RateRequestSent";
};

// A parameter map holds each name once and refuses a second value, so one event cannot carry two
// values under the same constant.
struct SharedParameterNames {
    static constexpr const char* iad_attribution = "iad_attribution";
    static constexpr const char* iad_click_date = "iad_click_date";
    static constexpr const char* iad_conversion_date = "iad_conversion_date";
    static constexpr const char* iad_org_name = "iad_org_name";
    static constexpr const char* iad_campaign_id = "iad_campaign_id";
    static constexpr const char* iad_campaign_name = "iad_campaign_name";
    static constexpr const char* iad_adgroup_id = "iad_adgroup_id";
    static constexpr const char* iad_adgroup_name = "iad_adgroup_name";
    static constexpr const char* iad_keyword = "iad_keyword";
    static constexpr const char* iad_lineitem_id = "iad_lineitem_id";
    static constexpr const char* iad_lineitem_name = "iad_lineitem_name";
    static constexpr const char* iad_creative_id = "iad_creative_id";
    static constexpr const char* iad_creative_name = "iad_creative_name";
    static constexpr const char* storeName = "storeName";
    static constexpr const char* Data_Size = "Data Size";
    static constexpr const char* Tutorial = "Tutorial";
    // Same text as StandardEventParams::stepIndex, but the maps are separate: a value added with
    // AddEventData does not fill the standard parameter, which is read only from what
    // AddStandardEventData stored.
    static constexpr const char* stepIndex = "stepIndex";
    static constexpr const char* numCities = "numCities";
    static constexpr const char* numObjectivesComplete = "numObjectivesComplete";
    static constexpr const char* numRoundsPlayed = "numRoundsPlayed";
    static constexpr const char* dayNumber = "dayNumber";
    static constexpr const char* daysSinceInstall = "daysSinceInstall";
    static constexpr const char* numXpBarFills = "numXpBarFills";
    static constexpr const char* ABGroup = "ABGroup";
    // Back to texts with spaces: Location_Name is sent as "Location Name", and a key typed with
    // the underscore would be a different parameter.
    static constexpr const char* Location_Name = "Location Name";
    static constexpr const char* Track_Pieces_On_Map = "Track Pieces On Map";
    static constexpr const char* Track_Pieces_In_Drawer = "Track Pieces In Drawer";
    static constexpr const char* Connected_to = "Connected to";
    static constexpr const char* Round_Number = "Round Number";
    static constexpr const char* EndReason = "EndReason";
    static constexpr const char* Round_Time = "Round Time";
    static constexpr const char* Coins_Earned = "Coins Earned";
    static constexpr const char* Trains_Spawned = "Trains Spawned";
    static constexpr const char* Trains_Delivered = "Trains Delivered";
    static constexpr const char* Trains_Missed = "Trains Missed";
    static constexpr const char* Trains_Crashed = "Trains Crashed";
    static constexpr const char* Build_Version = "Build Version";
    static constexpr const char* Objective_Location = "Objective Location";
    static constexpr const char* XP_Bar_Cost = "XP Bar Cost";
    // Identifier and text share this spelling, and the text is the key that is sent; changing it
    // would start a new parameter beside the data already collected.
    static constexpr const char* XP_Bar_Remainining = "XP Bar Remainining";
    static constexpr const char* Objective_ID = "Objective ID";
    static constexpr const char* Custom_Objective = "Custom Objective";
    // Equal to StandardEventParams::levelName, which the level events read as text and level_up
    // reads as an integer.
    static constexpr const char* levelName = "levelName";
    static constexpr const char* RoundsInLocation = "RoundsInLocation";
    static constexpr const char* CrashesInRound = "CrashesInRound";
    static constexpr const char* CrashRoundsRemaining = "CrashRoundsRemaining";
};

}  // namespace sy
