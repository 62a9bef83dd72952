/*
 * Edits a whole number as plain text in a label, filtering what is typed and parsing it only when
 * Value is asked for.
 */
#include "engine/ui/NumberField.h"

#include "engine/core/Strings.h"

namespace Engine
{
namespace
{
constexpr std::size_t s_LongestNumber = std::string_view("-2147483648").size();
}

int NumberField::Value() const
{
    return ParseInt(Text()).value_or(0);
}

void NumberField::OnFocus(bool hasFocus)
{
    if (m_Caret)
        m_Caret->SetActive(hasFocus);
}

void NumberField::OnText(const std::string& typed)
{
    std::string text = Text();
    // Letters that do not fit are dropped one by one: "-2a" typed after "1" gives "12".
    for (const char letter : typed)
        if (text.size() < s_LongestNumber && ((letter >= '0' && letter <= '9') || (letter == '-' && text.empty())))
            text += letter;
    SetText(std::move(text));
}

void NumberField::OnKey(Key key)
{
    if (key == Key::Backspace && !Text().empty())
        SetText(Text().substr(0, Text().size() - 1));
}
}
