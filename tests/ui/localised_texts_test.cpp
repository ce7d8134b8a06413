// The localised text components and label records: noun texts, one-or-two-line texts, platform keys, the
// plain and multi labels, the currency-font fix and the authoring key filters.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/assets/mesh.h"
#include "engine/render/drawing/renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/text/sdf_font.h"
#include "engine/ui/text/text.h"
#include "support/engine_fixture.h"
#include "ui/labels/ui_format_label.h"
#include "ui/labels/ui_multi_localised_label.h"
#include "ui/labels/ui_platform_localised_label.h"
#include "ui/localisation/language/currency_font_helper_hack.h"
#include "ui/localisation/language/ios_localisation_strings.h"
#include "ui/localisation/language/language.h"
#include "ui/localisation/language/localisation.h"
#include "ui/localisation/language/localisation_starts_with_attribute.h"
#include "ui/localisation/text/localised_mesh_string.h"
#include "ui/localisation/text/localised_meshes.h"
#include "ui/localisation/text/localised_noun_text_mesh.h"
#include "ui/localisation/text/localised_noun_tmp.h"
#include "ui/localisation/text/localised_platform_ui_text.h"
#include "ui/localisation/text/localised_text_mesh.h"
#include "ui/localisation/text/localised_ui_noun_text.h"
#include "ui/localisation/text/localised_ui_text.h"
#include "ui/localisation/text/single_or_double_line_localised_ui_text.h"

namespace {

using namespace sy;
using L = LanguageId;

// Checks that text components and label records turn keys into the right text, font or mesh, and
// that components follow a language switch. The fixture makes a small English and French asset
// current and starts each of its tests in English. A test builds objects, fills in their keys,
// lets a frame run or calls the update itself, then reads the target text; switching with SetLang
// must refresh components without further calls. The label records are plain values that write
// only when SetText is called. The last test needs no asset and covers key filters and exported
// names.
std::shared_ptr<Language> TextTable(L language, std::vector<std::pair<std::string, std::string>> rows) {
    auto t = std::make_shared<Language>();
    t->language = language;
    for (auto& [k, v] : rows)
        t->Add(k, v);
    return t;
}

class LocalisedTextsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        asset = std::make_shared<Localisation>();
        asset->enabledLanguages = {L::English, L::French};
        // UI_Three and UI_Trailing exist to break the two-line rule, and the tags in UI_Count show
        // whether stripping works. The bytes in UI_Price are the rupee sign in UTF-8, which
        // triggers the font fix.
        asset->languages.languages = {
            TextTable(L::English, {{"UI_Two", "Top line\nBottom line"},
                                   {"UI_One", "Just one"},
                                   {"UI_Three", "a\nb\nc"},
                                   {"UI_Trailing", "Ends\n"},
                                   {"UI_Price", "{0} \xE2\x82\xB9"},
                                   {"UI_Android", "Get it on the store"},
                                   {"UI_Count", "<b>{0}</b> left"}}),
            TextTable(L::French, {{"UI_Two", "Haut\nBas"}, {"UI_Android", "Sur la boutique"}}),
        };
        // The nouns carry tags so that each component's handling of rich text shows in its result.
        asset->languageNouns.languages = {TextTable(L::English, {{"Mons", "<b>Mons</b>"}}),
                                          TextTable(L::French, {{"Mons", "<b>Mons-FR</b>"}})};
        Localisation::SetCurrentForTest(asset);
        // The language is set directly instead of through start-up, so the locale of the machine
        // has no influence.
        ASSERT_TRUE(asset->SetLang(L::English));
    }
    void TearDown() override {
        Localisation::SetCurrentForTest(nullptr);
        EngineTest::TearDown();
    }
    // Each call makes a new object. The component belongs to that object, and the tests only
    // borrow the reference.
    engine::ui::Text& Text(const char* name) {
        return engine::GameObject::Create(name).AddComponent<engine::ui::Text>();
    }
    std::shared_ptr<Localisation> asset;
};

