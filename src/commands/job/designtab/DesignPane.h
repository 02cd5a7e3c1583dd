#pragma once

#include <QScrollArea>
#include <QTimer>

class CADDoc;
class QBoxLayout;
class ShapeProperties;
class VelmoraWindow;

/// The Design tab: the buttons of the drawing and editing commands, the selected shape's parameters, and the layers.
class DesignPane : public QScrollArea {
    Q_OBJECT

public:
    explicit DesignPane(VelmoraWindow* window);

private:
    static void addCommandButtons(QBoxLayout* layout, VelmoraWindow* window);
    void refresh();

    CADDoc* m_doc;
    ShapeProperties* m_shape;
    QTimer m_refreshTimer;
};
