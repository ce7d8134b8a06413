#pragma once
// Text: a UI label drawn from distance-field glyphs (see TextGenerator for the layout rules and
// rich_text.h for the tags). Its preferred width is its widest line unwrapped; its preferred height is
// the height of the text wrapped at its current width.
#include <memory>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/text/text_generator.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
  public:
    Text();
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    /// The font family; the default family when unset.
    std::shared_ptr<SdfFont> font() const;
    void SetFont(std::shared_ptr<SdfFont> f);
    float fontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    bool bold() const { return settings_.bold; }
    void SetBold(bool b);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const {
        return settings_.wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const {
        return settings_.truncate ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
    }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return settings_.bestFit; }
    void SetResizeTextForBestFit(bool on);
    void SetBestFitRange(float minSize, float maxSize);

    /// The layout of the last drawn state: one entry per character without tags, and the lines.
    const TextGenerator& cachedTextGenerator();
    /// The font size best fit chose (the font size without best fit).
    float fontSizeUsed();

    std::shared_ptr<Texture> fontTexture() const override;
    bool usesMainTexture() const override { return false; }

    float preferredWidth() const override;
    float preferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    TextSettings Settings() const;
    void Changed();

    std::string text_;
    mutable TextSettings settings_;
    mutable TextGenerator generator_;
    mutable TextGenerator measure_;
    // Cached preferred sizes: the layout pass asks every frame.
    mutable bool widthValid_ = false;
    mutable float preferredWidth_ = 0.0f;
    mutable float heightForWidth_ = -1.0f;
    mutable float preferredHeight_ = 0.0f;
};

}  // namespace engine::ui
