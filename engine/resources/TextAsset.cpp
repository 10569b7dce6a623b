#include "engine/resources/TextAsset.h"

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path&, std::vector<std::uint8_t> bytes)
{
    return std::make_shared<TextAsset>(std::move(bytes));
}

std::string_view TextAsset::GetText() const
{
    // Spreadsheet exports often start with a byte-order mark, which would otherwise stick to the
    // first key of the file.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string_view text(reinterpret_cast<const char*>(m_bytes.data()), m_bytes.size());
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    return text;
}
