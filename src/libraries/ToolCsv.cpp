/*
 * Converts tools to lines of CSV and rows of CSV to tools. A ToolCsvRow keeps its non-empty cells
 * by header name, so the order of columns is free and a missing column acts like an empty cell;
 * toTool() then fills in identity, shape and feeds. Writing goes through columnsOf(), whose single
 * list supplies both the header and the values. Tools hold lengths in millimetres, while the text
 * uses millimetres or inches as its "metric" column says.
 */
#include "libraries/ToolCsv.h"

#include "foundation/Dimension.h"
#include "foundation/Str.h"
#include "toolpaths/vlTool.h"

#include <QStringList>
#include <QUrl>

namespace {

// What a row means by an empty cell, in its own units.
constexpr int DefaultNumber = 10;
// Being in the row's units, this means 0.125 mm in a metric row and 3.175 mm in an inch row.
constexpr double DefaultSize = 0.125;
constexpr double DefaultIncludedAngle = 2.0;
constexpr int DefaultFlutes = 2;
constexpr double DefaultRate = 100.0;
constexpr int DefaultRpm = 10000;
constexpr double DefaultDepth = 1.0;
constexpr double DefaultAllowance = 1.0;
constexpr double DefaultStepover = 20.0;

vlTool::Type typeNamed(const std::string& word)
{
    if (word == "ball")
        return vlTool::Type::BallMill;
    if (word == "vee")
        return vlTool::Type::Vee;
    // An empty or unknown word, or one in capitals, makes an end mill.
    return word == "engraver" ? vlTool::Type::Engraver : vlTool::Type::EndMill;
}

struct Column {
    const char* name;
    QString value;
};

std::vector<Column> columnsOf(const vlTool& tool)
{
    const double factor = tool.displayMM() ? 1.0 : kr::InchesPerMillimetre;
    // Also used for the feed rates, which scale as lengths do. Numbers are written with six
    // significant digits.
    const auto length = [&](double millimetres) { return QString::number(millimetres * factor); };
    // The tool holds half of the included angle: 30 is written as 60, and readShape() halves it
    // again.
    return {
        {"number", QString::number(tool.number())},
        {"vendor", tool.vendor()},
        {"model", tool.model()},
        {"URL", tool.url()},
        {"name", tool.name()},
        {"type", tool.typeName()},
        {"diameter", length(tool.diameter())},
        {"cornerradius", length(tool.cornerRadius())},
        {"flutelength", length(tool.length())},
        {"shaftdiameter", "0"},
        {"angle", QString::number(2.0 * tool.angle())},
        {"numflutes", QString::number(tool.flutes())},
        {"stickout", length(tool.overallLength())},
        {"coating", {}},
        {"metric", tool.displayMM() ? "1" : "0"},
        {"notes", {}},
        {"machine", {}},
        {"material", {}},
        {"plungerate", length(tool.plungeRate())},
        {"feedrate", length(tool.slotFeedrate())},
        {"rpm", QString::number(tool.slotRpm())},
        {"depth", length(tool.slotDepth())},
        {"cutpower", {}},
        {"finishallowance", length(tool.finishAllowance())},
        {"3dstepover", QString::number(tool.surfacingStepover())},
        {"3dfeedrate", length(tool.surfacingFeedrate())},
        {"3drpm", QString::number(tool.surfacingRpm())},
    };
}

} // namespace

bool isToolStoreUrl(const QString& url)
{
    // The host must match as a whole, so a longer one that merely contains it is refused. An empty
    // text is not a valid URL.
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == "https" || parsed.scheme() == "http") &&
           parsed.host() == ToolStoreHost;
}

ToolCsvRow::ToolCsvRow(const CsvRecord& header, const CsvRecord& record)
{
    // Surplus cells have no column name, so the whole row stays empty and holdsTool() turns it
    // down. A shorter record is normal, since splitCsv() drops an empty last field.
    if (record.size() > header.size())
        return;
    for (std::size_t i = 0; i < record.size(); ++i) {
        // Empty cells are left out so that the readers fall back to their defaults. Where a column
        // name occurs twice, the later non-empty cell wins.
        if (std::string value = trimmed(record[i]); !value.empty())
            m_cells[header[i]] = std::move(value);
    }
}

