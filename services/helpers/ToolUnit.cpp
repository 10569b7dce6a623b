/*
 * Collects helpers for scene objects, touch input and graphics, plus a strict date parser.
 * DecodeTime hands the text and format to an ExactDateReader, which walks both with separate
 * cursors, one format token at a time, and gives up at the first mismatch. Only after the whole
 * text is consumed are the fields checked together and the derived ones, such as the weekday,
 * filled in.
 */
#include "services/helpers/ToolUnit.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "services/helpers/GameObjectUtility.h"

#include <chrono>
#include <string>

void ToolUnit::RemoveAllChildrenImmediate(Transform* transform)
{
    if (transform == nullptr) {
        return;
    }
    // The list is copied first because detaching leaves no children to walk. Detaching before
    // destroying empties the parent at once, whenever the destruction itself takes effect.
    const std::vector<Transform*> children = transform->Children();
    transform->DetachChildren();
    for (Transform* child : children) {
        Object::Destroy(child->GetGameObject());
    }
}

void ToolUnit::DestroyGameObject(GameObject* object)
{
    if (object != nullptr) {
        Object::Destroy(*object);
    }
}

// The count is tested first because TouchPosition answers (0, 0) without a touch, which is also a
// valid screen point.
bool ToolUnit::IsUITouched() { return Input::TouchCount() > 0 && GameObjectUtility::IsPointerOverUIObject(TouchPosition()); }

Vector2 ToolUnit::TouchPosition() { return Input::TouchCount() > 0 ? Input::GetTouch(0).position : Vector2(0.f); }

