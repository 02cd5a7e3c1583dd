#pragma once

// One tool as one row of a library file.

#include "libraries/Csv.h"

#include <map>
#include <memory>

class vlTool;

/// Links in a library are followed only to this host.
inline constexpr char ToolStoreHost[] = "store.brantle.example";
bool isToolStoreUrl(const QString& url);

/// The trimmed cells of one record, by the names of their columns. A missing column reads as an empty cell.
class ToolCsvRow {
public:
    ToolCsvRow(const CsvRecord& header, const CsvRecord& record);

    /// False for a blank or hidden row, and for one with more cells than there are columns.
    bool holdsTool() const;
    QString text(const char* column) const;
    std::shared_ptr<vlTool> toTool() const;

private:
    std::string cell(const char* column) const;
    double real(const char* column, double fallback) const { return parseDoubleOr(cell(column), fallback); }
    int integer(const char* column, int fallback) const { return parseIntOr(cell(column), fallback); }
    bool isMetric() const { return integer("metric", 0) > 0; }
    /// A length or a rate; `fallback` is in the row's own units.
    double millimetres(const char* column, double fallback) const;
    void readIdentity(vlTool& tool) const;
    void readShape(vlTool& tool) const;
    void readFeeds(vlTool& tool) const;

    std::map<std::string, std::string> m_cells; ///< only those that are not empty
};

/// The tool's row, or the header for null. Without a line end.
QString toolCsvLine(const vlTool* tool);
