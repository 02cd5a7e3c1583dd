#include "files/DxfReader.h"

#include "files/dxf/DxfBlockTable.h"
#include "files/dxf/DxfCurves.h"
#include "foundation/Dimension.h"

#include <QFile>

#include <map>
#include <set>

namespace {

constexpr std::string_view BinarySignature = "AutoCAD Binary DXF";
constexpr std::size_t BinaryHeaderSize = 22;

/// Millimetres to the unit, by the value of $INSUNITS.
const std::map<int, double> UnitScales = {
    {1, kr::MillimetresPerInch}, {2, 304.8}, {4, 1.0}, {5, 10.0}, {6, 1000.0}, {9, 0.0254}, {13, 0.001},
};

/// What a user would miss. Other entities that have no outline are dropped without a word.
const std::set<std::string_view> UnsupportedTypes = {"TEXT",   "MTEXT", "HATCH",   "DIMENSION", "LEADER",
                                                     "3DFACE", "MESH",  "SURFACE", "SOLID"};

/// One pass over the sections of a file.
class DxfReader {
public:
    explicit DxfReader(std::string_view content) : m_pairs(content), m_blocks(content.size()) {}

    DxfDrawing read() &&;

private:
    std::optional<DxfPair> readUntil(std::string_view end);
    void reportMalformedCode();
    void reportBreakOff();
    bool readSection(std::string_view name);
    void readHeaderVariable(std::string_view name);
    void readBlock();
    bool readEntities(std::string_view end, std::vector<DxfNode>& nodes, std::size_t& unreadableShapes);
    std::optional<DxfNode> convertEntity(const DxfEntity& entity, const std::vector<DxfVertex>& vertices,
                                         std::size_t& unreadableShapes);
    void reportTilt(const DxfEntity& entity);
    DxfSubpath outlineOf(const DxfEntity& entity, const std::vector<DxfVertex>& vertices, QStringList& warnings);
    std::vector<DxfVertex> readPolyline(const DxfEntity& polyline);