bool ToolCsvRow::holdsTool() const
{
    return !m_cells.empty() && integer("hide", 0) <= 0;
}

QString ToolCsvRow::text(const char* column) const
{
    return QString::fromStdString(unescapeDoubledQuotes(cell(column)));
}

std::shared_ptr<vlTool> ToolCsvRow::toTool() const
{
    const QString maker = QString::fromStdString(cell("vendor") + '-' + cell("model"));
    // The dashes stay where cells are empty, so a row without these four gives "---".
    auto tool = vlTool::create(maker + '-' + text("machine") + '-' + text("material"));
    readIdentity(*tool);
    readShape(*tool);
    readFeeds(*tool);
    return tool;
}

std::string ToolCsvRow::cell(const char* column) const
{
    const auto found = m_cells.find(column);
    return found == m_cells.end() ? std::string() : found->second;
}

double ToolCsvRow::millimetres(const char* column, double fallback) const
{
    // The fallback is converted too, and must therefore be in the row's units.
    return real(column, fallback) * (isMetric() ? 1.0 : kr::MillimetresPerInch);
}

void ToolCsvRow::readIdentity(vlTool& tool) const
{
    tool.setNumber(integer("number", DefaultNumber));
    tool.setName(text("name"));
    tool.setModel(text("model"));
    tool.setVendor(text("vendor"));
    if (const QString url = QString::fromStdString(cell("URL")); isToolStoreUrl(url))
        tool.setUrl(url);
    tool.setDisplayMM(isMetric());
}

void ToolCsvRow::readShape(vlTool& tool) const
{
    // Type and diameter come first because the corner radius depends on them: a ball mill of
    // diameter 6 gets 3, whatever its "cornerradius" cell says.
    tool.setType(typeNamed(cell("type")));
    tool.setDiameter(millimetres("diameter", DefaultSize));
    tool.setCornerRadius(tool.type() == vlTool::Type::BallMill ? tool.diameter() / 2.0
                                                               : millimetres("cornerradius", DefaultSize));
    tool.setLength(millimetres("flutelength", DefaultSize));
    tool.setOverallLength(millimetres("stickout", DefaultSize));
    tool.setFlutes(integer("numflutes", DefaultFlutes));
    tool.setAngle(real("angle", DefaultIncludedAngle) / 2.0);
}

void ToolCsvRow::readFeeds(vlTool& tool) const
{
    tool.setSlotDepth(millimetres("depth", DefaultDepth));
    tool.setSlotFeedrate(millimetres("feedrate", DefaultRate));
    tool.setSlotRpm(integer("rpm", DefaultRpm));
    tool.setPlungeRate(millimetres("plungerate", DefaultRate));
    tool.setFinishAllowance(millimetres("finishallowance", DefaultAllowance));
    // Falls back to the raw "feedrate" cell and not to the tool's slot feedrate, which is in
    // millimetres already and would be converted twice. In an inch row, 100 becomes 2540 either
    // way the cell is reached.
    tool.setSurfacingFeedrate(millimetres("3dfeedrate", real("feedrate", DefaultRate)));
    // Needs the slot speed set above, which stands in for an empty cell.
    tool.setSurfacingRpm(integer("3drpm", tool.slotRpm()));
    tool.setSurfacingStepover(real("3dstepover", DefaultStepover));
}

QString toolCsvLine(const vlTool* tool)
{
    QStringList fields;
    // A null tool asks for the header line. The default tool is then there just to obtain the
    // column names.
    for (const Column& column : columnsOf(tool ? *tool : vlTool()))
        fields.append(tool ? csvEscape(column.value) : column.name);
    return fields.join(',');
}
