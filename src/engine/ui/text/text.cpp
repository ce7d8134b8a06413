/*
 * Holds a label's text and settings and ties them to two layout generators. Setters that change
 * something end in Changed, which drops the cached sizes and marks the vertices dirty;
 * OnPopulateMesh lays the text out in the rectangle and emits the mesh. The preferred sizes run
 * through a second generator, so that measuring does not overwrite the layout that was drawn.
 */
#include "engine/ui/text/text.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/text/sdf_font.h"

namespace engine::ui {

SY_REGISTER_COMPONENT(Text);

Text::Text() {
    settings_.color = Color::White();
}

// The generators and cached sizes are not copied; the new label works them out for itself when
// asked.
Text::Text(const Text& other) : Graphic(other), text_(other.text_), settings_(other.settings_) {}

void Text::Changed() {
    widthValid_ = false;
    heightForWidth_ = -1.0f;
    SetVerticesDirty();
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}

std::shared_ptr<SdfFont> Text::font() const {
    // Held, so the default family (and its baked glyphs) lives as long as the text.
    if (!settings_.font) settings_.font = SdfFont::Default();
    return settings_.font;
}

void Text::SetFont(std::shared_ptr<SdfFont> f) {
    settings_.font = std::move(f);
    Changed();
}
void Text::SetFontSize(float size) {
    if (size == settings_.fontSize) return;
    settings_.fontSize = size;
    Changed();
}
void Text::SetBold(bool b) {
    settings_.bold = b;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    settings_.alignment = a;
    Changed();
}
void Text::SetLineSpacing(float s) {
    settings_.lineSpacing = s;
    Changed();
}
void Text::SetSupportRichText(bool on) {
    settings_.richText = on;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    settings_.wrap = m == HorizontalWrapMode::Wrap;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    settings_.truncate = m == VerticalWrapMode::Truncate;
    Changed();
}
void Text::SetResizeTextForBestFit(bool on) {
    settings_.bestFit = on;
    Changed();
}
void Text::SetBestFitRange(float minSize, float maxSize) {
    settings_.minSize = minSize;
    settings_.maxSize = maxSize;
    Changed();
}

// The colour is taken from color() at each call and replaces the one in settings_, and an unset
// font is filled in with the default family.
TextSettings Text::Settings() const {
    TextSettings s = settings_;
    s.font = font();
    s.color = color();
    return s;
}

std::shared_ptr<Texture> Text::fontTexture() const {
    const auto f = font();
    return f ? f->atlas() : nullptr;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    generator_.Populate(text_, Settings(), rectTransform().rect(), &vh);
}

const TextGenerator& Text::cachedTextGenerator() {
    vertices();
    return generator_;
}

float Text::fontSizeUsed() {
    return cachedTextGenerator().fontSizeUsed();
}

float Text::preferredWidth() const {
    // Measured unwrapped at the set font size, so the rectangle has no part in it and a plain flag
    // is enough.
    if (!widthValid_) {
        preferredWidth_ = measure_.PreferredWidth(text_, Settings());
        widthValid_ = true;
    }
    return preferredWidth_;
}

float Text::preferredHeight() const {
    const float width = rectTransform().size().x;
    // The height depends on the wrap width, so that width is the cache key: asking again at 200
    // reuses the value, while 180 lays the text out again. Changed sets the key to -1, which no
    // width of zero or more can equal.
    if (width != heightForWidth_) {
        preferredHeight_ = measure_.PreferredHeight(text_, Settings(), width);
        heightForWidth_ = width;
    }
    return preferredHeight_;
}

}  // namespace engine::ui