    DxfPairReader m_pairs;
    DxfBlockTable m_blocks;
    DxfDrawing m_drawing;
    /// Whether the end of the text cut off an entity, which was then left out.
    bool m_entityCutOff = false;
    /// Whether an EOF was read inside a section that lacks its end, which the file then does not break off in.
    bool m_endOfFileMet = false;
};

DxfDrawing DxfReader::read() &&
{
    while (const auto pair = readUntil("EOF")) {
        if (!pair->starts("SECTION"))
            continue;
        // A file may end without its EOF, but not inside a section.
        const auto name = m_pairs.readPair();
        if (name && name->code == DxfCode::Name) {
            if (!readSection(name->value) && m_pairs.textEnded() && !m_endOfFileMet)
                reportBreakOff();
            reportMalformedCode();
        } else if (!name && m_pairs.textEnded()) {
            reportBreakOff();
        }
    }
    reportMalformedCode();
    return std::move(m_drawing);
}

/// The next pair, unless there is none or it starts `end`.
std::optional<DxfPair> DxfReader::readUntil(std::string_view end)
{
    const auto pair = m_pairs.readPair();
    return pair && !pair->starts(end) ? pair : std::nullopt;
}

void DxfReader::reportMalformedCode()
{
    if (const auto line = m_pairs.malformedLine())
        m_drawing.messages.append(
            QStringLiteral("Invalid group code on line %1; part of the drawing may be missing").arg(*line));
    m_pairs.resume();
}

void DxfReader::reportBreakOff()
{
    m_drawing.messages.append(m_entityCutOff
                                  ? QStringLiteral("The file breaks off before its end; the shape it breaks off in "
                                                   "was left out")
                                  : QStringLiteral("The file breaks off before its end; part of the drawing may be "
                                                   "missing"));
}

/// Whether the section ended at its ENDSEC.
bool DxfReader::readSection(std::string_view name)
{
    if (name == "ENTITIES")
        return readEntities("ENDSEC", m_drawing.root.children, m_drawing.unreadableShapes);

    while (const auto pair = m_pairs.readPair()) {
        if (pair->starts("ENDSEC"))
            return true;
        m_endOfFileMet |= pair->starts("EOF");
        if (name == "HEADER" && pair->code == DxfCode::Variable)
            readHeaderVariable(pair->value);
        else if (name == "BLOCKS" && pair->starts("BLOCK"))
            readBlock();
    }
    return false;
}

/// A known $INSUNITS wins over $MEASUREMENT, in whichever order they come.
void DxfReader::readHeaderVariable(std::string_view name)
{
    const bool isMeasurement = name == "$MEASUREMENT" && !m_drawing.unitsDetected;
    const auto pair = isMeasurement || name == "$INSUNITS" ? m_pairs.readPair() : std::nullopt;
    if (!pair || pair->code != DxfCode::VariableValue)
        return;

    const int value = parseDxfInteger(pair->value).value_or(0);
    if (isMeasurement)
        m_drawing.unitScale = value == 1 ? 1.0 : kr::MillimetresPerInch;
    else if (UnitScales.contains(value))
        m_drawing.unitScale = UnitScales.at(value);
    else
        return;
    m_drawing.unitsDetected = true;
}

void DxfReader::readBlock()
{
    // In a block's header the last pair of a code counts.
    DxfEntity header = readEntity("BLOCK", m_pairs);
    std::ranges::reverse(header.pairs);

    const Point2d basePoint = header.point(DxfCode::FirstPoint);
    const bool hasBasePoint = !header.hasUnreadableNumber;

    std::vector<DxfNode> nodes;
    std::size_t unreadableShapes = 0;
    readEntities("ENDBLK", nodes, unreadableShapes);
    if (const std::string_view name = header.text(DxfCode::Name); !name.empty())
        m_blocks.define(name, hasBasePoint ? std::optional(basePoint) : std::nullopt, std::move(nodes),
                        unreadableShapes);
}

/// Whether the entities ended at `end`. Shapes left out because of unreadable numbers are added to
/// `unreadableShapes`. An entity that runs to the end of the text may have lost any of its numbers: a default in their
/// place would draw a shape that the file never held, so it is left out.
bool DxfReader::readEntities(std::string_view end, std::vector<DxfNode>& nodes, std::size_t& unreadableShapes)
{
    while (const auto pair = m_pairs.readPair()) {
        if (pair->starts(end))
            return true;
        if (pair->code != 0)
            continue;
        const DxfEntity entity = readEntity(pair->value, m_pairs);
        m_endOfFileMet |= entity.type == "EOF";
        const std::vector<DxfVertex> vertices =
            entity.type == "POLYLINE" ? readPolyline(entity) : std::vector<DxfVertex>();
        if (m_pairs.textEnded()) {
            m_entityCutOff = !m_endOfFileMet;
            return false;
        }
        if (std::optional<DxfNode> node = convertEntity(entity, vertices, unreadableShapes))
            nodes.push_back(std::move(*node));
    }
    return false;
}

/// An entity with a number that cannot be read is left out whole: a default in its place would draw another shape.
std::optional<DxfNode> DxfReader::convertEntity(const DxfEntity& entity, const std::vector<DxfVertex>& vertices,
                                                std::size_t& unreadableShapes)
{
    if (entity.type == "INSERT") {
        std::optional<DxfGroup> copy = m_blocks.place(entity, m_drawing, unreadableShapes);
        if (copy && entity.extrusion() == DxfEntity::Extrusion::NonStandard)
            reportTilt(entity);
        return copy;
    }

    // What is said of the shape stands only if it is kept.
    QStringList warnings;
    DxfSubpath outline = outlineOf(entity, vertices, warnings);
    // The direction of its z axis is among the numbers that a shape is made from.
    const bool isTilted = !outline.nodes.empty() && entity.extrusion() == DxfEntity::Extrusion::NonStandard;
    if (entity.hasUnreadableNumber) {
        ++unreadableShapes;
        return std::nullopt;
    }
    m_drawing.messages += warnings;
    if (outline.nodes.empty())
        return std::nullopt;
    if (isTilted)
        reportTilt(entity);
    return DxfShape{entity.layer(), {std::move(outline)}};
}

void DxfReader::reportTilt(const DxfEntity& entity)
{
    m_drawing.messages.append("Entity on layer '" + entity.layer() + "' has non-standard OCS extrusion direction");
}

DxfSubpath DxfReader::outlineOf(const DxfEntity& entity, const std::vector<DxfVertex>& vertices, QStringList& warnings)
{
    if (entity.type == "LINE")
        return lineOutline(entity);
    if (entity.type == "CIRCLE")
        return circleOutline(entity);
    if (entity.type == "ARC")
        return arcOutline(entity);
    if (entity.type == "ELLIPSE")
        return ellipseOutline(entity);
    if (entity.type == "LWPOLYLINE")
        return lightPolylineOutline(entity);
    if (entity.type == "POLYLINE")
        return polylineOutline(entity, vertices);
    if (entity.type == "SPLINE")
        return splineOutline(entity, warnings);
    if (UnsupportedTypes.contains(entity.type))
        warnings.append("Skipping unsupported DXF entity: " + decodeDxfText(entity.type));
    return {};
}

/// The SEQEND after the vertices is dropped like any other entity without an outline.
std::vector<DxfVertex> DxfReader::readPolyline(const DxfEntity& polyline)
{
    std::vector<DxfVertex> vertices;
    for (auto next = m_pairs.peekPair(); next && next->starts("VERTEX"); next = m_pairs.peekPair()) {
        const DxfEntity vertex = readEntity(m_pairs.readPair()->value, m_pairs);
        vertices.push_back({vertex.point(DxfCode::FirstPoint), vertex.number(DxfCode::Bulge)});
        polyline.hasUnreadableNumber |= vertex.hasUnreadableNumber;
    }
    return vertices;
}

DxfDrawing unreadable(const QString& reason)
{
    DxfDrawing drawing;
    drawing.messages.append(reason);
    return drawing;
}

} // namespace

DxfDrawing readDxf(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!file.isOpen() || file.error() != QFile::NoError)
        return unreadable("Could not open file: " + path);
    return readDxfText({content.constData(), static_cast<std::size_t>(content.size())});
}

DxfDrawing readDxfText(std::string_view content)
{
    if (content.size() >= BinaryHeaderSize && content.starts_with(BinarySignature))
        return unreadable("Binary DXF files are not supported");
    return DxfReader(content).read();
}
