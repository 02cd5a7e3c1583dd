#pragma once

#include "elements/Layer.h"

#include <QListWidget>

#include <optional>
#include <vector>

class CADDoc;
class LayerWidget;
class VelmoraWindow;

/// The document's layers, one row each. Every change made here is one undo step, and the rows follow the document.
class LayerList : public QListWidget {
    Q_OBJECT

public:
    explicit LayerList(QWidget* parent = nullptr);

    /// Once, for the list's life.
    void setDocument(CADDoc* doc, VelmoraWindow* window);

public slots:
    /// Rebuilds the rows if they no longer show the document's layers.
    void onDocChanged();
    void onNewLayer();

    // These act on the selected layer, and do nothing without one.

    void activate();
    void deleteSelected();
    void moveElementsToLayer();
    void rename();
    void selectAllOnLayer();
    void setColor();
    /// These two leave the active layer alone.
    void toggleVisible();
    void toggleLock();

private:
    void rebuild();
    void addRow(const Layer& layer);
    void connectRow(LayerWidget* widget);
    /// In the order of the rows, as they were when the rows were made.
    std::vector<Layer> shownLayers() const;
    std::optional<Layer> selectedLayer() const;
    /// -1 when there is no such layer.
    int indexOfLayer(const QString& id) const;

    void moveLayer(const QString& id, int rows);
    void onRowsMoved(int first, int last, int destination);

    CADDoc* m_doc = nullptr;
    VelmoraWindow* m_window = nullptr;
    QString m_shownActiveId;
};
