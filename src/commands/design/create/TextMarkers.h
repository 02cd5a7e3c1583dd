#pragma once

#include <QPointF>

#include <memory>
#include <optional>

class CADView;
class TempItem;
class TempMarkerItem;
class TextGeometry;
struct CADMouseEvent;

/// The red markers by which a text, and the centre of its arc, are dragged. They show for as long as this lives.
class TextMarkers {
public:
    enum class Marker { Origin, ArcCenter };

    /// The origin's marker alone.
    void showOrigin(CADView* view, const TextGeometry& text);
    /// For a text on an arc, also the centre's and a line between the two.
    void show(CADView* view, const TextGeometry& text);

    std::optional<Marker> markerUnder(const CADMouseEvent& event) const;

private:
    std::shared_ptr<TempMarkerItem> m_origin;
    std::shared_ptr<TempMarkerItem> m_arcCenter;
    std::shared_ptr<TempItem> m_link;
};