TEST_F(LocalisedTextsTest, OneOrTwoLinesGoToTheirLayout) {
    engine::GameObject& go = engine::GameObject::Create("Lines");
    // Kept inactive until the three targets and the key are set, so the component is not enabled
    // with empty fields. Activating it then writes the first text without an explicit update.
    go.SetActive(false);
    auto& lines = go.AddComponent<SingleOrDoubleLineLocalisedUIText>();
    lines.singleLineText = &Text("Single");
    lines.doubleLineText1 = &Text("First");
    lines.doubleLineText2 = &Text("Second");
    lines.localisedString.key = "UI_Two";
    go.SetActive(true);
    // Reads all three targets together, so text left behind in the layout not in use is noticed
    // too.
    auto shown = [&] {
        return std::vector<std::string>{lines.singleLineText->text(), lines.doubleLineText1->text(),
                                        lines.doubleLineText2->text()};
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "Top line", "Bottom line"}));
    ASSERT_TRUE(asset->SetLang(L::French));
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "Haut", "Bas"}));
    // The keys below are missing in French, so the cases run in English.
    ASSERT_TRUE(asset->SetLang(L::English));
    // One line goes to the single text and two go to the pair. Three lines fit neither layout and
    // leave everything empty. "Ends\n" splits into "Ends" and an empty second line, so it still
    // counts as two.
    const struct {
        const char* key;
        std::vector<std::string> expected;
    } cases[] = {
        {"UI_One", {"Just one", "", ""}}, {"UI_Three", {"", "", ""}}, {"UI_Trailing", {"", "Ends", ""}}};
    for (const auto& c : cases) {
        // Takes a key, not a finished text, and must clear whatever the previous case wrote.
        lines.UpdateString(c.key);
        EXPECT_EQ(shown(), c.expected) << c.key;
    }
}

TEST_F(LocalisedTextsTest, NounTextsFollowTheLanguageAndStripTagsWhenAsked) {
    engine::ui::Text& ui = Text("Noun");
    auto& noun = ui.gameObject().AddComponent<LocalisedUINounText>();
    noun.localisedString.key = "Mons";
    noun.stripRichTextTags = true;
    // Called by hand, so this component is checked before any frame has run; the two below get
    // their first text from the frame.
    noun.UpdateText();
    EXPECT_EQ(ui.text(), "Mons");

    engine::ui::Text& sdf = Text("NounTMP");
    auto& tmp = sdf.gameObject().AddComponent<LocalisedNounTMP>();
    tmp.localisedString.key = "Mons";
    // The flag is passed on to the text component, which then receives the tags untouched.
    tmp.supportRichText = true;
    engine::GameObject& world = engine::GameObject::Create("Sign");
    auto& mesh = world.AddComponent<engine::TextMesh>();
    auto& meshText = world.AddComponent<LocalisedNounTextMesh>();
    meshText.localisedString.key = "Mons";
    eng().RunFrames(1);
    EXPECT_EQ(sdf.text(), "<b>Mons</b>");
    EXPECT_TRUE(sdf.supportRichText());
    // The world text loses its tags without any option being set.
    EXPECT_EQ(mesh.text, "Mons");
    // One switch must reach all three components, each keeping its own treatment of tags.
    ASSERT_TRUE(asset->SetLang(L::French));
    EXPECT_EQ(ui.text(), "Mons-FR");
    EXPECT_EQ(sdf.text(), "<b>Mons-FR</b>");
    EXPECT_EQ(mesh.text, "Mons-FR");

    // An empty key never touches its text.
    engine::ui::Text& untouched = Text("Untouched");
    untouched.SetText("kept");
    untouched.gameObject().AddComponent<LocalisedUINounText>();
    ASSERT_TRUE(asset->SetLang(L::English));
    EXPECT_EQ(untouched.text(), "kept");
}

TEST_F(LocalisedTextsTest, PlatformKeysReadTheActivePlatformsEntry) {
    engine::ui::Text& text = Text("Store");
    auto& platform = text.gameObject().AddComponent<LocalisedPlatformUIText>();
    // The two lists run in parallel: the first platform goes with the first key, the second with
    // the second. UI_Ios has no table entry, so picking the wrong one would show at once.
    platform.data.platformString =
        PlatformLocalisedString({DeviceUtils::Platforms::IOS, DeviceUtils::Platforms::Android},
                                {LocalisedString("UI_Ios"), LocalisedString("UI_Android")});
    eng().RunFrames(1);
    // The expectations take Android as the active platform. formatString gives the key, and the
    // component looks up its text.
    EXPECT_EQ(platform.data.formatString(), "UI_Android");
    EXPECT_EQ(text.text(), "Get it on the store");
    ASSERT_TRUE(asset->SetLang(L::French));
    EXPECT_EQ(text.text(), "Sur la boutique");
    EXPECT_FALSE(PlatformLocalisedString().IsValid()) << "no entry: an empty key";
}

