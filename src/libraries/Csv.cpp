/*
 * Reads CSV by eating a string_view from the front: the take functions remove what they return,
 * and splitCsv() loops over them until nothing is left. The rest escapes fields for writing and
 * turns cells into numbers.
 */
#include "libraries/Csv.h"

#include <charconv>
#include <cmath>

namespace {

bool take(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view takeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string takeField(std::string_view& text)
{
    std::string field;
    // The cell "5"mm gives 5mm, since text after the closing quote is kept up to the next comma or
    // line end. Without a closing quote the field runs to the end of the text.
    if (take(text, "\"")) {
        field = takeUntil(text, "\"");
        while (take(text, "\"\""))
            field.append("\"").append(takeUntil(text, "\""));
        take(text, "\"");
    }
    return field.append(takeUntil(text, ",\r\n"));
}

bool takeRecordEnd(std::string_view& text)
{
    // The pair is tried first, or its line feed would count as another, empty record.
    return text.empty() || take(text, "\r\n") || take(text, "\r") || take(text, "\n");
}

template <class Number>
Number leadingNumberOr(std::string_view cell, Number fallback)
{
    if (cell.empty())
        return fallback;
    take(cell, "+");
    Number value = 0;
    // On failure from_chars leaves the value at 0: "12mm" gives 12, "abc" gives 0.
    std::from_chars(cell.data(), cell.data() + cell.size(), value);
    return std::isfinite(value) ? value : 0;
}

} // namespace

std::vector<CsvRecord> splitCsv(std::string_view text)
{
    std::vector<CsvRecord> records;
    while (!text.empty()) {
        CsvRecord& record = records.emplace_back();
        while (!takeRecordEnd(text)) {
            record.push_back(takeField(text));
            take(text, ",");
        }
    }
    return records;
}

QString csvEscape(const QString& field)
{
    QString text = field.trimmed();
    if (text.size() > 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.sliced(1, text.size() - 2);

    // A quote further in needs no enclosing: 5" disc is written as 5"" disc.
    const bool enclose = text.startsWith('"') || text.contains(',') || text.contains('\n') || text.contains('\r');
    text.replace("\"", "\"\"").replace("\n", "\\n");
    return enclose ? '"' + text + '"' : text;
}

std::string unescapeDoubledQuotes(const std::string& cell)
{
    return QByteArray::fromStdString(cell).replace("\"\"", "\"").toStdString();
}

double parseDoubleOr(const std::string& cell, double fallback)
{
    return leadingNumberOr(cell, fallback);
}

int parseIntOr(const std::string& cell, int fallback)
{
    return leadingNumberOr(cell, fallback);
}
