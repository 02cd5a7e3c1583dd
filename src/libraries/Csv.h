#pragma once

// The comma-separated text of tool libraries: RFC 4180, read forgivingly.

#include <QString>

#include <string>
#include <string_view>
#include <vector>

using CsvRecord = std::vector<std::string>;

/// A quote counts only at the start of a field. An empty last field is dropped, so an empty line has no fields.
std::vector<CsvRecord> splitCsv(std::string_view text);

/// Doubles quotes, and encloses the field only where it would otherwise be split or unquoted when read.
QString csvEscape(const QString& field);
/// Undoes the doubling that csvEscape() leaves in a field that it does not enclose.
std::string unescapeDoubledQuotes(const std::string& cell);

/// The number that the cell begins with, or 0. Only an empty cell gives `fallback`.
double parseDoubleOr(const std::string& cell, double fallback);
int parseIntOr(const std::string& cell, int fallback);