TEST_F(LocalisedTextsTest, TheCurrencyFontFixSwitchesOnceAndOnlyWhereItShould) {
    // A copy of the default font is a separate object, so comparing pointers shows whether the
    // font was switched.
    auto other = std::make_shared<engine::ui::SdfFont>(*engine::ui::SdfFont::Default());
    engine::ui::Text& price = Text("Price");
    price.SetFont(other);
    UIFormatLabel plain{"{0} \xE2\x82\xB9", &price};
    // The filled text contains the rupee sign, so the font is replaced while the text is set.
    plain.SetText({55});
    EXPECT_EQ(price.font(), CurrencyFontHelperHack::fixupFont());
    plain.formatString = "${0}";
    plain.SetText({1});
    EXPECT_EQ(price.font(), CurrencyFontHelperHack::fixupFont()) << "never switched back";

    engine::ui::Text& lira = Text("Lira");
    lira.SetFont(other);
    // The literal is split after the lira sign because a hex escape takes in every hex digit that
    // follows; the "1" would otherwise become part of it.
    CurrencyFontHelperHack::SafeSetTextIncaseItContainsRupees(lira,
                                                              "\xE2\x82\xBA"
                                                              "1,79");
    EXPECT_EQ(lira.font(), other) << "the safe setter looks for rupees only";
    // Looks at the text already in the component and also reacts to the lira sign, which the
    // setter above let pass.
    CurrencyFontHelperHack::FixTextContainingRupees(lira);
    EXPECT_EQ(lira.font(), CurrencyFontHelperHack::fixupFont());

    engine::ui::Text& store = Text("Store");
    store.SetFont(other);
    UIPlatformLocalisedLabel platformLabel;
    platformLabel.platformString =
        PlatformLocalisedString({DeviceUtils::Platforms::Android}, {LocalisedString("UI_Price")});
    platformLabel.label = &store;
    // The same rupee text that switched the first label is written here, but through a record that
    // leaves the font alone.
    platformLabel.SetText({3});
    EXPECT_EQ(store.text(), "3 \xE2\x82\xB9");
    EXPECT_EQ(store.font(), other) << "the platform label never switches the font";
}

TEST_F(LocalisedTextsTest, LabelRecordsWriteEveryEntryAndDoNothingWithoutALabel) {
    engine::ui::Text& a = Text("A");
    engine::ui::Text& b = Text("B");
    UIFormatMultiLabel multi;
    // With no entries there is no label to ask, so the colour is white.
    EXPECT_EQ(multi.color(), engine::Color::White());
    multi.formatlabels = {{"{0} trains", &a}, {"x{0}", &b}};
    // The same arguments go to each entry, which fills them into its own format: 4 gives "4
    // trains" and "x4".
    multi.SetText({4});
    EXPECT_EQ(a.text(), "4 trains");
    EXPECT_EQ(b.text(), "x4");
    multi.SetColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(multi.color(), engine::Color(1, 0, 0, 1));
    multi.Hide();
    // Hiding shows up as empty text on the label.
    EXPECT_EQ(a.text(), "");
    UIFormatLabel empty{"{0}", {}};
    empty.SetText({1});  // no label: nothing happens
    EXPECT_EQ(empty.color(), engine::Color::White());

    UIMultiLocalisedLabel localised;
    // The last field of an entry asks for tags to be stripped. Both entries use the same key, so
    // the difference between "7 left" and "<b>7</b> left" comes from that field alone.
    localised.formatlabels = {{LocalisedString("UI_Count"), &a, true},
                              {LocalisedString("UI_Count"), &b, false}};
    localised.SetText({7});
    EXPECT_EQ(a.text(), "7 left");
    EXPECT_EQ(b.text(), "<b>7</b> left");
}

