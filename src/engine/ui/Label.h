#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

namespace rivet::ui {

/// Text that wraps and shrinks to fit its rectangle.
class Label final : public Widget {
public:
  explicit Label(const TextStyle& textStyle = {}) : style(textStyle) {}

  TextStyle style;
  /// In a row it takes only the width that its text needs, so that an icon stays beside it.
  bool hugsText = false;

  const std::string& text() const { return text_; }
  /// Shows the text as it is, and stops following a key.
  void setText(std::string text);
  void setNumber(long long number) { setText(std::to_string(number)); }
  /// Shows the key's text, now and after every change of language.
  void setKey(std::string key);
  void setColor(Color color) { style.color = color; }

  const TextLayout& layoutIn(Vec2 size) const;
  float widthWithin(Vec2 size) const;
  /// Where the text itself lies in a box of that size, from the box's centre; empty without a text.
  Rect textBounds(Vec2 size) const;
  void draw(Batcher& batcher, const Spot& spot) const override;

private:
  /// A layout, and what it was made from.
  struct Cached {
    std::string text;
    TextStyle style;
    Vec2 size{-1, -1};
    TextLayout layout;
  };

  const TextLayout& layoutIn(Vec2 size, Cached& cached) const;

  std::string text_;
  std::string key_;
  bool followsLanguage_ = false;
  mutable Cached shown_;
  mutable Cached measured_;
};

} // namespace rivet::ui