void ToolUnit::SetGraphicAlpha(Graphic* graphic, float alpha)
{
    if (graphic != nullptr) {
        // Reads the colour back first so that red, green and blue stay as they are.
        Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

namespace {

// Reads an exact date format over a text, field by field; any mismatch fails the whole read.
class ExactDateReader {
public:
    ExactDateReader(std::string_view text, std::string_view format) : m_text(text), m_format(format)
    {
        m_date.tm_year = 1 - 1900;  // 0001-01-01 00:00:00 for the fields the format leaves out
        m_date.tm_mday = 1;
        // A negative value tells the C library that daylight saving is unknown.
        m_date.tm_isdst = -1;
    }

    std::optional<std::tm> Read()
    {
        // Every token that succeeds advances m_f, so the loop ends.
        while (m_f < m_format.size()) {
            if (!ReadToken()) {
                return std::nullopt;
            }
        }
        // Text left over after the format is used up also fails the read.
        if (m_t != m_text.size() || !FinishDate()) {
            return std::nullopt;
        }
        return m_date;
    }

private:
    bool ReadToken()
    {
        const char letter = m_format[m_f];
        if (letter == '\'' || letter == '"') {
            return ReadQuoted(letter);
        }
        if (letter == '\\') {
            return ReadEscaped();
        }
        // Characters that are not format letters, such as '-' or ':', must appear in the text as
        // they are.
        if (std::string_view("yMdHhmsft").find(letter) == std::string_view::npos) {
            ++m_f;
            return ReadLiteral(letter);
        }
        // Equal letters in a row form one token: "yyyy-MM-dd" splits into a run of 4, a literal, a
        // run of 2, a literal and a run of 2.
        std::size_t run = 1;
        while (m_f + run < m_format.size() && m_format[m_f + run] == letter) {
            ++run;
        }
        m_f += run;
        switch (letter) {
        case 'y': return ReadYear(run);
        case 'M': return ReadNumber(run, m_month);
        case 'd': return ReadNumber(run, m_date.tm_mday);
        case 'H': return ReadNumber(run, m_date.tm_hour);
        case 'h':
            // Remembered for FinishDate, since the AM or PM mark may come before or after the
            // hour.
            m_twelveHour = true;
            return ReadNumber(run, m_date.tm_hour);
        case 'm': return ReadNumber(run, m_date.tm_min);
        case 's': return ReadNumber(run, m_date.tm_sec);
        case 't': return run == 2 && ReadMeridiem();
        default: {  // 'f': fractions of a second, as many digits as letters; a std::tm keeps none
            int fraction = 0;
            return ReadDigits(run, run, fraction);
        }
        }
    }

    bool ReadYear(std::size_t run)
    {
        int year = 0;
        if (run == 2) {
            if (!ReadDigits(2, 2, year)) {
                return false;
            }
            // Two-digit years pivot at 50: "49" becomes 2049 and "50" becomes 1950.
            year += year < 50 ? 2000 : 1900;
        } else if (run != 4 || !ReadDigits(4, 4, year)) {
            return false;
        }
        m_date.tm_year = year - 1900;
        return true;
    }
    // One letter takes one or two digits, two letters exactly two.
    bool ReadNumber(std::size_t run, int& value) { return run <= 2 && ReadDigits(run, 2, value); }
    // Takes digits greedily up to `most`, so the format "Md" over "111" reads month 11 and day 1.
    // Only digits are accepted, so a sign fails the read.
    bool ReadDigits(std::size_t least, std::size_t most, int& value)
    {
        std::size_t count = 0;
        value = 0;
        while (count < most && m_t < m_text.size() && m_text[m_t] >= '0' && m_text[m_t] <= '9') {
            value = value * 10 + (m_text[m_t++] - '0');
            ++count;
        }
        return count >= least;
    }
    bool ReadMeridiem()
    {
        // substr shortens at the end of the text, so a lone "A" simply fails to match. Lower case
        // is refused.
        const std::string_view rest = m_text.substr(m_t, 2);
        if (rest != "AM" && rest != "PM") {
            return false;
        }
        m_pm = rest == "PM";
        m_t += 2;
        return true;
    }
    bool ReadQuoted(char quote)
    {
        const std::size_t end = m_format.find(quote, m_f + 1);
        if (end == std::string_view::npos) {
            return false;
        }
        const std::string_view literal = m_format.substr(m_f + 1, end - m_f - 1);
        m_f = end + 1;
        // m_t moves only past characters that were matched, so it stays within the text's size and
        // substr cannot throw.
        if (m_text.substr(m_t, literal.size()) != literal) {
            return false;
        }
        m_t += literal.size();
        return true;
    }
    bool ReadEscaped()
    {
        if (m_f + 1 >= m_format.size()) {
            return false;
        }
        // Steps over the backslash and the escaped character, then matches that character
        // literally: an escaped d expects a "d", not a day.
        m_f += 2;
        return ReadLiteral(m_format[m_f - 1]);
    }
    bool ReadLiteral(char expected)
    {
        if (m_t >= m_text.size() || m_text[m_t] != expected) {
            return false;
        }
        ++m_t;
        return true;
    }
    // Range checks, then the calendar: a day past the month's end is no date.
    bool FinishDate()
    {
        if (m_twelveHour) {
            if (m_date.tm_hour < 1 || m_date.tm_hour > 12) {
                return false;
            }
            // The remainder turns 12 into 0 before the afternoon shift: 12 AM gives 0, 12 PM gives
            // 12 and 3 PM gives 15.
            m_date.tm_hour = m_date.tm_hour % 12 + (m_pm ? 12 : 0);
        }
        if (m_month < 1 || m_month > 12 || m_date.tm_mday < 1 || m_date.tm_hour > 23 || m_date.tm_min > 59 ||
            m_date.tm_sec > 59) {
            return false;
        }
        using namespace std::chrono;
        const year_month_day date{year{m_date.tm_year + 1900}, month{static_cast<unsigned>(m_month)},
                                  day{static_cast<unsigned>(m_date.tm_mday)}};
        // Catches what depends on month and year: 29 February passes for 2024 and fails for 2023.
        if (!date.ok()) {
            return false;
        }
        // std::tm counts months from 0, while the text and the calendar type count from 1.
        m_date.tm_mon = m_month - 1;
        m_date.tm_wday = static_cast<int>(weekday{sys_days{date}}.c_encoding());
        // Days since 1 January, counted from 0: 1 March 2024 gives 31 + 29 = 60.
        m_date.tm_yday = static_cast<int>((sys_days{date} - sys_days{date.year() / January / 1}).count());
        return true;
    }

    std::string_view m_text;
    std::string_view m_format;
    std::size_t m_t = 0;
    std::size_t m_f = 0;
    std::tm m_date{};
    // Kept apart from m_date because it counts from 1; a format without a month means January.
    int m_month = 1;
    bool m_twelveHour = false;
    // Has an effect only when the format uses the twelve-hour letter.
    bool m_pm = false;
};

}  // namespace

std::optional<std::tm> ToolUnit::DecodeTime(std::string_view text, std::string_view format)
{
    auto date = ExactDateReader(text, format).Read();
    if (!date) {
        Log::Error("ToolUnit->DecodeTime: \"" + std::string(text) + "\" does not match the format \"" + std::string(format) + "\"");
    }
    return date;
}
