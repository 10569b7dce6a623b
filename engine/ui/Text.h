#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <memory>
#include <string>

class Font;

enum class EHorizontalWrapMode { Wrap, Overflow };

// A label: text in one font and pixel size, aligned in the element's rectangle line by line, and
// wrapped at its width unless it may overflow. Numbers are shown through Format ("{0:N0}").
class Text : public Graphic {
public:
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    [[nodiscard]] int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    // DejaVu Sans unless set.
    [[nodiscard]] std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
    [[nodiscard]] ETextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(ETextAnchor alignment) { m_alignment = alignment; }
    [[nodiscard]] EHorizontalWrapMode GetHorizontalOverflow() const { return m_wrap; }
    void SetHorizontalOverflow(EHorizontalWrapMode mode) { m_wrap = mode; }

    void PopulateParts(std::vector<UiMeshPart>& parts) const override;

private:
    std::string m_text;
    int m_fontSize = 14;
    std::shared_ptr<Font> m_font;
    ETextAnchor m_alignment = ETextAnchor::UpperLeft;
    EHorizontalWrapMode m_wrap = EHorizontalWrapMode::Wrap;
};
