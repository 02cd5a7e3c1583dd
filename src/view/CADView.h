#pragma once

#include "elements/ElementGeometry.h"
#include "view/CADMouseEvent.h"
#include "view/ViewCommand.h"

#include <QGraphicsView>

#include <memory>
#include <optional>
#include <vector>

class CADDoc;
class CADEventHandler;
class DocScene;
class Ruler;
class SelectionTool;
class SnapMarkItem;
class TempItem;
class TempMarkerItem;

/// The 2-D design view, with its scene and rulers. Input goes to the running command, then to the event handler, and
/// what neither consumes selects, moves, resizes, nudges and pans. Drops are left to the parent widgets.
class CADView : public QGraphicsView {
    Q_OBJECT

public:
    /// The document must outlive the view.
    explicit CADView(CADDoc* doc, QWidget* parent = nullptr);
    ~CADView() override;

    CADDoc* document() const { return m_doc; }
    DocScene* docScene() const { return m_scene; }

    /// Null when no command runs. While one does, the view itself only selects, nudges and pans.
    void setCommand(ViewCommand* command);
    ViewCommand* command() const { return m_command; }
    void setEventHandler(CADEventHandler* handler);

    /// Gives up any drag of the view's own, restores the cursor, and returns to the resting state.
    void guiNormal();
    /// Until the next guiNormal(), the user can select but not change anything.
    void guiSelectOnly();
    /// Whether the resting state is select-only, as it is beside the Toolpaths tab.
    void setRestsSelectOnly(bool selectOnly);

    /// Millimetres per pixel.
    double pixelSize() const { return m_pixelSize; }
    QPointF getCenterOfView() const;
    /// Exact, where QGraphicsView's own functions work in whole pixels.
    QPointF toScene(const QPointF& viewportPos) const;
    QPointF toViewport(const QPointF& scenePos) const;

    /// Shows the stock and every element, and keeps doing so through resizes until the user zooms or pans.
    void fitToJob();
    /// Shows the stock alone in the same way.
    void resetView();
    void fitToRect(const QRectF& rect);
    void zoomIn();
    void zoomOut();
    /// Moves the picture by that many pixels.
    void panBy(const QPoint& pixels);

    bool isSnappingEnabled() const { return m_snapping; }
    void setSnappingEnabled(bool enabled) { m_snapping = enabled; }
    /// How near the pointer must come to a point, in millimetres.
    double snapDistance() const;
    /// The nearest of the command's, the elements' and the grid's points in reach; invalid when there is none.
    SnapPoint findSnapPoint(const QPointF& scenePos, SnapToSelection selection) const;
    /// The mark stays until the next mouse event.
    void markSnapPoint(const SnapPoint& point);
    void setCommandSnapPoints(const QList<SnapPoint>& points) { m_commandSnapPoints = points; }
    void clearCommandSnapPoints() { m_commandSnapPoints.clear(); }

    /// Previews and markers stay in the scene for as long as a pointer to them is held.
    [[nodiscard]] std::shared_ptr<TempItem> addTempItem(const ElementGeometryPtr& geometry, const QColor& color);
    [[nodiscard]] std::shared_ptr<TempItem> addTempItem(const std::vector<CPolyline2d>& polylines, const QColor& color);
    [[nodiscard]] std::shared_ptr<TempItem> addTempItem(const QPainterPath& outline, const QColor& color);
    /// `radius` is in pixels.
    [[nodiscard]] std::shared_ptr<TempMarkerItem> addTempMarker(const QPointF& position, double radius,
                                                                const QColor& color);

signals:
    /// "EditNode" for the key N with a selection, and "CreateText" for a double click on a text.
    void tryRunCommand(const QString& name, const QStringList& parameters);
    void pointerMoved(const QPointF& scenePos);
    void pointerLeft();
    /// After every zoom, pan and resize.
    void visibleAreaChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleMouse(CADMouseEvent::Type type, const QMouseEvent& event);
    bool continuePan(const CADMouseEvent& event);
    bool offerKey(KeyAction action, const QKeyEvent& event);
    bool handleKeyPress(const QKeyEvent& event);
    void nudge(const QPointF& direction, Qt::KeyboardModifiers modifiers);
    void setSelectOnly(bool selectOnly);

    void zoomAt(const QPointF& viewportPos, double factor);
    void lookAt(const QPointF& center, double pixelSize);

    CADDoc* m_doc;
    DocScene* m_scene;
    Ruler* m_topRuler;
    Ruler* m_leftRuler;
    SnapMarkItem* m_snapMark;
    std::unique_ptr<SelectionTool> m_selectionTool;

    ViewCommand* m_command = nullptr;
    CADEventHandler* m_eventHandler = nullptr;
    QList<SnapPoint> m_commandSnapPoints;

    double m_pixelSize = 1.0;
    std::optional<QRectF> m_fittedRect;
    std::optional<QPoint> m_panPos;
    bool m_snapping = true;
    bool m_selectOnly = false;
    bool m_restsSelectOnly = false;
};

/// Where the mouse pointer is in the scene; nothing when it is not over the view.
std::optional<QPointF> cursorScenePosition(const CADView* view);