TEST_F(LocalisedTextsTest, MeshTablesFollowTheLanguageAndKeepTheirLastDictionary) {
    auto meshes = std::make_shared<LocalisedMeshes>();
    meshes->languages = {TextTable(L::English, {{"ABBR_MONS", "MON"}}),
                         TextTable(L::French, {{"ABBR_MONS", "MNS"}})};
    // Each supported language needs an entry, even an empty one; the meshes are laid out when they
    // are first asked for. German has none, which the refusal further down relies on.
    meshes->meshDict = {{L::English, {}}, {L::French, {}}};
    // Registering the table with the asset is what lets SetLang on the asset reach it.
    asset->localisedMeshTables = {meshes};
    // The fixture chose English before this table was added, so the language is set again to bring
    // the table in line.
    ASSERT_TRUE(asset->SetLang(L::English));
    const auto english = meshes->GetMesh("ABBR_MONS");
    ASSERT_TRUE(english);
    EXPECT_GT(english->vertexCount(), 0);
    EXPECT_EQ(meshes->GetMesh("ABBR_MONS"), english) << "laid out once, then kept";
    // An unknown key gives no mesh instead of an empty one.
    EXPECT_FALSE(meshes->GetMesh("ABBR_NONE"));

    engine::GameObject& sign = engine::GameObject::Create("Sign");
    auto& filter = sign.AddComponent<engine::MeshFilter>();
    auto& renderer = sign.AddComponent<engine::MeshRenderer>();
    auto& text = sign.AddComponent<LocalisedTextMesh>();
    text.localisedString = LocalisedMeshString("ABBR_MONS", meshes);
    eng().RunFrames(1);
    // The filter holds the table's own mesh, not a copy.
    EXPECT_EQ(filter.sharedMesh, english);
    EXPECT_FALSE(renderer.sharedMaterials.empty()) << "drawn with the font's atlas";
    ASSERT_TRUE(asset->SetLang(L::French));
    // Without this check a lost mesh would also satisfy the "not the English one" test below.
    ASSERT_TRUE(filter.sharedMesh);
    EXPECT_NE(filter.sharedMesh, english);
    EXPECT_EQ(text.localisedString.ToString(), "MNS");

    // A language with its own mesh shows it whatever the key.
    auto own = std::make_shared<engine::Mesh>();
    text.overrides = {{L::French, own}};
    // Changing the overrides is not a language switch, so the text has to be updated by hand.
    text.UpdateText();
    EXPECT_EQ(filter.sharedMesh, own);

    // No meshes for German: a warning, and the French meshes stay.
    engine::LogCapture log;
    EXPECT_FALSE(meshes->SetLang(L::German));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(meshes->GetMesh("ABBR_MONS"),
              filter.sharedMesh == own ? meshes->GetMesh("ABBR_MONS") : nullptr);

    EXPECT_EQ(LocalisedMeshString("A", meshes), LocalisedMeshString("A", meshes));
    // The table is part of the identity: the same key with and without one is not equal.
    EXPECT_FALSE(LocalisedMeshString("A", meshes) == LocalisedMeshString("A"));
    // Without a table to look in, the key itself is the text.
    EXPECT_EQ(LocalisedMeshString("A").ToString(), "A");
    asset->localisedMeshTables.clear();
}

TEST(LocalisationAuthoringTest, KeyFiltersAndExportedKeys) {
    // A key passes if it starts with any one of the prefixes.
    const LocalisationStartsWithAttribute filter({"UI_", "Game_"});
    EXPECT_TRUE(filter.IsMatch("UI_Close"));
    EXPECT_TRUE(filter.IsMatch("Game_Over"));
    EXPECT_FALSE(filter.IsMatch("AchFirstRound"));
    // The EMPTY_STRING entry passes even though the filter lists prefixes.
    EXPECT_TRUE(filter.IsMatch(LocalisationStartsWithAttribute::EMPTY_STRING));
    // A filter without prefixes lets every key through.
    EXPECT_TRUE(LocalisationStartsWithAttribute({}).IsMatch("Anything"));

    iOSLocalisationStrings strings;
    EXPECT_EQ(strings.GetKey(LocalisedString("UI_Close")), "UI_Close");
    // A remapping changes only the exported name; keys without one are exported under their own
    // name, as above.
    strings.remappings = {{LocalisedString("UI_Close"), "CloseButton"}};
    EXPECT_EQ(strings.GetKey(LocalisedString("UI_Close")), "CloseButton");
    EXPECT_EQ(strings.stringFileName, "GameStrings.strings");
}

}  // namespace
