#pragma once

#include "elements/Layer.h"

#include <QWidget>

class CADDoc;
class QMenu;

/// One row of the layer list. It shows a copy of its layer, and only signals what the user asks for.
class LayerWidget : public QWidget {
    Q_OBJECT

public:
    LayerWidget(QWidget* parent, const Layer& layer, bool active, const CADDoc* doc);

    const Layer& layer() const { return m_layer; }

signals:
    /// Comes before the row's menu and its colour dialog.
    void selectLayer(const QString& id);
    void colorClicked(const QString& id);
    void deleteLayer(const QString& id);
    void moveSelectedToLayer(const QString& id);
    void activateLayer(const QString& id);
    void renameLayer(const QString& id);
    void selectAllOnLayer(const QString& id);
    void toggleVisible(const QString& id);
    void toggleLock(const QString& id);
    void moveUp(const QString& id);
    void moveDown(const QString& id);
    void newLayer();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    using LayerSignal = void (LayerWidget::*)(const QString&);

    QWidget* makeSwatch();
    QWidget* makeToggle(const QString& objectName, QChar glyph, LayerSignal signal);
    QWidget* makeName(bool active);
    QWidget* makeMenuButton();
    void showMenu();
    void fillMenu(QMenu* menu);

    Layer m_layer;
    const CADDoc* m_doc;
};
