/*
 * Cuts one straight slot per vector at a single depth, starting at the centre of the vector's box.
 * calculate() turns length and angle into an offset, which then serves three times: to leave out
 * holes whose slot ends outside the tile, to draw the slot in the preview, and to cut it. Length
 * and angle belong to this class, so copying, saving and loading each handle them here.
 */
#include "toolpaths/kinds/KeyholeToolpath.h"

#include "toolpaths/kinds/Calculation.h"
#include "toolpaths/kinds/DefaultName.h"
#include "toolpaths/kinds/Holes.h"
#include "toolpaths/kinds/MoveBuilder.h"

#include <cmath>

namespace {

constexpr int Version = 1;
constexpr double RadiansPerDegree = 3.14159 / 180.0;

} // namespace

KeyholeToolpath::KeyholeToolpath(ToolpathDocument* document, const QString& uuid)
    : LinkedToolpath(document, uuid, Version)
{
    setName(nextDefaultName<KeyholeToolpath>("Keyhole Toolpath %1"));
}

// The base class knows nothing of these two fields; one left out here would fall back to its
// default in every clone.
KeyholeToolpath::KeyholeToolpath(const KeyholeToolpath& other, const QString& uuid)
    : LinkedToolpath(other, uuid, Version), m_length(other.m_length), m_keyholeAngle(other.m_keyholeAngle)
{
}

std::shared_ptr<KeyholeToolpath> KeyholeToolpath::create(ToolpathDocument* document, const QString& uuid)
{
    return std::make_shared<KeyholeToolpath>(document, uuid);
}

std::shared_ptr<IToolpath> KeyholeToolpath::clone(const QString& uuid) const
{
    return std::make_shared<KeyholeToolpath>(*this, uuid);
}

void KeyholeToolpath::writeExtraJson(QJsonObject& json) const
{
    // This takes the place of the common settings' angle, which a keyhole does not use.
    json["angle"] = m_keyholeAngle;
    json["length"] = m_length;
}

// A key that is missing or holds no number is read as 0, not as the default of 12.7 or 90.
bool KeyholeToolpath::readExtraJson(const QJsonObject& json, int)
{
    m_keyholeAngle = json["angle"].toDouble();
    m_length = json["length"].toDouble();
    return true;
}

std::shared_ptr<ToolpathResult> KeyholeToolpath::calculate(const ToolpathInputs& inputs,
                                                           const std::shared_ptr<kr::progress>& progress) const
{
    return runCalculation(*progress, [&](ToolpathResult& result) {
        const DepthRange depths = requireHoleDepths(m_settings, inputs);
        const double direction = m_keyholeAngle * RadiansPerDegree;
        // At 90 degrees and a length of 12.7 the offset is about (0, 12.7), straight along Y.
        const Point2d slot = Point2d(std::cos(direction), std::sin(direction)) * m_length;
        const std::vector<Point2d> holes = holePositions(inputs, slot);
        if (holes.empty())
            return;

        MoveBuilder moves(result.moves, m_settings.speeds);
        moves.begin(name(), m_settings.tool);
        for (const Point2d& hole : holes) {
            std::vector<CPolyline2d> marker = holeMarker(hole, m_settings.tool.diameter());
            marker.push_back({hole, hole + slot});
            appendPreviewPolygons(marker, inputs.previewTolerance(), result.renderContours);

            // The cutter's head is wider than its neck, so it can only leave where it went in.
            moves.rapidAbove(hole);
            // Depths count downwards and heights upwards, hence the minus signs: a start depth of
            // 3 stops the rapid at -2.75, and the rest of the way down is fed.
            moves.rapidToHeight(ApproachGap - depths.start);
            moves.cut(CPolyline(CPolyline2d{hole, hole + slot, hole}, -depths.end));
            moves.retract();
        }
    });
}
